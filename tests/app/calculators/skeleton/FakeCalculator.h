// SPDX-License-Identifier: MIT
// A small calculator window on the skeleton, for the skeleton's own tests: every hook records its call
// in `calls`, and the tests script what the window's own steps do.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/calculators/skeleton/ComponentCalculator.h"
#include "app/calculators/skeleton/PrintSheet.h"
#include "app/calculators/skeleton/ReportText.h"
#include "platform/forms/Frame.h"

namespace skeletontest {

// The component of the fake's calculations, made by the fake itself.
struct FakeComponent {
  static constexpr const char* ProgId = "Rennick.clsFake";
  std::string ErrMsg;
  double result = 0;
};

class FakeCalculator : public ComponentCalculator<FakeComponent> {
 public:
  FakeCalculator();

  // Every hook that ran, in order ("BeforeLists", "ListGrades", "GradesListed group", ...).
  std::vector<std::string> calls;

  // ---- What the tests script ----
  bool ownComponentMissing = false;  // CreateOwnComponents asks for a class no library has
  int32_t startFeedInput = 1;
  bool selectsLoneHostGroup = false;
  std::function<void()> onApplyDefaults;
  std::function<void()> onGradeChosen;
  // The component's steps; by default the inputs pass and the method answers True with 42.
  std::function<bool(FakeComponent&)> inputs;
  std::function<bool(FakeComponent&)> method;
  std::vector<RunStyle> runs = ReportText::StandardRuns();
  std::function<void(ReportText&)> reportLines;
  // The print sheet: the head in these rows, then what `sheetRows` writes.
  SheetHeadRows headRows;
  std::function<void(PrintSheet&)> sheetRows;
  std::string pageSetupTitle = "Page Setup";

  // ---- Its own controls ----
  forms::Frame fraResult{*this, "fraResult"};
  forms::Label lblResult{*this, "lblResult"};
  forms::TextBox txtfz{*this, "txtfz"};
  forms::TextBox txtHex{*this, "txtHex"};
  forms::TextBox txthm{*this, "txthm"};
  forms::TextBox txtt{*this, "txtt"};
  forms::TextBox txtnap{*this, "txtnap"};

  // ---- The skeleton's members the tests reach ----
  using CalculatorForm::ConvertBox;
  using CalculatorForm::ConvertResult;
  using CalculatorForm::ResultValue;
  using CalculatorForm::ShowInBox;
  using CalculatorForm::ShowResult;
  using CalculatorForm::ShowResultRange;
  using CalculatorForm::ValueOf;
  using CalculatorForm::HardnessValue;
  using CalculatorForm::LoadedArea;
  using CalculatorForm::LoadedGrade;
  using CalculatorForm::rsGrade;
  using CalculatorForm::WireBox;
  using CalculatorForm::WriteReportText;
  int32_t feedInput() const { return iFeedInput; }
  int32_t toolLifeMin() const { return lTLifeMin; }
  int32_t toolLifeMax() const { return lTLifeMax; }

 protected:
  std::string HelpFile() const override { return "QuorixF.HLP"; }
  std::vector<forms::Image*> HelpIcons() override { return {}; }
  void CreateOwnComponents() override;
  void BeforeLists() override {
    calls.push_back("BeforeLists, groups " + std::to_string(cboQRG.listCount()));
  }
  int32_t StartFeedInput() const override { return startFeedInput; }
  bool SelectsLoneHostGroup() const override { return selectsLoneHostGroup; }
  void ApplyDefaults() override;
  void ClearResults() override;
  ChoiceMenuRef OwnChoiceMenu() const override;

  ListQueries Queries() const override;
  void ResetGradeExtras() override { calls.push_back("ResetGradeExtras"); }
  void ListGrades(int32_t qrgId) override;
  void GradesListed(ListPath path) override { calls.push_back("GradesListed " + pathName(path)); }
  void AfterGradeStep(ListPath path) override { calls.push_back("AfterGradeStep " + pathName(path)); }
  void ApplyHostPresets(int32_t) override { calls.push_back("ApplyHostPresets"); }
  void GradeChosen() override;

  std::array<forms::TextBox*, 3> FeedBoxes() override { return {&txtfz, &txtHex, &txthm}; }

  std::shared_ptr<FakeComponent> CalculationComponent() override;
  bool SetComponentInputs(FakeComponent& component) override;
  bool CallComponent(FakeComponent& component) override;
  void ShowComponentResults(FakeComponent& component) override;
  void CalculatedItems() override { calls.push_back("CalculatedItems"); }
  void AfterCalculation(Outcome outcome) override;

  void PreparePopUpMenu(forms::Control* source) override;
  void SetInch() override {}
  void SetMetric() override {}
  // The feed box in mm or inch, the result in kW or hp.
  void ConvertUnits(bool toInch) override;
  std::string PageSetupTitle() const override { return pageSetupTitle; }
  void LayOutPrintSheet(PrintSheet& sheet) override;
  std::vector<RunStyle> ReportRuns() const override { return runs; }
  void WriteReportLines(ReportText& text) override;

 private:
  static std::string pathName(ListPath path) { return path == ListPath::Group ? "group" : "material"; }
};

}  // namespace skeletontest
