// SPDX-License-Identifier: MIT
// The user's documents folder, from the desktop's user folders with the fallbacks a desktop uses.
#include <gtest/gtest.h>

#include <fstream>

#include "app/core/windows/DocumentsFolder.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// Runs documentsFolder against a newly made home for each case and compares the folder it returns
// with the expected one. A case writes its own user-dirs.dirs or none, and makes the folders that
// are to exist, so the result shows which entry or fallback was taken. The config home and the
// home are passed as arguments, so the process environment stays as it is.
TEST(DocumentsFolderTest, FromTheUserFoldersElseDocumentsElseHome) {
  struct Case {
    const char* name;
    const char* userDirs;    // the line in user-dirs.dirs; none: no file
    const char* folders[2];  // made under the home
    bool ownConfigHome;      // user-dirs.dirs under XDG_CONFIG_HOME instead of ~/.config
    const char* expected;    // under the home; "/abs" for the absolute folder
  } cases[] = {
      {"the user folders' entry",
       "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"",
       {"Dokumenty", "Documents"},
       false,
       "Dokumenty"},
      {"the entry under XDG_CONFIG_HOME",
       "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"",
       {"Papers", "Documents"},
       true,
       "Papers"},
      {"an absolute entry", "XDG_DOCUMENTS_DIR=\"/abs\"", {"abs", nullptr}, false, "/abs"},
      {"an entry that is the home: Documents",
       "XDG_DOCUMENTS_DIR=\"$HOME/\"",
       {"Documents", nullptr},
       false,
       "Documents"},
      {"an entry whose folder is missing: Documents",
       "XDG_DOCUMENTS_DIR=\"$HOME/Gone\"",
       {"Documents", nullptr},
       false,
       "Documents"},
      {"no user folders: Documents", nullptr, {"Documents", nullptr}, false, "Documents"},
      {"nothing: the home", nullptr, {nullptr, nullptr}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New folders for each case, so a Documents folder made for one cannot satisfy the next.
    const testsupport::TemporaryFolder home("documents-home");
    const testsupport::TemporaryFolder absolute("documents-elsewhere");
    const fs::path configHome = c.ownConfigHome ? home.path() / "config" : home.path() / ".config";
    fs::create_directories(configHome);
    std::string line = c.userDirs ? c.userDirs : "";
    // The path of the temporary folder is known only at run time, so it replaces the four
    // characters /abs between the quotes.
    if (line.find("\"/abs\"") != std::string::npos)
      line.replace(line.find("/abs"), 4, absolute.path().string());
    if (c.userDirs)
      std::ofstream(configHome / "user-dirs.dirs") << "# written by the desktop\n" << line << "\n";
    for (const char* folder : c.folders)
      if (folder && std::string(folder) != "abs") fs::create_directories(home.path() / folder);
    // Without a config home of its own the argument is empty, and documentsFolder has to find
    // .config under the home by itself.
    const std::string xdgConfigHome = c.ownConfigHome ? configHome.string() : "";
    // An empty expected text tests false through its terminating zero and means the home itself;
    // "Papers" gives the folder Papers under it.
    const fs::path expected = std::string(c.expected) == "/abs" ? absolute.path()
                              : *c.expected                     ? home.path() / c.expected
                                                                : home.path();
    EXPECT_EQ(documentsFolder(xdgConfigHome, home.path().string()).lexically_normal(),
              expected.lexically_normal());
  }
  // With no home there is nothing left to fall back on, and the result is an empty path.
  EXPECT_EQ(documentsFolder("", ""), fs::path());
}

}  // namespace
