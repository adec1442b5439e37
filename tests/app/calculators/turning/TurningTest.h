// SPDX-License-Identifier: MIT
// What the tests of the turning window share: a program folder of their own (settings file, info
// icon, material database), the real language texts and components, and the window runtime's doubles.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/calculators/turning/frmTurning.h"
#include "app/core/ChoiceWindow.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/testing/FormsTest.h"

namespace turningtest {

namespace fs = std::filesystem;

// The turning window with its calculation in reach of a test: `results` can stand in for the
// component's method (it fills the results and gives the method's answer).
class TestTurning : public frmTurning {
 public:
  std::function<bool(Rennick::TurningComponent&)> results;
  int calls = 0;  // how often the component's method ran
  int32_t toolLifeMin() const { return lTLifeMin; }
  int32_t toolLifeMax() const { return lTLifeMax; }
  int feedInput() const { return iFeedInput; }

 protected:
  bool CallComponent(Rennick::TurningComponent& c) override {
    ++calls;
    return results ? results(c) : frmTurning::CallComponent(c);
  }
};

// The turning choice menu as far as the calculator reads it: the tags and captions its header is
// built from, and its Back button.
class ChoiceMenuStandIn : public forms::Form, public ChoiceWindow {
 public:
  ChoiceMenuStandIn();
  forms::CommandButton& backButton() override { return cmdBack; }
  forms::Image& bannerImage() override { return Image1; }
  std::optional<std::string> HeaderTokens(int32_t iFormel) override;
  forms::Image Image1{*this, "Image1"};
  forms::Label Label5{*this, "Label5"};
  forms::ControlArray<forms::OptionButton> optGT{*this, "optGT", 0, 1};
  forms::OptionButton optPG1{*this, "optPG1"};
  forms::ControlArray<forms::OptionButton> optPG{*this, "optPG", 0, 1};
  forms::CommandButton cmdBack{*this, "cmdBack"};
  int loads = 0;
  int shows = 0;

 protected:
  void Form_Load() override { ++loads; }
  void Form_Activate() override { ++shows; }
};

class TurningTest : public forms::testing::FormsTest {
 protected:
  TurningTest();
  ~TurningTest() override;

  // The small material database of these tests (groups P1, P2, N1 and S1; standards AISI, EN, JIS),
  // open as gdbData.
  void useFixtureDatabase();
  // The program's own material database.
  void useProgramDatabase();

  // A choice menu in gfrmMainTr, as a host entry or the menu itself leaves it.
  std::shared_ptr<ChoiceMenuStandIn> installChoiceMenu();

  // Created and loaded as an opener does: the load runs before the public variables are set.
  std::shared_ptr<TestTurning> loadWindow();
  // Loaded, given its application code and units, and shown (the first activation).
  std::shared_ptr<TestTurning> openWindow(int iFormel, bool inch = false);

  // Unloads the window with neither navigation flag set: it only closes.
  static void dismiss(TestTurning& window);

  void writeSetting(const std::string& section, const std::string& key, const std::string& value) const;
  std::string setting(const std::string& section, const std::string& key) const;
  // The prompts of the message boxes shown so far.
  std::vector<std::string> prompts() const;
  // The text of a text id in English, from the program's language database.
  std::string text(int id) const;

  fs::path folder;
};

}  // namespace turningtest
