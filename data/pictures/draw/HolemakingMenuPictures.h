// SPDX-License-Identifier: MIT
// The holemaking choice window's pictures: its banner, the three tool types, the ten tools of its image
// list and the decoration of its banner.
#pragma once

#include <QPainter>
#include <QSize>
#include <functional>
#include <vector>

namespace pictures {

// One PNG file of the start menus and how it is drawn.
struct DrawnPicture {
  const char* file;
  int width;
  int height;
  std::function<void(QPainter&, QSize)> draw;
};

std::vector<DrawnPicture> holemakingMenuPictures();

}  // namespace pictures
