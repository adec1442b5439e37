// SPDX-License-Identifier: MIT
// The material-group pick list: its query, order, colours and English fallback, and the pick written
// into the calling calculator.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <algorithm>
#include <functional>
#include <set>

#include "AuxWindowsTest.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmQRG.h"
#include "platform/qtview/FormWindow.h"
#include "platform/qtview/QtView.h"
#include "platform/qtview/RenderWindow.h"
#include "tests/platform/qtview/QtTest.h"

namespace {

using namespace modQuorix;
using auxtest::AuxWindowsTest;
namespace fs = std::filesystem;

// gtest owns the environment: one QApplication for the screen test.
const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Groups of every class, stored out of the listed order; each has cutting-speed rows in both turning
// areas (so the join meets it four times), one group cuts only in profiling, and only one group has a
// German description.
constexpr const char* Groups = R"sql(
INSERT INTO rwkl_tblMaterial_Data VALUES
  (1, '1.2', 'P', 200, 'HB', 'Hardness', 1, 1, 1, 1, 1, 1, 1),
  (2, '20.1', 'N', 60, 'HB', 'Hardness', 1, 1, 1, 1, 1, 1, 1),
  (3, '8.1', 'K', 220, 'HB', 'Hardness', 1, 1, 1, 1, 1, 1, 1),
  (4, '1.1', 'P', 150, 'HB', 'Hardness', 1, 1, 1, 1, 1, 1, 1),
  (5, '12.1', 'H', 55, 'HRC', 'Hardness', 1, 1, 1, 1, 1, 1, 1),
  (6, '5.1', 'M', 180, 'HB', 'Hardness', 1, 1, 1, 1, 1, 1, 1),
  (7, '15.1', 'S', 950, 'N/mm2', 'Tensile', 1, 1, 1, 1, 1, 1, 1),
  (8, '2.1', 'P', 250, 'HB', 'Hardness', 1, 1, 1, 1, 1, 1, 1);
INSERT INTO rwkl_tblMaterial_Description
  SELECT QRG_ID, 'ENG', 'Group ' || QRG_Name FROM rwkl_tblMaterial_Data;
INSERT INTO rwkl_tblMaterial_Description VALUES (6, 'GER', 'Rostfreier Stahl');
INSERT INTO rwkl_tblCutting_Speed (QRG_ID, Grade_ID, Area, TLIFE, ALPHA)
  SELECT QRG_ID, grade, area, 15, 0.2 FROM rwkl_tblMaterial_Data,
    (SELECT 'GC1' AS grade UNION SELECT 'GC2'), (SELECT 'VN' AS area UNION SELECT 'VH')
  WHERE QRG_ID <> 8;
INSERT INTO rwkl_tblCutting_Speed (QRG_ID, Grade_ID, Area, TLIFE, ALPHA) VALUES (8, 'GC1', 'VG', 15, 0.2);
)sql";

// The colours of the listed rows P, P, M, S, K, H, N (0x00BBGGRR).
constexpr forms::Color ClassColours[] = {0xFF8080, 0xFF8080, 0x00FFFF, 0x80C0FF,
                                         0x0000FF, 0xC0C0C0, 0x80FF80};

// Each test starts with a freshly filled material database and the turning areas VN and VH. A test
// then opens a calculator, runs the list through pick and checks both the list and what reached
// the calculator.
class frmQRGTest : public AuxWindowsTest {
 protected:
  // With these two areas group 2.1, which has cutting speeds for VG alone, stays out of the list,
  // so seven of the eight groups appear. A test that needs other data or another area overrides
  // these settings before it opens the list.
  frmQRGTest() {
    materialDatabase(Groups);
    gsArea = "'VN', 'VH'";
  }

  // Opens the pick list from the calculator and runs `user` in it while it is shown.
  void pick(const std::function<void(frmQRG&)>& user) {
    // The script has to be registered before Open, because it runs while the list is shown. The
    // cast to a reference throws std::bad_cast if a window of another type turns up under this
    // name, so a wrong window fails the test.
    services.onModal("frmQRG", [&](forms::Form& window) { user(dynamic_cast<frmQRG&>(window)); });
    frmQRG::Open(*calculator);
  }

  // Reads one column from top to bottom, starting at row 1 because row 0 holds the headings. Index
  // 0 of the result is therefore grid row 1, and a list without groups gives an empty vector.
  static std::vector<std::string> column(const frmQRG& list, int col) {
    std::vector<std::string> texts;
    for (int row = 1; row < list.sprQRG.rows(); ++row) texts.push_back(list.sprQRG.textMatrix(row, col));
    return texts;
  }
};

// Whatever looks at every window sees the groups of every area at once.
TEST_F(frmQRGTest, ItsOneLookListsTheGroupsOfEveryArea) {
  auto list = app.create<frmQRG>();
  const std::vector<DesignKind> kinds = list->Kinds();
  ASSERT_EQ(kinds.size(), 1u);
  // The area text is a ready-made list of quoted names, the same form that gsArea takes, so it
  // names all three areas in one query.
  EXPECT_EQ(kinds[0].area, "'VG', 'VH', 'VN'");
  EXPECT_FALSE(list->HasUnitSystems());
  list->ShowKind(kinds[0], false);
  EXPECT_TRUE(list->visible());
  // Group 2.1 joins the list here because VG is among the areas. As a group of class P it follows
  // 1.2 and stands ahead of 5.1, which is class M.
  EXPECT_EQ(column(*list, frmQRG::ColQRG_No),
            (std::vector<std::string>{"1.1", "1.2", "2.1", "5.1", "15.1", "8.1", "12.1", "20.1"}));
  list->unload();
}

TEST_F(frmQRGTest, ListsEachGroupOnceByClassThenCodeInItsClassColour) {
  openCalculator();
  pick([&](frmQRG& list) {
    EXPECT_EQ(column(list, frmQRG::ColQRG_No),
              (std::vector<std::string>{"1.1", "1.2", "5.1", "15.1", "8.1", "12.1", "20.1"}));
    EXPECT_EQ(column(list, frmQRG::ColISO), (std::vector<std::string>{"P", "P", "M", "S", "K", "H", "N"}));
    // This column holds the rank of the class and not the key of the material table: 20.1 is
    // stored with key 2 but shows 6, and both P groups show 1.
    EXPECT_EQ(column(list, frmQRG::ColQRG_ID), (std::vector<std::string>{"1", "1", "2", "3", "4", "5", "6"}));
    // The vector counts from 0, so index 4 is grid row 5, the K group 8.1.
    EXPECT_EQ(column(list, frmQRG::ColMaterial)[4], "Group 8.1");
    EXPECT_EQ(column(list, frmQRG::ColUnit)[5], "HRC");
    EXPECT_EQ(column(list, frmQRG::ColHBnom)[6], "60");
    for (int row = 1; row <= 7; ++row) {
      SCOPED_TRACE(row);
      EXPECT_EQ(list.sprQRG.rowBackColor(row), ClassColours[row - 1]);
      // The grid's cells carry it, so that the screen shows it; the row heading keeps its own.
      for (int col = frmQRG::ColISO; col <= frmQRG::ColQRG_ID; ++col)
        EXPECT_EQ(list.sprQRG.cellBackColor(row, col), ClassColours[row - 1]);
      // A colour of 0 stands for a cell with no colour of its own, which is what the heading
      // column and the heading row must keep.
      EXPECT_EQ(list.sprQRG.cellBackColor(row, 0), 0u);
    }
    EXPECT_EQ(list.sprQRG.cellBackColor(0, frmQRG::ColISO), 0u);
    list.cmdClose.click();
  });
}

TEST_F(frmQRGTest, TheScreenShowsEachRowInItsClassColour) {
  qtview::QtView view(app, 96);
  openCalculator();
  pick([&](frmQRG& list) {
    // The window is rendered first, and the sheet is then looked up in the same view, so the cell
    // positions below belong to the picture being sampled.
    const QImage image = qtview::renderImage(view, list);
    qtview::FormWindow* window = view.windowOf(list);
    ASSERT_NE(window, nullptr);
    auto* sheet = qobject_cast<QTableWidget*>(window->widgetOf(&list.sprQRG));
    ASSERT_NE(sheet, nullptr);
    // Near the right edge of the description cell, clear of its text; the current cell (row 1, ISO) is
    // drawn highlighted, the description cell is not.
    const auto pixelOf = [&](int row) {
      // The cell rectangle is relative to the sheet's viewport while the picture covers the whole
      // window, so the point is mapped before the pixel is read. Two pixels in from the right and
      // top edges keep it off the cell border.
      const QRect cell = sheet->visualItemRect(sheet->item(row, frmQRG::ColMaterial));
      return image.pixelColor(sheet->viewport()->mapTo(window, QPoint(cell.right() - 2, cell.top() + 2)));
    };
    for (int row = 1; row <= 7; ++row) {
      SCOPED_TRACE(row);
      const forms::Color c = ClassColours[row - 1];
      // Red is the lowest byte of a form colour, so the bytes are taken apart from the low end:
      // 0xFF8080 gives red 0x80, green 0x80 and blue 0xFF, a light blue.
      EXPECT_EQ(pixelOf(row), QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
    list.close();
  });
}

TEST_F(frmQRGTest, SheetLayoutHidesTheKeyAndCentresTheShortColumns) {
  openCalculator();
  pick([&](frmQRG& list) {
    // The rank column stays in the grid with width 0, so its text can still be read although the
    // user doesn't see it.
    EXPECT_EQ(list.sprQRG.colWidth(frmQRG::ColQRG_ID), 0);
    EXPECT_GT(list.sprQRG.colWidth(frmQRG::ColMaterial), 6 * list.sprQRG.colWidth(frmQRG::ColQRG_No));
    for (int col = frmQRG::ColISO; col <= frmQRG::ColUnit; ++col)
      EXPECT_EQ(list.sprQRG.colAlignment(col), forms::Alignment::Center) << col;
    EXPECT_EQ(list.sprQRG.colAlignment(frmQRG::ColMaterial), forms::Alignment::Left);
    EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
    list.close();
  });
  // The first pointer change was to the hourglass, and the check inside the script found the
  // default pointer again. Together they show that the wait pointer is gone before the user can
  // act.
  EXPECT_EQ(services.pointerHistory().front(), forms::MousePointer::Hourglass);
}

// The number of rows found decides the language. With GER just group 5.1 has a description, so one
// row comes back and all seven groups are read in English. No row at all, as with FRE, leaves the
// list empty.
TEST_F(frmQRGTest, OneRowInTheCurrentLanguageIsReadAgainInEnglish) {
  struct Case {
    const char* name;
    const char* language;
    const char* area;
    std::vector<std::string> descriptions;
  } cases[] = {
      {"one German row: every group in English",
       "GER",
       "'VN', 'VH'",
       {"Group 1.1", "Group 1.2", "Group 5.1", "Group 15.1", "Group 8.1", "Group 12.1", "Group 20.1"}},
      {"one English row stays", "ENG", "'VG'", {"Group 2.1"}},
      {"no row in French: nothing to fall back from", "FRE", "'VN', 'VH'", {}},
  };
  openCalculator();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Language and area are set before the list opens, because its rows are read while it opens. A
    // change made inside the script would come too late for this case.
    gsLanguage = c.language;
    gsArea = c.area;
    pick([&](frmQRG& list) {
      EXPECT_EQ(column(list, frmQRG::ColMaterial), c.descriptions);
      list.close();
    });
  }
}

TEST_F(frmQRGTest, TwoRowsInTheCurrentLanguageStayInIt) {
  // A second German description is added for group 3, which is code 8.1, so the query finds two
  // rows and the English reading is not triggered.
  materialDatabase(std::string(Groups) +
                   "INSERT INTO rwkl_tblMaterial_Description VALUES (3, 'GER', 'Grauguss');");
  gsLanguage = "GER";
  openCalculator();
  pick([&](frmQRG& list) {
    // Groups without a German text drop out instead of being filled up in English. The two that
    // remain keep the class order, M before K.
    EXPECT_EQ(column(list, frmQRG::ColMaterial), (std::vector<std::string>{"Rostfreier Stahl", "Grauguss"}));
    list.close();
  });
}

TEST_F(frmQRGTest, APickWritesTheCodeIntoTheCallersListAndCloses) {
  struct Case {
    const char* name;
    std::function<void(frmQRG&)> user;
    const char* picked;
  } cases[] = {
      {"double click on a cell of the row",
       [](frmQRG& list) { list.sprQRG.dblClickCell(4, frmQRG::ColMaterial); }, "15.1"},
      {"Import with the clicked row",
       [](frmQRG& list) {
         // Row 7 is the last group, 20.1. The click moves the current row away from the first one,
         // so the result shows that Import uses the clicked row.
         list.sprQRG.clickCell(7, frmQRG::ColISO);
         list.cmdImport.click();
       },
       "20.1"},
      {"Import before any click: the first row", [](frmQRG& list) { list.cmdImport.click(); }, "1.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new calculator whose list holds all seven codes, so a pick left by the case
    // before cannot satisfy the checks.
    FakeCalculator& caller = openCalculator({"1.1", "1.2", "5.1", "15.1", "8.1", "12.1", "20.1"});
    std::shared_ptr<frmQRG> shown;
    pick([&](frmQRG& list) {
      // The extra shared pointer keeps the form object alive after the pick has closed it. Without
      // it the isLoaded check below could touch a destroyed object.
      shown = std::dynamic_pointer_cast<frmQRG>(list.shared_from_this());
      c.user(list);
    });
    EXPECT_EQ(caller.cboQRG.text(), c.picked);
    // Exactly one entry is expected: the pick has to raise the caller's click once, not merely
    // change the text.
    EXPECT_EQ(caller.clickedGroups, std::vector<std::string>{c.picked});
    EXPECT_TRUE(caller.bNoDefault);
    EXPECT_FALSE(shown->isLoaded());
  }
}

TEST_F(frmQRGTest, ACodeTheCallerDoesNotListBeepsAndChangesNothing) {
  FakeCalculator& caller = openCalculator({"1.1", "5.1"});
  caller.cboQRG.setText("5.1");
  // Clears whatever the set-up itself may have recorded, so that an entry found later can come
  // only from the pick.
  caller.clickedGroups.clear();
  pick([&](frmQRG& list) {
    // Row 2 is group 1.2, which is missing from the caller's two codes 1.1 and 5.1.
    list.sprQRG.dblClickCell(2, frmQRG::ColQRG_No);
    EXPECT_TRUE(list.isLoaded());
    EXPECT_EQ(services.beeps(), 1);
    EXPECT_EQ(caller.cboQRG.text(), "5.1");
    EXPECT_TRUE(caller.clickedGroups.empty());
    // The flag is still false because the list is open. The tests that close it, with or without a
    // pick, find it true.
    EXPECT_FALSE(caller.bNoDefault);
    list.cmdClose.click();
  });
  EXPECT_TRUE(services.messages().empty());
}

TEST_F(frmQRGTest, ClosingWithoutAPickKeepsTheCallersInputs) {
  struct Case {
    const char* name;
    std::function<void(frmQRG&)> close;
  } cases[] = {
      {"Close", [](frmQRG& list) { list.cmdClose.click(); }},
      {"close box", [](frmQRG& list) { list.close(); }},
      {"the header row is no group",
       [](frmQRG& list) {
         // Row 0 holds the headings. A double click there must neither pick nor beep, and the list
         // stays open until it is closed explicitly.
         list.sprQRG.dblClickCell(0, frmQRG::ColQRG_No);
         list.close();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeCalculator& caller = openCalculator({"1.1"});
    pick(c.close);
    EXPECT_EQ(caller.cboQRG.listIndex(), -1);
    EXPECT_TRUE(caller.clickedGroups.empty());
    EXPECT_TRUE(caller.bNoDefault);
  }
  // Checked after the loop, so it covers all three cases, the double click on the headings
  // included.
  EXPECT_EQ(services.beeps(), 0);
}

TEST_F(frmQRGTest, AMissingDatabaseIsReportedAndLeavesAnEmptyList) {
  gsDataDB = (folder() / "Missing.db").string();
  openCalculator();
  // The answer is queued before the list opens, because the message box appears during opening,
  // when the script has not yet run.
  services.answerMessageBox(forms::MsgResult::OK);
  pick([&](frmQRG& list) {
    // One row means that the headings are there and no group is. Import then has nothing to take
    // and must leave the window open.
    EXPECT_EQ(list.sprQRG.rows(), 1);
    list.cmdImport.click();
    EXPECT_TRUE(list.isLoaded());
    list.close();
  });
  ASSERT_EQ(services.messages().size(), 1u);
  // The prompt starts with the error number on a line of its own: four digits plus carriage return
  // and line feed make the six characters compared.
  EXPECT_EQ(services.messages()[0].prompt.substr(0, 6), "3024\r\n");
}

TEST_F(frmQRGTest, TheProgramsDatabaseListsTheTurningGroupsOnce) {
  gsDataDB = (fs::path(PROGRAM_FOLDER_FOR_TESTS) / "Calculate.db").string();
  openCalculator();
  pick([&](frmQRG& list) {
    const auto codes = column(list, frmQRG::ColQRG_No);
    ASSERT_GT(codes.size(), 5u);
    // A set drops duplicates, so equal sizes mean that no code is listed twice.
    EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), codes.size());
    const auto ranks = column(list, frmQRG::ColQRG_ID);
    // The ranks are compared as text, which agrees with their numeric order while they have a
    // single digit, as 1 to 6 do.
    EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end()));
    for (const std::string& text : column(list, frmQRG::ColMaterial)) EXPECT_FALSE(text.empty());
    list.close();
  });
}

}  // namespace
