// SPDX-License-Identifier: MIT
// The fine boring window shown through the Qt view (offscreen), left with Back while its refusal box
// waits, as an assistive tool can do.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "FineTest.h"
#include "platform/qtview/FormWindow.h"
#include "platform/qtview/QtServices.h"
#include "platform/qtview/QtView.h"
#include "support/AssistiveTool.h"
#include "support/QtEnvironment.h"

namespace boringtest {
namespace {

const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new testsupport::QtEnvironment);

class BackUnderABoxTest : public FineTest {
 protected:
  qtview::QtView view{app, 96};
};

// The box closes with its window, the window goes back to the choice window as Back does, and nothing
// loads it again behind the user's back or shows a further box.
TEST_F(BackUnderABoxTest, BackPressedWhileARefusalBoxWaitsLeavesTheWindowGone) {
  auto menu = installChoiceMenu();
  auto w = readyWindow();
  w->show();
  w->txtfz.setText("0.31");  // above the largest feed: refused in a box
  qtview::QtServices desktop(view);
  QPointer<QWidget> back = view.windowOf(*w)->widgetOf(&w->cmdBack);
  std::vector<std::string> boxes;
  QPointer<QMessageBox> seen;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box == seen) return;
    seen = box;
    boxes.push_back(box->text().toStdString());
    if (boxes.size() == 1)
      EXPECT_TRUE(back && testsupport::pressForAnAssistiveTool(back));
    else
      box->close();
  });
  watcher.start(20);
  w->cmdCalc.click();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  app.setServices(services);

  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes, std::vector<std::string>{boxes.front()});
  EXPECT_FALSE(w->isLoaded());
  EXPECT_EQ(view.windowOf(*w), nullptr);
  EXPECT_TRUE(menu->visible());
}

}  // namespace
}  // namespace boringtest
