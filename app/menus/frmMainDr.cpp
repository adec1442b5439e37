// SPDX-License-Identifier: MIT
#include "app/menus/frmMainDr.h"

#include "app/core/HandOver.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/WindowRegistry.h"
#include "app/core/clsPropertys.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmImage.h"
#include "app/menus/MenuDesign.h"
#include "app/menus/MenuPictures.h"
#include "platform/forms/Application.h"

using namespace modQuorix;
using namespace menudesign;

namespace {

constexpr int ClientWidth = 9780;
constexpr int ClientHeight = 6840;
constexpr forms::Rect PictureSize{0, 0, 1050, 1005};
constexpr int OptionHeight = 255;
// The tools and their sub-headings, right of the tool pictures.
constexpr int ToolColumn = 1320;
constexpr int ToolWidth = 3480;

constexpr int ShortHole = 0;
constexpr int DeepHole = 1;
constexpr int Boring = 2;
constexpr int ExternalCoolant = 3;  // optDrilling(3): short-hole drills only

// What the tool frame shows for each tool type.
struct ToolType {
  int16_t title;                 // Label1(1)
  std::array<int16_t, 3> tools;  // optDrilling(0..2): captions and tags
  bool shortHole;                // optDrilling(3) and lblKestraV shown
  bool inserts;                  // Label4 and Label5 shown
  std::array<int, 3> pictures;   // Image5(0..2): positions in ImageList1
  std::array<bool, 4> helpIcons;
};
constexpr ToolType ToolTypes[] = {
    {1097, {1102, 1103, 1284}, true, false, {6, 7, 10}, {true, true, true, true}},
    {1097, {1107, 1109, 1111}, false, true, {1, 2, 3}, {true, false, true, true}},
    {1150, {1119, 1089, 1121}, false, false, {4, 9, 5}, {false, false, false, false}},
};

// The help pictures of imgHelp(0..3) by tool type; "" where the icon shows none.
struct HelpPictures {
  const char* shortHole;
  const char* deepHole;
};
constexpr HelpPictures Pictures[] = {
    {"Drilling\\shd_1a.gif", "Drilling\\dhd1_1.gif"},
    {"Drilling\\shd_1b.gif", ""},
    {"Drilling\\shd1_2.gif", "Drilling\\dhd1_2.gif"},
    {"Drilling\\shd1_3.gif", "Drilling\\dhd1_3.gif"},
};
constexpr const char* InchIndexableDrill = "Drilling\\shd1_3b.gif";

void designSubHeading(forms::Label& label, forms::Frame& frame, const char* caption, int top, bool visible) {
  label.setContainer(frame);
  label.setCaption(caption);
  label.setBackStyle(forms::BackStyle::Transparent);
  label.setFontBold(true);
  label.move(ToolColumn, top, ToolWidth + 60, 240);
  label.setVisible(visible);
}

void designPicture(forms::Image& image, forms::Frame& frame, int left, int top) {
  image.setContainer(frame);
  image.move(left, top, PictureSize.width, PictureSize.height);
  image.setStretch(true);
}

}  // namespace

frmMainDr::frmMainDr() : MenuWindow("frmMainDr", ClientWidth, ClientHeight) {
  setBackColor(forms::colors::White);
  Image1.setPicture(MenuPicture("frmMainDr_Image1.png"));
  Label3.setCaption("Holemaking");
  Label3.setTag("1149");
  for (int position = 1; position <= 10; ++position)
    imageList_[position - 1] = MenuPicture("frmMainDr_ImageList1_" + std::to_string(position) + ".png");
  designFrames();
  designToolTypes();
  designTools();
  designUnitsAndButtons();
  wireEvents();
}

const forms::Picture& frmMainDr::ToolPicture(int position) const {
  return imageList_.at(position - 1);
}

void frmMainDr::designFrames() {
  // The tool frame is wider than the tool type frame: its tools' names are the longer ones.
  designPanel(Frame1(0), {120, 1680, 4200, 3975});
  designPanel(Frame1(1), {4440, 1680, 5220, 3975});
  designPanel(Frame1(2), {120, 6000, 2655, 735});
  designBand(Label1(0), Frame1(0), "Choose tool", "1094");
  designBand(Label1(1), Frame1(1), "Choose drill", "");
  // The banner across the window; the decoration at its right end, beyond the calculators' header.
  Image1.move(0, 0, ClientWidth, 1200);
  for (int k = 0; k < 4; ++k) {
    Image3(k).move(ClientWidth - 1920 + k * 450, 330, 420, 420);
    Image3(k).setPicture(MenuPicture("frmMainDr_Image3_" + std::to_string(k) + ".png"));
  }
}

void frmMainDr::designToolTypes() {
  forms::Frame& frame = Frame1(0);
  const struct {
    const char* caption;
    const char* textId;
    int top;
  } types[] = {
      {"Short Hole drills", "1099", 600}, {"Deep Hole drills", "1100", 1800}, {"Boring tools", "1101", 3120}};
  for (int k = 0; k < 3; ++k) {
    designOption(optType(k), frame, types[k].caption, types[k].textId,
                 {1320, types[k].top, 2760, OptionHeight});
    designPicture(Image4(k), frame, 120, types[k].top - 240);
    Image4(k).setPicture(MenuPicture("frmMainDr_Image4_" + std::to_string(k) + ".png"));
  }
}

void frmMainDr::designTools() {
  forms::Frame& frame = Frame1(1);
  designOption(optDrilling(0), frame, "Kestra-V int cooling", "", {ToolColumn, 600, ToolWidth, OptionHeight});
  designOption(optDrilling(1), frame, "Kestra", "", {ToolColumn, 1920, ToolWidth, OptionHeight});
  designOption(optDrilling(2), frame, "Tamber-drill", "", {ToolColumn, 3120, ToolWidth, OptionHeight});
  designOption(optDrilling(3), frame, "Kestra-V external coolant", "1184",
               {ToolColumn, 1080, ToolWidth, OptionHeight});
  designSubHeading(lblKestraV, frame, "Solid carbide: Kestra-V drill", 360, true);
  lblKestraV.setTag("1206");
  designSubHeading(Label4, frame, "Indexable insert drill:", 1680, false);
  Label4.setTag("1235");
  designSubHeading(Label5, frame, "Indexable insert drill:", 2880, false);
  Label5.setTag("1235");
  const int pictureTops[] = {360, 1560, 2760};
  for (int k = 0; k < 3; ++k) designPicture(Image5(k), frame, 120, pictureTops[k]);
  const int iconTops[] = {600, 1200, 1920, 3120};
  for (int k = 0; k < 4; ++k) {
    imgHelp(k).setContainer(frame);
    imgHelp(k).move(ToolColumn + ToolWidth + 60, iconTops[k] + 8, 240, 240);
  }
  // The short-hole tools at design; the load selects the stored tool type.
  for (int k = 0; k < 3; ++k) Image5(k).setPicture(ToolPicture(ToolTypes[ShortHole].pictures[k]));
}

void frmMainDr::designUnitsAndButtons() {
  forms::Frame& units = Frame1(2);
  Label2(1).setContainer(units);
  Label2(1).setCaption("Metric/Inch ");
  Label2(1).setTag("1044");
  Label2(1).setBackStyle(forms::BackStyle::Transparent);
  Label2(1).move(120, UnitCaptionTop, 2400, 225);
  designOption(optMetric(0), units, "Metric", "1045", {120, 375, 1200, OptionHeight});
  designOption(optMetric(1), units, "Inch", "1046", {1440, 375, 1095, OptionHeight});
  cmdCalc.setCaption("Recommended drilling data");
  cmdCalc.setTag("1098");
  cmdCalc.setDefault(true);
  cmdCalc.move(3120, 6120, 3015, 495);
  cmdBack.move(ClientWidth - 1455, 6120, 1335, 495);
}

void frmMainDr::wireEvents() {
  optType.Click = [this](int index) { ShowToolTypeChoices(index); };
  imgHelp.Click = [this](int index) { ShowHelpPicture(index); };
  cmdCalc.Click = [this] { OpenHolemakingCalculator(); };
  Image4.Click = [this](int index) {
    optType(index).setValue(true);
    optType(index).setFocus();
  };
  Image5.Click = [this](int index) { PickToolImage(index); };
  auto popUp = [this](int button, int, double, double) { ShowPopUpMenu(button); };
  Frame1.MouseUp = [popUp](int, int button, int shift, double x, double y) { popUp(button, shift, x, y); };
}

// Image5(0) stands beside two tools and selects neither.
void frmMainDr::PickToolImage(int index) {
  if (index == 0) return;
  optDrilling(index).setValue(true);
  optDrilling(index).setFocus();
}

void frmMainDr::Register() {
  RegisterWindow("frmMainDr", [] { return forms::Application::current().create<frmMainDr>(); });
}

// ---- Settings ----

// The info icon is one file for the four icons: when it is missing the window says so once and opens
// without them, its choices restored all the same.
void frmMainDr::SetHelpIcons() {
  try {
    imgHelp.forEach([](forms::Image& icon) { SetInfoIcon(icon); });
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

// The tool type first, so that its tools are in place when the stored tool is selected; a stored tool
// that the type hides (the external-coolant drill of a deep-hole or boring type) gives way to tool 0,
// as the type handler does. A value the window never writes selects nothing.
void frmMainDr::RestoreChoices() {
  const int type = ReadIndex("DrType");
  if (type >= 0 && type <= Boring) optType(type).setValue(true);
  int tool = ReadIndex("Drill");
  if (tool == ExternalCoolant && type != ShortHole) tool = 0;
  if (tool >= 0 && tool <= ExternalCoolant) optDrilling(tool).setValue(true);
}

void frmMainDr::SaveChoices() {
  if (std::optional<int> type = SelectedType()) WriteIndex("DrType", *type);
  if (std::optional<int> tool = SelectedTool()) WriteIndex("Drill", *tool);
}

void frmMainDr::LoadHostStep() {
  if (gbFromHost) cmdBack.setEnabled(false);
}

void frmMainDr::RefreshAfterLanguage() {
  ShowToolTypeChoices(SelectedType().value_or(Boring));
}

std::optional<int> frmMainDr::SelectedType() const {
  for (int k = 0; k <= Boring; ++k)
    if (optType(k).value()) return k;
  return std::nullopt;
}

std::optional<int> frmMainDr::SelectedTool() const {
  for (int k = 0; k <= ExternalCoolant; ++k)
    if (optDrilling(k).value()) return k;
  return std::nullopt;
}

// ---- The tool frame ----

void frmMainDr::ShowToolTypeChoices(int index) {
  const ToolType& type = ToolTypes[index];
  Label1(1).setCaption(GetText(type.title));
  for (int k = 0; k < 3; ++k) {
    optDrilling(k).setCaption(GetText(type.tools[k]));
    optDrilling(k).setTag(std::to_string(type.tools[k]));
    optDrilling(k).setVisible(true);
    Image5(k).setPicture(ToolPicture(type.pictures[k]));
  }
  optDrilling(ExternalCoolant).setVisible(type.shortHole);
  if (!type.shortHole && optDrilling(ExternalCoolant).value()) optDrilling(0).setValue(true);
  lblKestraV.setVisible(type.shortHole);
  Label4.setVisible(type.inserts);
  Label5.setVisible(type.inserts);
  for (int k = 0; k < 4; ++k) imgHelp(k).setVisible(type.helpIcons[k]);
}

void frmMainDr::ShowHelpPicture(int index) {
  const std::optional<int> type = SelectedType();
  if (!type || *type == Boring || index < 0 || index > 3) return;
  const HelpPictures& row = Pictures[index];
  std::string picture = *type == ShortHole ? row.shortHole : row.deepHole;
  if (*type == ShortHole && index == 3 && !optMetric(0).value()) picture = InchIndexableDrill;
  if (picture.empty()) return;
  try {
    ShowPicture(this, picture);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

// ---- The hand-over to a calculator ----

frmMainDr::Header frmMainDr::HeaderOf(int type, int tool) const {
  Header header{optType(type).caption(), "\u00A4" + optType(type).tag()};
  const forms::Label* subHeading = tool == 1 ? &Label4 : tool == 2 ? &Label5 : &lblKestraV;
  // The external-coolant drill stands under its sub-heading always, the others only while it shows.
  if (tool == ExternalCoolant || subHeading->visible()) {
    header.caption += " " + subHeading->caption();
    header.tokens += " \u00A4" + subHeading->tag();
  }
  header.caption += " " + optDrilling(tool).caption();
  header.tokens += " \u00A4" + optDrilling(tool).tag();
  return header;
}

std::optional<std::string> frmMainDr::HeaderTokens(int32_t iFormel) {
  const std::optional<HolemakingCode> code = HolemakingCodeOf(iFormel);
  if (!code) return std::nullopt;
  const int type = iFormel / 10 - 1;
  optType(type).setValue(true);
  return HeaderOf(type, iFormel % 10 - 1).tokens;
}

std::vector<DesignKind> frmMainDr::Kinds() const {
  return {{"short-hole drills", 0}, {"deep-hole drills", 1}, {"boring tools", 2}};
}

void frmMainDr::ChooseKind(const DesignKind& kind) {
  optType(kind.code).setValue(true);
}

void frmMainDr::OpenHolemakingCalculator() {
  const std::optional<int> type = SelectedType();
  const std::optional<int> tool = SelectedTool();
  if (!type || !tool) return;  // no application code: there is no calculator to open
  const std::optional<HolemakingCode> code = HolemakingCodeOf(10 * (*type + 1) + *tool + 1);
  if (!code) return;
  // Everything this window gives is read before the calculator shows: in host mode its first
  // activation unloads this window to read the header tokens again.
  const Header header = HeaderOf(*type, *tool);
  const bool inch = optMetric(1).value();

  std::shared_ptr<forms::Form> created;
  try {
    gsArea = code->area;
    created = CreateWindow(HolemakingWindowName(code->window));
    HolemakingWindowReference(code->window) = created;
    CalculatorHandOver& calculator = HandOverOf(*created);
    created->load();
    HandOver(calculator, *code, header, inch);
    created->show(forms::ShowMode::Modeless);
    if (gbFromHost) WriteHostPresets(calculator, code->window);
    gbBackToMenu = false;
    gbQuitOnUnload = false;
    unload();
  } catch (const std::exception& error) {
    // The calculator goes again; this window stays the active one, with its flags re-armed.
    UnloadAfterFailedHandOver(created);
    if (isLoaded()) ActivateMenu();
    ShowError(error);
  }
}

void frmMainDr::HandOver(CalculatorHandOver& calculator, const HolemakingCode& code, const Header& header,
                         bool inch) {
  calculator.bannerImage().setPicture(Image1.picture());
  calculator.setInch(inch);
  calculator.setFormel(code.iFormel);
  calculator.headerLabel().setCaption(header.caption);
  calculator.setHeaderText(header.tokens);
}

// A host start: the host's product names in the title and its values (from the bag gProps) in the
// boxes; a drilling calculator with a diameter, a group and a grade then calculates once. Without a bag
// (a main window opened after a host's direct call) there are no values to write.
void frmMainDr::WriteHostPresets(CalculatorHandOver& calculator, HolemakingWindow window) {
  calculator.setClear(false);
  forms::Form& form = calculator.window();
  std::string title = form.caption() + "  " + gsProduct1;
  if (!gsProduct2.empty()) title += ", " + gsProduct2;
  form.setCaption(title);
  if (gProps) WriteHolemakingPresets(calculator, window, HolemakingHostValuesOf(*gProps));
  calculator.setClear(true);
  if (window == HolemakingWindow::Drilling) StartDrillingFromHost(calculator);
}
