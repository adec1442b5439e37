// SPDX-License-Identifier: MIT
// The help pictures that the windows show from the picture folder, by folder and file name as the
// windows name them ("Turning\t1_Kr.gif" is folder "Turning", file "t1_Kr.gif").
#pragma once

#include <QPainter>
#include <QSize>
#include <functional>
#include <string>
#include <vector>

namespace pictures {

// A help picture in the picture window: it sizes itself to the picture.
inline constexpr QSize kHelpSize(420, 300);
// One of the three pictures of the engagement chooser, which stands them side by side.
inline constexpr QSize kChooserSize(210, 190);
// A thread profile, shown stretched into the threading window's 1695 x 1455 twip frame (twice its
// pixels, so that the stretch only shrinks it).
inline constexpr QSize kProfileSize(226, 194);

struct HelpPicture {
  std::string folder;
  std::string file;
  QSize size;
  std::function<void(QPainter&)> draw;  // on a white picture of `size`, in its pixels
};

std::vector<HelpPicture> turningHelpPictures();
std::vector<HelpPicture> partingGroovingHelpPictures();
std::vector<HelpPicture> millingHelpPictures();
std::vector<HelpPicture> holemakingHelpPictures();
std::vector<HelpPicture> boringHelpPictures();
std::vector<HelpPicture> threadingHelpPictures();

}  // namespace pictures
