// SPDX-License-Identifier: MIT
// Every picture that a window or the material database can ask for is in the built program folder,
// where the picture service finds it: help pictures under the default picture folder (Help), icons
// beside the program. The names come from the program's sources and from Calculate.db, so that a
// window that names a new picture is checked without a change here.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <map>
#include <regex>

#include "app/core/windows/PictureFile.h"
#include "platform/forms/Picture.h"
#include "tests/data/pictures/PictureNameScan.h"

namespace {

namespace fs = std::filesystem;

const fs::path kProgramFolder(PROGRAM_FOLDER_FOR_TESTS);
const fs::path kSources(SOURCE_FOLDER);

// The default of the settings' PicPath.
fs::path pictureFolder() {
  return kProgramFolder / "Help";
}

std::string signature(const fs::path& file, size_t count) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes(count, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  return bytes.substr(0, static_cast<size_t>(in.gcount()));
}

// The file as the program shows it: it exists under exactly this name, reads as a picture of a size
// that a window can show, and holds the kind of picture its name says.
void expectShowable(const fs::path& file) {
  SCOPED_TRACE(file.string());
  ASSERT_TRUE(fs::is_regular_file(file));
  const forms::Picture picture = forms::loadPicture(file);
  EXPECT_GE(picture.widthPixels, 16);
  EXPECT_GE(picture.heightPixels, 16);
  EXPECT_LE(picture.widthPixels, 800);
  EXPECT_LE(picture.heightPixels, 600);
  if (file.extension() == ".gif") {
    EXPECT_EQ(signature(file, 6), "GIF89a");
  }
}

std::vector<std::string> profilePicturesOfTheDatabase() {
  sqlite3* db = nullptr;
  std::vector<std::string> images;
  const std::string path = (kProgramFolder / "Calculate.db").string();
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT image FROM Thread_Profile_to_Image", -1, &query, nullptr) == SQLITE_OK)
      while (sqlite3_step(query) == SQLITE_ROW)
        images.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
    sqlite3_finalize(query);
  }
  sqlite3_close(db);
  return images;
}

TEST(HelpPictures, EveryPictureTheWindowsNameIsInThePictureFolder) {
  const std::set<std::string> names = picture_names::scanHelpPictures(kSources / "app");
  // The turning window's table is there today: a scan that finds nothing has lost its way.
  ASSERT_TRUE(names.count("Turning\\t1_Kr.gif")) << "the scan of app/ found no turning pictures";
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    expectShowable(PictureFile(pictureFolder(), name));
  }
}

TEST(HelpPictures, EveryProfilePictureTheDatabaseNamesIsInThePictureFolder) {
  const std::vector<std::string> images = profilePicturesOfTheDatabase();
  ASSERT_FALSE(images.empty()) << "no rows in Thread_Profile_to_Image of " << kProgramFolder / "Calculate.db";
  for (const std::string& image : images) {
    SCOPED_TRACE(image);
    // As the threading window asks for it: the picture folder, "Threading", the database's name.
    expectShowable(PictureFile(pictureFolder(), "Threading\\" + image));
  }
}

TEST(HelpPictures, EveryIconTheWindowsNameIsInTheProgramFolder) {
  const std::set<std::string> icons = picture_names::scanIcons(kSources / "app");
  ASSERT_TRUE(icons.count("KappaR.ico")) << "the scan of app/ found no icons";
  for (const std::string& icon : icons) expectShowable(kProgramFolder / icon);
}

// The engagement chooser stands its three pictures side by side and takes its height from the first:
// the three of one cutter share one size.
TEST(HelpPictures, TheChoosersPicturesOfOneCutterShareOneSize) {
  const std::regex chooser(R"((.+_aei_)([123])\.gif)");
  std::map<std::string, std::vector<forms::Picture>> byCutter;
  for (const auto& entry : fs::directory_iterator(pictureFolder() / "Milling")) {
    std::smatch m;
    const std::string file = entry.path().filename().string();
    if (std::regex_match(file, m, chooser)) byCutter[m[1]].push_back(forms::loadPicture(entry.path()));
  }
  EXPECT_EQ(byCutter.size(), 3u);
  for (const auto& [cutter, pictures] : byCutter) {
    SCOPED_TRACE(cutter);
    ASSERT_EQ(pictures.size(), 3u);
    for (const forms::Picture& picture : pictures) {
      EXPECT_EQ(picture.widthPixels, pictures.front().widthPixels);
      EXPECT_EQ(picture.heightPixels, pictures.front().heightPixels);
    }
  }
}

}  // namespace
