// SPDX-License-Identifier: MIT
// The help books as the windows use them: each window's help file is a compiled book in the program
// folder, every keyword and every link of a book leads to a page and place that exist, and every input
// and result of a window (taken from its design) has a keyword in its book.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QByteArray>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/calculators/partgroov/frmPartGroov.h"
#include "app/calculators/threading/frmThreading.h"
#include "app/calculators/turning/frmTurning.h"
#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/dao/Database.h"
#include "platform/forms/Control.h"
#include "platform/forms/Label.h"
#include "platform/forms/testing/FormsTest.h"
#include "platform/help/HelpBooks.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// Checks the compiled help books from two sides: as databases, and against the windows that refer
// to them. CompiledBook opens a book read-only and gives its folder, keywords and unpacked pages;
// the HelpBooks tests run through the HelpFiles table and follow each keyword and link to its
// target. The last test loads each window of BuiltWindows, takes the help file that the
// application then names, and looks for a keyword for each input and result control. All of them
// read the books in ProgramFolder, so these must be built before the tests run.
const fs::path ProgramFolder = PROGRAM_FOLDER_FOR_TESTS;

// The help files the windows give (one book for turning and parting/grooving, one for both boring
// windows), with the folder each book's pages live in.
const struct HelpFile {
  const char* name;
  // The name as a window gives it; bookOf turns it into the path of the compiled book.
  const char* helpFile;
  const char* pages;  // the book's virtual folder
} HelpFiles[] = {
    {"turning, parting and grooving", "QuorixT.HLP", "turning"},
    {"threading", "QuorixTH.HLP", "threading"},
    {"milling", "QuorixM.HLP", "milling"},
    {"holemaking", "QuorixD.HLP", "holemaking"},
    {"boring", "QuorixB.HLP", "boring"},
};

// The calculator windows that the program has; each new window adds its row.
const struct BuiltWindow {
  const char* name;
  // Creates the window inside the application of the running test, so the table itself holds no
  // window.
  std::function<std::shared_ptr<forms::Form>(forms::Application&)> create;
} BuiltWindows[] = {
    {"frmTurning", [](forms::Application& app) { return app.create<frmTurning>(); }},
    {"frmPartGroov", [](forms::Application& app) { return app.create<frmPartGroov>(); }},
    {"frmThreading", [](forms::Application& app) { return app.create<frmThreading>(); }},
};

struct Keyword {
  std::string name;
  // Names the control the keyword describes, either as window name, dot and control name or as the
  // control name alone.
  std::string id;
  std::string page;  // empty when the keyword leads to no file of the book
  std::string anchor;
};

// A compiled book read as the file it is (an SQLite database).
class CompiledBook {
 public:
  explicit CompiledBook(const fs::path& file) {
    // ADD_FAILURE does not end the test, so the object lives on after a failed opening. SQLite can
    // hand back a handle even then, and closing a null one does nothing, so the destructor closes
    // in both cases.
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
      ADD_FAILURE() << "cannot open " << file;
  }
  ~CompiledBook() { sqlite3_close(db_); }
  // A copy would close the same handle a second time.
  CompiledBook(const CompiledBook&) = delete;
  CompiledBook& operator=(const CompiledBook&) = delete;

  std::string folder() const { return rows("SELECT Name FROM FolderTable")[0][0]; }

  std::vector<Keyword> keywords() const {
    std::vector<Keyword> found;
    // The LEFT JOIN keeps a keyword whose file number matches no file; its page is then NULL,
    // which rows() turns into an empty text. A plain JOIN would drop the keyword, and the test
    // could not see that it leads nowhere.
    for (const auto& row : rows("SELECT i.Name, i.Identifier, f.Name, i.Anchor FROM IndexTable AS i "
                                "LEFT JOIN FileNameTable AS f ON f.FileId = i.FileId"))
      found.push_back({row[0], row[1], row[2], row[3]});
    return found;
  }

  std::vector<std::string> pages() const {
    std::vector<std::string> names;
    for (const auto& row : rows("SELECT Name FROM FileNameTable WHERE Name LIKE '%.html'"))
      names.push_back(row[0]);
    return names;
  }

  // The page's text; empty when the book has no such file.
  std::string page(const std::string& name) const {
    // Does not use rows(), because the name is bound as a parameter and the data is a blob that
    // may contain zero bytes.
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_,
                       "SELECT d.Data FROM FileNameTable AS f JOIN FileDataTable AS d ON d.Id = f.FileId "
                       "WHERE f.Name = ?",
                       -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    std::string text;
    if (sqlite3_step(statement) == SQLITE_ROW) {
      const QByteArray packed(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                              sqlite3_column_bytes(statement, 0));
      // The data must have the form qUncompress reads, a four-byte length before the zlib stream.
      // Data it cannot unpack gives an empty text, so a damaged page looks the same to the tests
      // as a missing one.
      text = qUncompress(packed).toStdString();
    }
    sqlite3_finalize(statement);
    return text;
  }

 private:
  // Returns each value as text, with NULL as an empty string. A statement that cannot be prepared
  // marks the test as failed and gives no rows.
  std::vector<std::vector<std::string>> rows(const char* sql) const {
    std::vector<std::vector<std::string>> result;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sqlite3_errmsg(db_);
      return result;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = sqlite3_column_text(statement, column);
        row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
      }
      result.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return result;
  }
  sqlite3* db_ = nullptr;
};

fs::path bookOf(const std::string& helpFile) {
  return help::compiledBook(ProgramFolder / helpFile);
}

// Searches the page's text for the attribute with both its quotes, so the anchor "d" is not found
// in name="d2". An empty anchor means the page as a whole and is met by any page.
bool hasAnchor(const std::string& page, const std::string& anchor) {
  return anchor.empty() || page.find("name=\"" + anchor + "\"") != std::string::npos ||
         page.find("id=\"" + anchor + "\"") != std::string::npos;
}

TEST(HelpBooks, EveryHelpFileOfTheWindowsIsACompiledBook) {
  for (const HelpFile& h : HelpFiles) {
    SCOPED_TRACE(h.name);
    const fs::path book = bookOf(h.helpFile);
    // Stops here when the file is missing, since nothing after this can be checked without it.
    ASSERT_TRUE(fs::is_regular_file(book)) << book;
    CompiledBook compiled(book);
    EXPECT_EQ(compiled.folder(), h.pages);
    EXPECT_FALSE(compiled.page("index.html").empty());
  }
}

TEST(HelpBooks, EveryKeywordLeadsToAPlaceOnAPageOfItsBook) {
  for (const HelpFile& h : HelpFiles) {
    SCOPED_TRACE(h.name);
    CompiledBook book(bookOf(h.helpFile));
    const std::vector<Keyword> keywords = book.keywords();
    // The loop below would pass on an empty book, so the book has to hold a fair number of
    // keywords first.
    EXPECT_GT(keywords.size(), 20u);
    for (const Keyword& k : keywords) {
      SCOPED_TRACE(k.name);
      ASSERT_FALSE(k.page.empty()) << "leads to no page";
      const std::string page = book.page(k.page);
      ASSERT_FALSE(page.empty()) << k.page << " is empty";
      EXPECT_TRUE(hasAnchor(page, k.anchor)) << k.page << " has no place " << k.anchor;
    }
  }
}

TEST(HelpBooks, EveryLinkLeadsToAPlaceThatExists) {
  // The books are all opened before the first link is followed, because a page may link into a
  // book that comes later in the map.
  std::map<std::string, std::unique_ptr<CompiledBook>> books;  // by virtual folder
  for (const HelpFile& h : HelpFiles) books[h.pages] = std::make_unique<CompiledBook>(bookOf(h.helpFile));
  // The first group is the target, the second the anchor: "feed.html#fn" gives "feed.html" and
  // "fn", and "#fn" gives an empty target, which means the page itself.
  const std::regex link(R"re(href="([^"#]*)(?:#([^"]*))?")re");
  const std::regex otherBook(R"re(qthelp://[^/]+/([^/]+)/(.*))re");
  for (const auto& [folder, book] : books) {
    for (const std::string& name : book->pages()) {
      // Has to be a named variable, because the regex iterators point into it for the whole loop.
      const std::string page = book->page(name);
      for (auto it = std::sregex_iterator(page.begin(), page.end(), link); it != std::sregex_iterator();
           ++it) {
        std::string target = (*it)[1];
        const std::string anchor = (*it)[2];
        SCOPED_TRACE(folder + "/" + name + " -> " + target + "#" + anchor);
        // Links are looked up in the page's own book unless the target names another one.
        const CompiledBook* in = book.get();
        std::smatch across;
        if (std::regex_match(target, across, otherBook)) {
          // Asked with count() first, because operator[] would add an empty entry for an unknown
          // folder and the next line would use a null book.
          ASSERT_TRUE(books.count(across[1])) << "no book " << across[1];
          in = books[across[1]].get();
          // across points into target, so the folder name has to be used before target is
          // overwritten.
          target = across[2];
        }
        const std::string linked = target.empty() ? page : in->page(target);
        ASSERT_FALSE(linked.empty()) << "no such page";
        // A style sheet only has to exist; places are looked for on pages.
        if (target.find(".css") == std::string::npos) {
          EXPECT_TRUE(hasAnchor(linked, anchor)) << "no such place";
        }
      }
    }
  }
}

// The controls a user types or chooses in, and the bordered labels and grids that show results.
bool isInputOrResult(const forms::Control& control) {
  switch (control.kind()) {
    case forms::ControlKind::TextBox:
    case forms::ControlKind::ComboBox:
    case forms::ControlKind::ListBox:
    case forms::ControlKind::CheckBox:
    case forms::ControlKind::OptionButton:
    case forms::ControlKind::Slider:
    case forms::ControlKind::Grid:
      return true;
    case forms::ControlKind::Label:
      // A label counts only with a single-line border, which marks a result field; plain captions
      // need no keyword.
      return static_cast<const forms::Label&>(control).borderStyle() == forms::BorderStyle::FixedSingle;
    default:
      return false;
  }
}

// Gives the windows the real program folder and databases, but a settings file in a temporary
// folder. The module state is reset both before the values are set and after the test, so that
// nothing is carried from one test to another.
class WindowHelpTest : public forms::testing::FormsTest {
 protected:
  WindowHelpTest() {
    automation::setProgramFolderForTests(ProgramFolder);
    modQuorix::ResetModuleState();
    modQuorix::gIni.CreateIni(folder.path());
    modQuorix::gdbLang = dao::openDatabase(ProgramFolder / "Lang.db");
    modQuorix::gsDataDB = (ProgramFolder / "Calculate.db").string();
    modQuorix::gdbData = dao::openDatabase(modQuorix::gsDataDB);
    modQuorix::gsLanguage = "ENG";
    modQuorix::gsInfoIcon = (ProgramFolder / "InfoIcon.ico").string();
  }
  ~WindowHelpTest() override {
    modQuorix::ResetModuleState();
    automation::setProgramFolderForTests({});
  }
  testsupport::TemporaryFolder folder{"window-help-test"};
};

TEST_F(WindowHelpTest, EveryInputAndResultOfAWindowHasAKeywordInItsBook) {
  for (const BuiltWindow& w : BuiltWindows) {
    SCOPED_TRACE(w.name);
    std::shared_ptr<forms::Form> window = w.create(app);
    window->load();
    ASSERT_FALSE(app.helpFile().empty());
    const fs::path book = bookOf(app.helpFile());
    ASSERT_TRUE(fs::is_regular_file(book)) << book;
    std::set<std::string> ids;
    // keywords() returns copies, so the temporary book may be closed before the loop starts.
    for (const Keyword& k : CompiledBook(book).keywords()) ids.insert(k.id);
    int checked = 0;
    for (const forms::Control* control : window->controls()) {
      if (!isInputOrResult(*control)) continue;
      ++checked;
      // A control every window has is described once; a window's own under its window's name.
      const std::string name = control->displayName();
      EXPECT_TRUE(ids.count(window->name() + "." + name) || ids.count(name))
          << name << " of " << window->name() << " has no keyword in " << book.filename();
    }
    // Without this a window whose controls were not recognised would pass with nothing checked.
    EXPECT_GT(checked, 0);
    // Both flags are cleared before the unload, so that it neither ends the program nor brings
    // back a choice window while the table is still being worked through.
    modQuorix::gbQuitOnUnload = false;  // the window only closes
    modQuorix::gbBackToMenu = false;
    window->unload();
  }
}

}  // namespace
