// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/automation/AutomationError.h"
#include "platform/forms/Picture.h"

namespace {

namespace fs = std::filesystem;

// Small files made of the first bytes of a picture are written to a folder of their own and read
// back through loadPicture, which has to report the size or raise an error number. SetUp creates
// the folder before the test body calls write, and TearDown removes it with its contents.
class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }
  // Bytes are given as int because values such as 0x89 may not fit a signed char. The stream
  // closes on return, so the data is on disk before the caller opens the file.
  fs::path write(const std::string& name, std::initializer_list<int> bytes) {
    std::ofstream out(folder / name, std::ios::binary);
    for (int b : bytes) out.put(static_cast<char>(b));
    return folder / name;
  }
  // The process number keeps test runs going on at the same time out of each other's folder.
  fs::path folder = fs::temp_directory_path() / ("forms_picture_test_" + std::to_string(::getpid()));
};

TEST_F(PictureTest, ReadsTheSizeOfEachKindOfPicture) {
  struct Case {
    const char* name;
    fs::path file;
    int width;
    int height;
  } cases[] = {
      {"png", write("a.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                              'I',  'H', 'D', 'R', 0,    0,    2,    0x6A, 0, 0, 0, 80}),
       618, 80},
      {"gif", write("a.gif", {'G', 'I', 'F', '8', '9', 'a', 32, 0, 16, 0}), 32, 16},
      {"bmp", write("a.bmp", {'B', 'M', 0, 0, 0, 0,  0, 0, 0, 0,    0,    0,    0,
                              0,   40,  0, 0, 0, 10, 0, 0, 0, 0xF6, 0xFF, 0xFF, 0xFF}),
       10, 10},
      {"ico", write("a.ico", {0, 0, 1, 0, 1, 0, 0, 32}), 256, 32},
      {"jpeg", write("a.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0, 11, 8, 0, 120, 0, 160, 3}),
       160, 120},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    forms::Picture p = forms::loadPicture(c.file);
    EXPECT_EQ(p.widthPixels, c.width);
    EXPECT_EQ(p.heightPixels, c.height);
    // A pixel counts as 15 twips, so the 32 pixels of the gif give 480.
    EXPECT_EQ(p.widthTwips(), c.width * 15);
    EXPECT_EQ(p.file, c.file.string());
  }
}

TEST_F(PictureTest, MissingFileRaises53AndOtherDataRaises481) {
  auto number = [](const fs::path& file) {
    try {
      forms::loadPicture(file);
    } catch (const automation::AutomationError& e) {
      return e.number();
    }
    // Zero stands for no error raised.
    return 0;
  };
  EXPECT_EQ(number(folder / "none.gif"), 53);
  // A folder exists but is not a file, so it counts as missing.
  EXPECT_EQ(number(folder), 53);
  EXPECT_EQ(number(write("text.gif", {'h', 'e', 'l', 'l', 'o'})), 481);
  // Starts like the png above but ends before the size, so it is refused as unreadable data.
  EXPECT_EQ(number(write("short.png", {0x89, 'P', 'N', 'G'})), 481);
}

}  // namespace
