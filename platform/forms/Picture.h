// SPDX-License-Identifier: MIT
// A picture by file name, with the size read from the file, so that forms can size themselves by it.
#pragma once

#include <filesystem>
#include <string>

namespace forms {

struct Picture {
  std::string file;  // empty: no picture
  int widthPixels = 0;
  int heightPixels = 0;

  bool empty() const { return file.empty(); }
  // The platform counts 15 twips per picture pixel.
  int widthTwips() const { return widthPixels * 15; }
  int heightTwips() const { return heightPixels * 15; }
  bool operator==(const Picture&) const = default;
};

// Reads a picture's size from its file (PNG, GIF, JPEG, BMP, ICO). Raises 53 when the file is missing
// and 481 when it is no picture of these kinds.
Picture loadPicture(const std::filesystem::path& file);

}  // namespace forms
