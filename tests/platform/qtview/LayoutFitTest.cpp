// SPDX-License-Identifier: MIT
// The layout rules of the Qt view on a small window: a control cut by its window, its frame or the
// status bar, a frame's border broken by a control or crossing a caption, and a grid's rows.
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "QtTest.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Picture.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/qtview/FormWindow.h"
#include "platform/qtview/LayoutFit.h"

namespace {

// A parameter frame with its heading band and a help icon on its left edge, and a unit frame with its
// caption above two options, placed as the choice windows place them; each case moves what it needs to.
class LayoutForm : public forms::Form {
 public:
  explicit LayoutForm(const forms::Picture& icon) : Form("frmLayout") {
    move(0, 0, 9000, 6000);
    frame.move(120, 120, 4500, 2400);
    frame.setBackColor(forms::rgb(0xE0, 0xE0, 0xE0));
    band.setContainer(frame);
    band.move(0, 0, 4500, 240);
    band.setCaption("Parameters");
    band.setBackColor(forms::rgb(0x80, 0x80, 0x80));
    help.setContainer(frame);
    help.move(0, 600, 240, 240);
    help.setPicture(icon);
    help.setStretch(true);
    box.setContainer(frame);
    box.move(360, 600, 900, 315);
    units.move(4800, 120, 2655, 735);
    unitsCaption.setContainer(units);
    unitsCaption.move(120, 120, 2400, 225);
    unitsCaption.setCaption("Metric/Inch ");
    unitsCaption.setBackStyle(forms::BackStyle::Transparent);
    metric.setContainer(units);
    metric.move(120, 375, 1200, 255);
    metric.setCaption("Metric");
    button.move(4800, 1200, 1335, 495);
    button.setCaption("Calculate");
    status.addPanel(3000, "Ready");
    inner.setVisible(false);
  }
  forms::Frame frame{*this, "fraParam"};
  forms::Label band{*this, "lblBand"};
  forms::Image help{*this, "imgHelp"};
  forms::TextBox box{*this, "txtBox"};
  forms::Frame inner{*this, "fraCoolant"};
  forms::Frame units{*this, "fraUnits"};
  forms::Label unitsCaption{*this, "lblUnits"};
  forms::OptionButton metric{*this, "optMetric"};
  forms::CommandButton button{*this, "cmdCalc"};
  forms::StatusBar status{*this, "sbStatus"};
};

std::string listed(const std::vector<qtview::Misfit>& misfits) {
  std::string all;
  for (const auto& m : misfits)
    all += m.control + ": " + m.problem + " by " + std::to_string(m.pixels) + " px\n";
  return all;
}

class LayoutFitTest : public QtTest {
 protected:
  LayoutFitTest() {
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    const QString file = folder.filePath("info.png");
    picture.save(file);
    icon = forms::loadPicture(file.toStdString());
  }
  std::shared_ptr<LayoutForm> newForm() { return app.create<LayoutForm>(icon); }
  std::string misfitsOf(forms::Form& form) {
    form.show();
    return listed(qtview::findLayoutMisfits(view, form));
  }

  QTemporaryDir folder;
  forms::Picture icon;
};

TEST_F(LayoutFitTest, BandsAndIconsOnAFramesLeadingEdgesAndControlsInsideAreNotReported) {
  auto form = newForm();
  EXPECT_EQ(misfitsOf(*form), "");
}

TEST_F(LayoutFitTest, EachFaultNamesTheControlAndWhatItBreaks) {
  struct Case {
    const char* name;
    std::function<void(LayoutForm&)> change;
    const char* found;  // "control: problem", the start of a line
  } cases[] = {
      {"a caption that its frame's top border runs through", [](LayoutForm& f) { f.unitsCaption.setTop(60); },
       "lblUnits: is crossed by the top border of fraUnits"},
      {"a borderless frame whose foot covers its frame's bottom border",
       [](LayoutForm& f) {
         f.inner.setContainer(f.frame);
         f.inner.setBorderStyle(forms::BorderStyle::None);
         f.inner.move(60, 2400 - 315, 4380, 315);
         f.inner.setVisible(true);
       },
       "fraCoolant: lies over the bottom border of fraParam"},
      {"an option over its frame's bottom border", [](LayoutForm& f) { f.metric.setTop(735 - 255 + 15); },
       "optMetric: lies over the bottom border of fraUnits"},
      {"a box reaching out of its frame", [](LayoutForm& f) { f.box.setLeft(4000); },
       "txtBox: is cut by fraParam"},
      {"a button reaching out of the window", [](LayoutForm& f) { f.button.setLeft(8500); },
       "cmdCalc: is cut by the window"},
      {"a button under the status bar", [](LayoutForm& f) { f.button.setTop(f.scaleHeight() - 495 - 60); },
       "cmdCalc: lies under the status bar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto form = newForm();
    c.change(*form);
    const std::string found = "\n" + misfitsOf(*form);
    EXPECT_NE(found.find(std::string("\n") + c.found), std::string::npos) << found;
    form->unload();
  }
}

// A container taller than the window that a scroll bar beside it moves: what it holds below the edge
// the user scrolls to; without the bar it is cut.
class ScrolledLayoutForm : public forms::Form {
 public:
  ScrolledLayoutForm() : Form("frmScrolledLayout") {
    move(0, 0, 6000, 4000);
    container.move(0, 0, 5000, 6000);
    frame.setContainer(container);
    frame.move(120, 120, 4500, 5700);
    low.setContainer(frame);
    low.move(120, 5000, 900, 315);
    bar.move(5200, 0, 255, 3000);
    bar.setOrientation(forms::Orientation::Vertical);
    status.addPanel(3000, "Ready");
  }
  forms::PictureBox container{*this, "picContainer"};
  forms::Frame frame{*this, "fraParam"};
  forms::TextBox low{*this, "txtD21"};
  forms::ScrollBar bar{*this, "scrWindow"};
  forms::StatusBar status{*this, "sbStatus"};
};

TEST_F(LayoutFitTest, WhatAScrollBarMovesIntoViewIsNotCutAndPassesUnderTheStatusBar) {
  auto form = app.create<ScrolledLayoutForm>();
  EXPECT_EQ(misfitsOf(*form), "");
  form->bar.setVisible(false);
  EXPECT_NE(misfitsOf(*form).find("picContainer: is cut by the window"), std::string::npos);
}

// A grid as tall as the threading window's infeed table, with two heading rows over its passes.
class GridForm : public forms::Form {
 public:
  GridForm() : Form("frmGrid") {
    move(0, 0, 6000, 4000);
    grid.move(120, 120, 4300, 2295);
    grid.setCols(3);
  }
  void fill(int passes) {
    grid.setRows(0);
    grid.addItem("Pass\tInfeed\tTotal infeed");
    grid.addItem("\t[mm]\t[mm]");
    for (int pass = 1; pass <= passes; ++pass) grid.addItem(std::to_string(pass) + "\t0.10\t0.50");
    for (int col = 0; col < 3; ++col) grid.setColWidth(col, col == 0 ? 1000 : 1600);
    grid.setFixedRows(2);
    if (passes > 0) grid.setRow(2);
  }
  forms::Grid grid{*this, "fgap"};
};

TEST_F(LayoutFitTest, AGridShowsWholeRowsForEveryNumberOfRowsAtEveryScrollPosition) {
  auto form = app.create<GridForm>();
  form->show();
  auto* table = qobject_cast<QTableWidget*>(view.windowOf(*form)->widgetOf(&form->grid));
  ASSERT_NE(table, nullptr);
  for (int passes = 0; passes <= 30; ++passes) {
    SCOPED_TRACE(std::to_string(passes) + " passes");
    form->fill(passes);
    // The table as wide as the threading window makes it when it scrolls, and not.
    for (int width : {4300, 4505}) {
      form->grid.setWidth(width);
      QScrollBar* bar = table->verticalScrollBar();
      for (int value = bar->minimum(); value <= bar->maximum(); ++value) {
        bar->setValue(value);
        EXPECT_EQ(listed(qtview::findLayoutMisfits(view, *form)), "") << "scrolled to " << value;
      }
    }
  }
}

}  // namespace
