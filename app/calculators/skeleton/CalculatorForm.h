// SPDX-License-Identifier: MIT
// The base of the seven calculator windows: what every one of them has and does, with the parts that
// differ from window to window (queries, defaults, help file, results) left to the window as overrides.
// Each section below is one file of the skeleton, which the window's file of the same topic overrides:
// CalculatorForm.cpp <-> frm<Name>.cpp, CalculatorLists.cpp <-> frm<Name>Lists.cpp, and so on.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Orvalis/IUtil.h"
#include "app/calculators/skeleton/BoxHandlers.h"
#include "app/calculators/skeleton/InputRule.h"
#include "app/calculators/skeleton/ListQueries.h"
#include "app/calculators/skeleton/ShownValues.h"
#include "app/calculators/skeleton/UnitConversions.h"
#include "app/core/CalculatorHandOver.h"
#include "app/core/ChoiceWindow.h"
#include "app/core/DesignKinds.h"
#include "app/core/windows/CalculatorWindow.h"
#include "platform/automation/CreateObject.h"
#include "platform/dao/QueryDef.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Line.h"
#include "platform/forms/Menu.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"

class frmPrint;
class frmUtskr;
class PrintSheet;
class ReportText;
struct RunStyle;

// The rows of the head of a print sheet: the title, the header line, and the host's product line,
// which pushes the first heading two rows further down (without a host the first heading stands there).
struct SheetHeadRows {
  int title = 10;
  int header = 11;
  int hostLineOrFirstHeading = 13;
};

// The auxiliary windows reach their caller through CalculatorWindow, which also holds bNoDefault; the
// openers through CalculatorHandOver; whatever looks at every window through DesignKinds.
class CalculatorForm : public forms::Form,
                       public CalculatorWindow,
                       public CalculatorHandOver,
                       public DesignKinds {
 public:
  // ---- Public variables: set by the openers, the auxiliary windows (bNoDefault) and the window ----
  bool bInch = false;       // the window works in inch units
  int32_t iFormel = 0;      // application code of the window's calculation
  std::string sHeaderText;  // header with "¤<id>" markers, rendered by SetHeaderCaption
  bool bClear = false;      // while True a changed input box clears the results
  int32_t lHB = 0;          // the hardness as passed to the last calculation

  // ---- Controls of every calculator window (each window places them; the banner and header stand
  // where every window has them) ----
  forms::Image Image1{*this, "Image1"};  // banner; its picture comes from the opener
  forms::Label lblHeader{*this, "lblHeader"};
  // (1) group, (2) hardness property, (3) material, (4) standard, (5) hardness unit
  forms::ControlArray<forms::Label> lblLabel{*this, "lblLabel", 1, 5};
  forms::Image imgHelpQRG{*this, "imgHelpQRG"};
  forms::Image imgHelpHB{*this, "imgHelpHB"};
  forms::ComboBox cboMtrlstnd{*this, "cboMtrlstnd"};
  forms::ComboBox cboQRG{*this, "cboQRG"};            // item data: QRG_ID
  forms::ComboBox cboMaterial{*this, "cboMaterial"};  // item data: QRG_ID of the material's group
  forms::TextBox txtHB{*this, "txtHB"};
  forms::ComboBox cboGrade{*this, "cboGrade"};
  forms::CommandButton cmdCalc{*this, "cmdCalc"};
  forms::CommandButton cmdBack{*this, "cmdBack"};
  forms::StatusBar sbStatusBar{*this, "sbStatusBar"};  // panel 1 messages, panel 2 version
  forms::CommonDialog dlgCommonDialog{*this, "dlgCommonDialog"};

  // ---- Menus (design captions are text ids) ----
  forms::Menu mnuFile{*this, "mnuFile"};
  forms::Menu mnuFileSaveAs{mnuFile, "mnuFileSaveAs"};
  forms::Menu mnuFileSep1{mnuFile, "mnuFileSep1"};
  forms::Menu mnuFilePageSetup{mnuFile, "mnuFilePageSetup"};
  forms::Menu mnuFilePrintPreview{mnuFile, "mnuFilePrintPreview"};
  forms::Menu mnuFilePrint{mnuFile, "mnuFilePrint"};
  forms::Menu mnuFileSep2{mnuFile, "mnuFileSep2"};
  forms::Menu mnuFileExit{mnuFile, "mnuFileExit"};  // back to the choice menu
  forms::Menu mnuFileSep3{mnuFile, "mnuFileSep3"};
  forms::Menu mnuExit{mnuFile, "mnuExit"};  // ends the program
  forms::Menu mnuOptions{*this, "mnuOptions"};
  forms::Menu mnuMetric{mnuOptions, "mnuMetric"};
  forms::Menu mnuInch{mnuOptions, "mnuInch"};
  forms::Menu mnuHelp{*this, "mnuHelp"};
  forms::Menu mnuHelpContents{mnuHelp, "mnuHelpContents"};
  forms::Menu mnuHelpSearchForHelpOn{mnuHelp, "mnuHelpSearchForHelpOn"};
  forms::Menu mnuHelpSep1{mnuHelp, "mnuHelpSep1"};
  forms::Menu mnuHelpAbout{mnuHelp, "mnuHelpAbout"};
  forms::Menu mnuPopUp{*this, "mnuPopUp"};  // hidden: the right-button menu
  forms::Menu mnuPopUpPreview{mnuPopUp, "mnuPopUpPreview"};
  forms::Menu mnuPopUpClose{mnuPopUp, "mnuPopUpClose"};
  forms::Menu mnuPopUpExit{mnuPopUp, "mnuPopUpExit"};
  forms::Menu mnuLang{*this, "mnuLang"};  // hidden: the language menu; literal captions
  forms::Menu mnuENG{mnuLang, "mnuENG"};
  forms::Menu mnuFRE{mnuLang, "mnuFRE"};
  forms::Menu mnuSWE{mnuLang, "mnuSWE"};
  forms::Menu mnuGER{mnuLang, "mnuGER"};
  forms::Menu mnuPOR{mnuLang, "mnuPOR"};
  forms::Menu mnuDAN{mnuLang, "mnuDAN"};
  forms::Menu mnuDUT{mnuLang, "mnuDUT"};
  forms::Menu mnuSPA{mnuLang, "mnuSPA"};
  forms::Menu mnuPOL{mnuLang, "mnuPOL"};
  forms::Menu mnuITA{mnuLang, "mnuITA"};
  forms::Menu mnuCZE{mnuLang, "mnuCZE"};
  forms::Menu mnuFIN{mnuLang, "mnuFIN"};

  // ---- What the auxiliary windows reach ----
  forms::Form& calculatorForm() override { return *this; }
  forms::ComboBox& groupList() override { return cboQRG; }
  forms::TextBox& hardnessBox() override { return txtHB; }
  forms::Label& hardnessCaption() override { return lblLabel(2); }
  forms::Label& hardnessUnit() override { return lblLabel(5); }
  forms::CommonDialog& commonDialog() override { return dlgCommonDialog; }

  // ---- What an opener sets (the hand-over; presetBox in CalculatorForm.cpp) ----
  forms::Form& window() override { return *this; }
  void setInch(bool inch) override { bInch = inch; }
  void setFormel(int32_t formel) override { iFormel = formel; }
  void setHeaderText(std::string headerText) override { sHeaderText = std::move(headerText); }
  void setClear(bool clear) override { bClear = clear; }
  void setFeedInput(int32_t feedInput) override { iFeedInput = feedInput; }
  forms::Image& bannerImage() override { return Image1; }
  forms::Label& headerLabel() override { return lblHeader; }
  forms::CommandButton& backButton() override { return cmdBack; }
  forms::Menu& fileExitItem() override { return mnuFileExit; }
  forms::Menu& popUpCloseItem() override { return mnuPopUpClose; }
  forms::CommandButton& calculateButton() override { return cmdCalc; }
  void presetBox(forms::TextBox& box, const std::string& text) override;

  // ---- Its looks (DesignKinds; ShowKind in CalculatorForm.cpp) ----
  // One kind, the design's application code without an area list, until the window names its own:
  // one per code that shows other controls or texts, with the area list its choice window sets.
  std::vector<DesignKind> Kinds() const override { return {{"", iFormel, ""}}; }
  bool HasUnitSystems() const override { return true; }
  void ShowKind(const DesignKind& kind, bool inch) override;

  // How one calculation ended: results shown; refused by the component (its message shown, results
  // cleared); failed (an input step or a check of the window reported its error, or an error was
  // raised: results cleared, report items off).
  enum class Outcome { Calculated, Refused, Failed };

 protected:
  explicit CalculatorForm(std::string name);

  void Form_Load() override { LoadCalculator(); }
  void Form_Activate() override { ActivateCalculator(); }
  void Form_Unload(bool& cancel) override;
  void Form_KeyDown(int& keyCode, int shift) override { ToggleHiddenValues(keyCode, shift); }
  void Form_MouseUp(int button, int, double, double) override { ShowPopUpMenu(button, nullptr); }

  // ==== Design (CalculatorDesign.cpp) ====
  // The window every calculator is: 11355 by 7830 twips inside, white, a fixed border, centred, its
  // caption text 1020, the banner across the top with the header on it.
  void designCalculatorWindow(const char* designCaption);
  // The workpiece-material frame every window has: the "(choose)" bar under its title, standard over
  // material joined by the bracket `bracket` (0 to 2), group and hardness beside them with their help
  // icons.
  void designMaterialFrame(forms::Frame& frame, forms::Label& chooseBar,
                           forms::ControlArray<forms::Line>& bracket);

  // ==== Life, defaults, choice window, components (CalculatorForm.cpp) ====
  void LoadCalculator();
  void ActivateCalculator();
  bool SetHeaderFromMenu();
  void UnloadCalculator();

  virtual std::string HelpFile() const = 0;  // the program's help file while the window is loaded
  // The help icons beside the parameter rows, which LoadCalculator gives the info icon.
  virtual std::vector<forms::Image*> HelpIcons() = 0;
  // ---- Steps of the load, in their order ----
  // Right after oUtil: the components the window keeps for its life (CreateComponent; a missing one
  // ends the program with its identifier named).
  virtual void CreateOwnComponents() {}
  // After the help icons, before the lists are filled.
  virtual void BeforeLists() {}
  // The feed box that counts as the one entered last until the user enters one.
  virtual int32_t StartFeedInput() const { return 1; }
  // In host mode with a grade: a group list of exactly one group selects it.
  virtual bool SelectsLoneHostGroup() const { return false; }
  // The defaults of the first activation (after the host header): captions, example values, units.
  // They run once per loaded window, whatever activations follow.
  virtual void ApplyDefaults() = 0;
  // Empties the window's result labels.
  virtual void ClearResults() = 0;
  // Ctrl+F9 switched the unrounded tool tips off; most windows leave theirs until the next clearing.
  virtual void ClearHiddenValueTips() {}

  // The window's choice window: its name and its module reference (gfrmMainTr, gfrmMain2, gfrmMainDr).
  struct ChoiceMenuRef {
    std::string_view name;
    std::shared_ptr<forms::Form>& reference;
  };
  virtual ChoiceMenuRef OwnChoiceMenu() const = 0;
  // The choice window in its reference, created by name when the reference is empty.
  forms::Form& ChoiceMenu();
  void ReleaseChoiceMenu();
  // Back to it, modeless, with its Back disabled in host mode.
  void ShowChoiceMenu();
  // The header of a host-opened window from its hidden choice window: the choice window's token text
  // of iFormel; a code it has none for keeps sHeaderText.
  virtual void HeaderFromMenu(ChoiceWindow& menu);
  // The menu references that Exit releases: the holemaking choice menu, then the main window.
  virtual void ReleaseMenusOnExit();

  // A new component by its interface's identifier; 429 names it.
  template <class I>
  std::shared_ptr<I> CreateComponent() const {
    try {
      return automation::createTyped<I>(I::ProgId);
    } catch (const automation::AutomationError& e) {
      if (e.number() != automation::err::CannotCreateObject) throw;
      throw automation::AutomationError(e.number(), I::ProgId, e.description());
    }
  }
  // A class of Rennick or Orvalis cannot be created: the critical message, then the program ends.
  void ComponentMissing(int32_t number, std::string_view progId);
  // A 429 goes to ComponentMissing with the identifier it names, any other error to the error box.
  void ReportError(const std::exception& error);

  // The text a host wrote into the box (presetBox) since the window loaded; nullopt when none.
  std::optional<std::string> HostPreset(const forms::TextBox& box) const;
  // The area list and the host grade of the window's load: its lists keep them, whatever another
  // window or a later host call sets.
  const std::string& LoadedArea() const { return loadedArea_; }
  const std::string& LoadedGrade() const { return loadedGrade_; }

  // ==== Material and grade lists (CalculatorLists.cpp) ====
  // The two roads to a grade list.
  enum class ListPath { Group, Material };
  // The window's queries; they may read LoadedArea() and LoadedGrade().
  virtual ListQueries Queries() const = 0;
  void FillLists(const std::string& rememberedGroup, const std::string& rememberedStandard);
  void SelectStandard();
  void SelectGroup();
  void SelectMaterial();
  void SelectGrade();
  // The window's own steps inside the cascade, in the order they run:
  virtual void LoadExtraLists() {}    // after the lists of the load
  virtual void ResetGradeExtras() {}  // a standard or group choice
  // The grade list of the chosen group key: the grade query into rsGrade, one entry per row.
  virtual void ListGrades(int32_t qrgId);
  virtual void GradesListed(ListPath) {}  // after ListGrades, before results are cleared
  // After the grade step (the host grade selected, or the list opened to the user).
  virtual void AfterGradeStep(ListPath) {}
  virtual void ApplyHostPresets(int32_t) {}  // a host opened the window; the chosen group key
  // Last step of a grade choice: rsGrade stands on the chosen grade, Calculate is enabled and the
  // results are cleared; the window may calculate or switch Calculate off again.
  virtual void GradeChosen() {}
  bool HostGradeMode() const;  // a host opened the window with a grade
  // The report items that a calculation enables and every list choice disables.
  void DisableReportItems();
  void EnableReportItems();
  // A fresh query of the window's: the loaded area list and the named values bound.
  dao::Recordset OpenList(dao::QueryDef& query, const std::string& sql, const QueryValues& values) const;

  // ==== Input boxes (CalculatorBoxes.cpp) ====
  void WireBox(forms::TextBox& box, BoxHandlers handlers);
  void ChangeClearsResults();
  void ChangeAlwaysClearsResults();
  void SelectAllOnFocus(forms::TextBox& box);
  void SelectFeedBoxOnFocus(forms::TextBox& box, int feedCode);
  void ValidateNumberBox(forms::TextBox& box, bool& cancel);
  void LeaveRecalcFeed();
  void LeaveFeedBox(forms::TextBox& box);
  void LeaveFeedBoxOnly(forms::TextBox& box);
  // The three feed boxes in feed-code order (1, 2, 3) and their completion from the one entered last.
  virtual std::array<forms::TextBox*, 3> FeedBoxes() { return {nullptr, nullptr, nullptr}; }
  virtual void CalcFeedFields() {}
  // Before a calculation: when the feed box entered last (iFeedInput) holds a value above 0, the other
  // two are emptied, so that the component completes them from it; otherwise every box stays.
  void KeepFeedTypedLast();
  // A box's number: the exact value behind the text the window wrote, while the box still shows it;
  // else as the user typed it (decimal comma or point; empty or unreadable: 0).
  double ValueOf(const forms::TextBox& box) const;
  // The same for a result label (a range: its first value).
  double ResultValue(const forms::Label& label) const;
  // What a box or label shows, with the value(s) behind it.
  ShownValues::Shown ShownIn(const forms::Control& control, const std::string& text) const;
  // Writes a value rounded in `format` (or as `text`) and keeps the exact value behind the text.
  void ShowInBox(forms::TextBox& box, double value, units::NumberFormat format);
  void ShowInBox(forms::TextBox& box, const std::string& text, double value);
  void ShowResult(forms::Label& label, double value, units::NumberFormat format);
  void ShowResult(forms::Label& label, const std::string& text, double value);
  // A range "first - second", both in `format`.
  void ShowResultRange(forms::Label& label, double first, double second, units::NumberFormat format);
  // The hardness of txtHB as a whole number (either separator, halves to the even one): 13 for an
  // empty box or one that holds no number, 6 beyond 32 bits.
  int32_t HardnessValue() const;
  // The tool-life box's check: the number check, then whole minutes (halves to even) within
  // lTLifeMin..lTLifeMax, else the message and cancel; the text stays.
  void ValidateToolLife(forms::TextBox& toolLife, bool& cancel);
  // TLIFE of the chosen grade's row; Null counts as 0.
  double GradeToolLife() const;
  // A coefficient of the chosen grade's speed law ("VCA", "VCB", "VCC"): the wet one where the grade
  // has one, else the dry one; Null in both raises 94.
  double GradeCoefficient(const std::string& name) const;
  // A grade's tool life: the limits TLIFE / 3 and 3 x TLIFE (halves to even), then the box gets TLIFE,
  // or the tool life a host preset wrote when it lies within the new limits; with a tool life and no
  // host's tool life, the passes a host preset wrote stay (the tool-life box then stays empty).
  void ShowGradeToolLife(forms::TextBox& toolLife, forms::TextBox* passes, double tlife);
  int32_t lTLifeMin = 0;  // the tool-life range the tool-life box accepts, from the grade
  int32_t lTLifeMax = 0;

  // ==== The calculation frame (CalculatorCalculate.cpp) ====
  // Calculate: panel 1 emptied, the focused box checked, the window's checks, hourglass and
  // "Calculating...", lHB, the calculation, then the outcome's items; "Calculating..." removed and the
  // pointer normal on every path.
  void cmdCalc_Click();
  // The window's checks before a calculation; false after one refused (RefuseInput).
  virtual bool CheckCalculationInputs() { return true; }
  // A missing input: the message, the focus to the box concerned; false.
  bool RefuseInput(const std::string& message, forms::TextBox& box);
  // After the window's checks: what each box accepts (none by default). A box that is no number or
  // lies outside its limits is refused by name before any formula sees it: the message, the results
  // cleared, the focus to the box, its text as typed.
  virtual std::vector<inputs::InputRule> InputRules() { return {}; }
  bool CheckInputRules();
  // The window's rules and the hardness box's.
  std::vector<inputs::InputRule> JudgedRules();
  // A box whose text is no number, left: the message naming it, where the calculation reads it.
  void NameNumberRefused(const forms::TextBox& box);
  // A step that reads one box before any calculation: false, with the message naming the box, when its
  // rule refuses what it holds.
  bool BoxAccepted(const forms::TextBox& box);
  Outcome RunCalculation();
  // The window's steps on its component (ComponentCalculator.h).
  virtual Outcome Calculate() = 0;
  // Items of the window's own that a calculated outcome enables (the milling formula item).
  virtual void CalculatedItems() {}
  // A step after every outcome.
  virtual void AfterCalculation(Outcome) {}

  // ==== Commands: navigation, menus, help, pick lists, header, Ctrl+F9 (CalculatorCommands.cpp) ====
  void GoBack();
  void CloseToMenu();
  void PopUpClose();
  void ExitProgram();
  void PopUpExit();
  // The right button released over `source` (nullptr: the window) pops up mnuPopUp.
  void ShowPopUpMenu(int button, forms::Control* source);
  // Before the pop-up menu shows: the window's items for the control it opens over.
  virtual void PreparePopUpMenu(forms::Control* /*source*/) {}
  void ShowLanguageMenu();
  void SelectLanguage(std::string_view code);  // SelectLanguageENG ... SelectLanguageFIN
  void ShowHelpContents();
  void SearchHelp();
  void ShowAbout();
  void OpenPickList(int index);
  void ShowGroupPickList();
  void ShowHardnessPickList();
  void ShowHelpPicture(int index);
  void FitHeaderFont();
  void ToggleHiddenValues(int keyCode, int shift);
  // The right button released over the control opens the pop-up menu; each window names its own.
  void WirePopUpMenu(forms::Control& control);
  // The picture of the help icon imgHelp(index), relative to the picture folder; "" for none.
  virtual std::string HelpPicture(int /*index*/) const { return {}; }
  // After a language change: the window's texts that the localisation does not give.
  virtual void RefreshTexts();

  // ==== Units (CalculatorUnits.cpp) ====
  virtual void SetInch() = 0;
  virtual void SetMetric() = 0;
  void SwitchToInch();
  void SwitchToMetric();
  void SwitchUnits(bool toInch);
  // The window's boxes and shown results, rewritten in place into the other system.
  virtual void ConvertUnits(bool toInch) = 0;
  // The box's value converted, written in `format`; a switch back shows the text it showed before.
  // An empty box stays empty.
  void ConvertBox(forms::TextBox& box, units::Conversion convert, units::NumberFormat format);
  // The same for a box whose value was read (ShownIn) before other boxes' changes emptied it.
  void ConvertBox(forms::TextBox& box, const ShownValues::Shown& before, units::Conversion convert,
                  units::NumberFormat format);
  // The same for a result label, only while it shows a value; a range "a - b" converts each side.
  // The label's tool tip is emptied when `clearTip`.
  void ConvertResult(forms::Label& label, units::Conversion convert, units::NumberFormat format,
                     bool clearTip = true);
  // A shown text's number, read as a typed one (empty or unreadable: 0).
  double ValueOfText(std::string text) const;

  // ==== Print sheet (CalculatorPrintSheet.cpp) ====
  void PrintPreview();
  void PopUpPreview();
  void PrintReport();
  void PageSetup();
  virtual std::string PageSetupTitle() const { return "Page Setup"; }
  void FillPrintSheet(frmPrint& preview);
  // The window's rows of the sheet, written with the scheme's steps.
  virtual void LayOutPrintSheet(PrintSheet& sheet) = 0;
  // Date, title (the text id in capitals), header line and the host's products, in the rows given.
  void WriteSheetHead(PrintSheet& sheet, int16_t titleId, SheetHeadRows rows = {});
  // The same with a title of the window's own making.
  void WriteSheetHead(PrintSheet& sheet, const std::string& title, SheetHeadRows rows);
  // The material heading (`heading` in capitals), the standard, material and group or the group
  // alone, with the group's description (GroupDescription), and the hardness.
  void WriteSheetMaterial(PrintSheet& sheet, const forms::Label& heading,
                          const std::optional<std::string>& groupDescription);

  // ==== Rich-text report (CalculatorReport.cpp) ====
  void SaveReportAs();
  void WriteReportText(frmUtskr& report);
  // The run lists of the report, built when it is written (ReportText::StandardRuns by default).
  virtual std::vector<RunStyle> ReportRuns() const;
  virtual void WriteReportLines(ReportText& report) = 0;
  void WriteReportHead(ReportText& report, int16_t titleId);
  void WriteReportMaterial(ReportText& report, const forms::Label& heading,
                           const std::optional<std::string>& groupDescription);
  // The description of the chosen group (or of the chosen material's group) in the current language;
  // nullopt when the database has none, "" for an empty one.
  std::optional<std::string> GroupDescription() const;

  // ---- State of the window ----
  std::shared_ptr<Orvalis::IUtil> oUtil;
  dao::QueryDef qdQRG, qdMaterial, qdGrade;
  dao::Recordset rsQRG, rsMaterial, rsGrade;
  int32_t iFeedInput = 1;  // the feed box that gained the focus last: 1, 2 or 3

 private:
  // CalculatorDesign.cpp
  void designMenus();
  void designCommonControls();
  void wireCommonEvents();
  void wireCommands();
  // CalculatorForm.cpp
  void GiveInfoIcons();
  void ApplyDefaultsOnce();
  // CalculatorLists.cpp
  void ShowGroupHardness(const dao::Recordset& groupRow);
  void SelectHostGrade();

  bool defaultsApplied_ = false;
  std::string loadedArea_;
  std::string loadedGrade_;
  std::map<const forms::TextBox*, std::string> hostPresets_;
  ShownValues shownValues_;
};
