// SPDX-License-Identifier: MIT
// The turning window shown through the Qt view (offscreen): what the view costs as the window is used.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>

#include "app/calculators/turning/frmTurning.h"
#include "app/core/Language.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmPrint.h"
#include "platform/forms/testing/FormsTest.h"
#include "platform/qtview/FormWindow.h"
#include "platform/qtview/QtServices.h"
#include "platform/qtview/QtView.h"
#include "support/AssistiveTool.h"
#include "support/GeneratedMaterials.h"
#include "support/ProgramSetup.h"
#include "support/QtEnvironment.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path ProgramFolder = PROGRAM_FOLDER_FOR_TESTS;

const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new testsupport::QtEnvironment);

// Lets the view do what the event loop does after an input: draw, and delete what it let go.
void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class TurningViewTest : public forms::testing::FormsTest {
 protected:
  void open(const fs::path& materialDatabase = {}) {
    setup = std::make_unique<testsupport::ProgramSetup>(ProgramFolder, materialDatabase);
    modQuorix::gsArea = "'VN', 'VH'";
    window = app.create<frmTurning>();
    window->load();
    window->iFormel = 13;
    window->show();
    shown = view.windowOf(*window);
    ASSERT_NE(shown, nullptr);
    settle();
  }
  void TearDown() override {
    if (window) {
      modQuorix::gbQuitOnUnload = false;
      modQuorix::gbBackToMenu = false;
      window->unload();
    }
    settle();
  }

  qtview::QtView view{app, 96};
  std::unique_ptr<testsupport::ProgramSetup> setup;
  std::shared_ptr<frmTurning> window;
  qtview::FormWindow* shown = nullptr;
};

TEST_F(TurningViewTest, UnitSwitchesLeaveTheViewsMenusAsTheyWere) {
  open();
  window->cboQRG.choose("11.20");
  window->cboGrade.choose(0);
  window->cmdCalc.click();
  settle();
  const auto menus = shown->findChildren<QMenu*>().size();
  for (int i = 0; i < 200; ++i) {
    (i % 2 == 0 ? window->mnuInch : window->mnuMetric).click();
    settle();
  }
  EXPECT_EQ(shown->findChildren<QMenu*>().size(), menus);
  EXPECT_FALSE(window->bInch);
}

// The seconds of one run.
template <class Run>
double secondsOf(Run&& run) {
  const auto start = Clock::now();
  run();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The rows a plain read of the window's material query gives: what SQLite alone takes.
size_t readMaterialsWithSqlite(const fs::path& database) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(
      db,
      "SELECT DISTINCT m.QRG_ID, m.Material_Name, m.HB, d.QRG_Name, d.Kc, d.Avc, d.Bvc, d.Alfas, "
      "d.Unit, d.Properties FROM (rwkl_tblMaterial m INNER JOIN rwkl_tblMaterial_Data d ON "
      "m.QRG_ID = d.QRG_ID) INNER JOIN rwkl_tblCutting_Speed s ON m.QRG_ID = s.QRG_ID "
      "WHERE m.Mtrlstnd = ?1 AND s.Area IN ('VN', 'VH') ORDER BY m.Material_Name",
      -1, &query, nullptr);
  sqlite3_bind_text(query, 1, testsupport::GeneratedStandard, -1, SQLITE_STATIC);
  std::vector<std::string> names;
  while (sqlite3_step(query) == SQLITE_ROW)
    names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 1)));
  sqlite3_finalize(query);
  sqlite3_close(db);
  return names.size();
}

TEST_F(TurningViewTest, TenThousandMaterialsAreListedInAFewTimesTheirPlainRead) {
  constexpr int Materials = 10000;
  testsupport::TemporaryFolder folder("turning-view");
  const fs::path database =
      testsupport::writeMaterialDatabase(ProgramFolder / "Calculate.db", folder.path(), Materials);
  open(database);
  size_t rows = 0;
  // Both measured in turns and the best of each kept, so that a busy moment of a shared machine
  // weighs on both alike.
  double plainRead = 1e9;
  double listed = 1e9;
  for (int round = 0; round < 5; ++round) {
    plainRead = std::min(plainRead, secondsOf([&] { rows = readMaterialsWithSqlite(database); }));
    listed = std::min(listed, secondsOf([&] {
                        window->cboMtrlstnd.choose(testsupport::GeneratedStandard);
                        settle();
                      }));
  }
  ASSERT_EQ(rows, static_cast<size_t>(Materials));
  EXPECT_EQ(window->cboMaterial.listCount(), Materials);
  // Generous for a debug build on a busy machine; an entry-by-entry rebuild of the list takes hundreds
  // of times the read.
  EXPECT_LT(listed, 20 * plainRead) << "listed in " << listed << " s, read in " << plainRead << " s";
}

// The steps of a user who waits in the program's dialogs: each runs once, in turn, as soon as its
// moment has come; the test fails when one never comes.
class Steps {
 public:
  struct Step {
    const char* name;
    std::function<bool()> due;
    std::function<void()> act;
  };
  explicit Steps(std::vector<Step> steps) : steps_(std::move(steps)) {
    QObject::connect(&clock_, &QTimer::timeout, [this] { tick(); });
    clock_.start(20);
  }
  bool done() const { return next_ == steps_.size(); }
  const char* waitingFor() const { return done() ? "nothing" : steps_[next_].name; }

 private:
  void tick() {
    if (done()) return;
    if (++ticks_ > 500) {
      // Ten seconds without the moment: the dialog that waits is closed so that the test ends.
      if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
      return;
    }
    if (!steps_[next_].due()) return;
    ticks_ = 0;
    steps_[next_++].act();
  }

  std::vector<Step> steps_;
  size_t next_ = 0;
  int ticks_ = 0;
  QTimer clock_;
};

// Calculate, the print preview, its Save as onto an existing workbook, and with the replace question
// still open the preview's Close pressed by an assistive tool: the question closes with the preview,
// the Save as ends without writing, and the turning window goes on.
TEST_F(TurningViewTest, ThePreviewClosedUnderItsReplaceQuestionEndsTheSaveAs) {
  open();
  window->cboQRG.choose("11.20");
  window->cboGrade.choose(0);
  window->cmdCalc.click();
  settle();
  testsupport::TemporaryFolder folder("turning-view");
  const fs::path kept = folder.path() / "kept.xlsx";
  std::ofstream(kept) << "an older workbook";
  qtview::QtServices desktop(view);

  auto preview = [this]() -> frmPrint* {
    for (forms::Form* form : app.forms())
      if (form->name() == "frmPrint") return static_cast<frmPrint*>(form);
    return nullptr;
  };
  auto buttonOf = [this](frmPrint* shown, forms::CommandButton frmPrint::*button) -> QWidget* {
    qtview::FormWindow* previewWindow = shown ? view.windowOf(*shown) : nullptr;
    return previewWindow ? previewWindow->widgetOf(&(shown->*button)) : nullptr;
  };
  auto fileDialog = [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); };
  auto question = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
  int fileDialogs = 0;
  Steps steps({
      {"the preview", [&] { return buttonOf(preview(), &frmPrint::cmdSaveAs) != nullptr; },
       [&] { testsupport::pressForAnAssistiveTool(buttonOf(preview(), &frmPrint::cmdSaveAs)); }},
      {"the file dialog", [&] { return fileDialog() != nullptr; },
       [&] {
         ++fileDialogs;
         QFileDialog* dialog = fileDialog();
         dialog->selectFile(QString::fromStdString(kept.string()));
         QMetaObject::invokeMethod(dialog, "accept");
       }},
      {"the replace question", [&] { return question() != nullptr; },
       [&] { testsupport::pressForAnAssistiveTool(buttonOf(preview(), &frmPrint::cmdClose)); }},
  });
  // A file dialog after the question would be the Save as asking again for a window that is gone.
  QTimer again;
  QObject::connect(&again, &QTimer::timeout, [&] {
    if (!steps.done()) return;
    if (QFileDialog* dialog = fileDialog()) {
      ++fileDialogs;
      dialog->reject();
    }
  });
  again.start(20);

  window->mnuFilePrintPreview.click();
  settle();
  app.setServices(services);

  EXPECT_TRUE(steps.done()) << "waiting for " << steps.waitingFor();
  EXPECT_EQ(preview(), nullptr);
  EXPECT_EQ(fileDialogs, 1);
  std::ifstream in(kept);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "an older workbook");
  EXPECT_TRUE(window->isLoaded());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
