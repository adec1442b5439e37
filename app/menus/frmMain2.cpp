// SPDX-License-Identifier: MIT
#include "app/menus/frmMain2.h"

#include "app/core/HandOver.h"
#include "app/core/MillingHandOver.h"
#include "app/core/SharedHelpers.h"
#include "app/core/WindowRegistry.h"
#include "app/core/clsPropertys.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmImage.h"
#include "app/menus/MenuDesign.h"
#include "app/menus/MenuPictures.h"
#include "platform/forms/Application.h"
#include "platform/forms/TextBox.h"

using namespace modQuorix;
using namespace menudesign;

namespace {

constexpr int ClientWidth = 9000;  // the banner's width
constexpr int PanelWidth = 4230;
constexpr int ClientHeight = 6840;
constexpr const char* MillingArea = "'ZQ'";

void designHelpIcon(forms::Image& icon, forms::Frame& frame, int top) {
  icon.setContainer(frame);
  icon.setStretch(true);
  icon.move(PanelWidth - 330, top, 210, 225);
}

// The index of the first selected option of the three, or -1.
int firstSelected(const forms::ControlArray<forms::OptionButton>& options) {
  for (int i = 0; i <= 2; ++i)
    if (options(i).value()) return i;
  return -1;
}

}  // namespace

frmMain2::frmMain2() : MenuWindow("frmMain2", ClientWidth, ClientHeight) {
  setBackColor(forms::colors::White);
  Image1.setPicture(MenuPicture("frmMain2_Image1.png"));
  Label3.setCaption("Milling");
  Label3.setTag("1018");
  designTypes();
  designInserts();
  designButtons();
  wireEvents();
}

void frmMain2::designTypes() {
  forms::Frame& panel = Frame2(0);
  designPanel(panel, {240, 1800, PanelWidth, 3735});
  designBand(Label1(0), panel, "Choose type of milling", "1050", PanelWidth - 15);
  const struct {
    const char* caption;
    const char* textId;
    int top;
  } types[] = {{"General milling", "1022", 600},
               {"Circular interpolation -  internal", "1023", 1680},
               {"Circular interpolation - external", "1024", 2880}};
  for (int i = 0; i <= 2; ++i) {
    designOption(optMilling(i), panel, types[i].caption, types[i].textId,
                 {1230, types[i].top, PanelWidth - 60 - 1230, 495});
    designPicture(Image4(i), panel, "frmMain2_Image4_" + std::to_string(i) + ".png", 120,
                  240 + 1080 * i + 120 * (i / 2));
  }
  optMilling(0).setValue(true);
}

void frmMain2::designInserts() {
  forms::Frame& panel = Frame2(1);
  designPanel(panel, {PanelWidth + 345, 1800, PanelWidth, 3735});
  designBand(Label1(1), panel, "Choose type of insert", "1059", PanelWidth - 15);
  const struct {
    const char* caption;
    const char* textId;
    int top;
  } inserts[] = {{"Straight insert", "1025", 480},
                 {"Round insert", "1027", 1560},
                 {"Ballnose milling cutter", "1049", 2760}};
  for (int i = 0; i <= 2; ++i) {
    designOption(optInsert(i), panel, inserts[i].caption, inserts[i].textId,
                 {1260, inserts[i].top, PanelWidth - 60 - 1260, 495});
    designPicture(Image4(3 + i), panel, "frmMain2_Image4_" + std::to_string(3 + i) + ".png", 120,
                  inserts[i].top - 240);
  }
  // The option texts end before the help icons beside the two insert kinds that have a picture.
  optInsert(0).setWidth(PanelWidth - 330 - 45 - 1260);
  optInsert(1).setWidth(PanelWidth - 330 - 45 - 1260);
  optInsert(0).setValue(true);
  designHelpIcon(imgHelpStraight, panel, 600);
  designHelpIcon(imgHelpRound, panel, 1680);
  // Four small insert shapes between the banner and the panels.
  for (int i = 0; i <= 3; ++i) {
    Image3(i).move(6870 + 480 * i, 1335, 375, 375);
    Image3(i).setPicture(MenuPicture("frmMain2_Image3_" + std::to_string(i) + ".png"));
  }
}

void frmMain2::designButtons() {
  forms::Frame& units = Frame1(2);
  designPanel(units, {240, 6120, 2655, 615});
  Label2.setContainer(units);
  Label2.setCaption("Metric/Inch ");
  Label2.setTag("1044");
  Label2.setBackStyle(forms::BackStyle::Transparent);
  // The caption stands under the frame's top border, accents and all; the options below it end above
  // the bottom border.
  Label2.move(120, UnitCaptionTop, 2400, 225);
  for (int i = 0; i <= 1; ++i) {
    optMetric(i).setContainer(units);
    optMetric(i).setBackColor(PanelColor);
  }
  optMetric(0).move(120, 330, 1200, 255);
  optMetric(1).move(1440, 330, 1095, 255);
  cmdCalc.setCaption("Recommended milling data");
  cmdCalc.setTag("1085");
  cmdCalc.setDefault(true);
  cmdCalc.move(3120, 6240, 2775, 495);
  cmdBack.move(7350, 6240, 1455, 495);
}

void frmMain2::wireEvents() {
  cmdCalc.Click = [this] { OpenMillingCalculator(); };
  Image4.Click = [this](int index) { PickOptionImage(index); };
  imgHelpStraight.Click = [this] { ShowHelpPicture("Milling\\straight.gif"); };
  imgHelpRound.Click = [this] { ShowHelpPicture("Milling\\round.gif"); };
  auto popUp = [this](int button, int, double, double) { ShowPopUpMenu(button); };
  Frame1.MouseUp = [popUp](int, int button, int shift, double x, double y) { popUp(button, shift, x, y); };
  Frame2.MouseUp = [popUp](int, int button, int shift, double x, double y) { popUp(button, shift, x, y); };
}

void frmMain2::Register() {
  RegisterWindow("frmMain2", [] { return forms::Application::current().create<frmMain2>(); });
}

// Pictures 0 to 2 stand beside the milling types, 3 to 5 beside the insert types.
void frmMain2::PickOptionImage(int index) {
  forms::OptionButton& option = index < 3 ? optMilling(index) : optInsert(index - 3);
  option.setValue(true);
  option.setFocus();
}

// A picture missing from the picture folder is reported; the window stays as it is.
void frmMain2::ShowHelpPicture(const char* picture) {
  try {
    ShowPicture(this, picture);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void frmMain2::disableClose() {
  cmdBack.setEnabled(false);
  mnuPopUpClose.setEnabled(false);
  mnuClose.setEnabled(false);
}

// ---- Settings ----

// A missing info icon is reported once and the window goes on without its help icons, so that the
// stored choices are still restored.
void frmMain2::SetHelpIcons() {
  try {
    SetInfoIcon(imgHelpRound);
    SetInfoIcon(imgHelpStraight);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void frmMain2::RestoreChoices() {
  optMilling(ReadIndex("Milling")).setValue(true);
  optInsert(ReadIndex("Insert")).setValue(true);
}

void frmMain2::SaveChoices() {
  if (int milling = firstSelected(optMilling); milling >= 0) WriteIndex("Milling", milling);
  if (int insert = firstSelected(optInsert); insert >= 0) WriteIndex("Insert", insert);
}

// ---- The hand-over to the calculator ----

std::optional<std::string> frmMain2::HeaderTokens(int32_t iFormel) {
  int type = -1;
  if (iFormel >= 11 && iFormel <= 19)
    type = 0;
  else if (iFormel >= 21 && iFormel <= 29)
    type = 1;
  else if (iFormel >= 31 && iFormel <= 39)
    type = 2;
  if (type < 0) return std::nullopt;
  std::string tokens = "\u00A4" + optMilling(type).tag();
  if (const int insert = iFormel % 10; insert >= 1 && insert <= 3)
    tokens += " \u00A4" + optInsert(insert - 1).tag();
  return tokens;
}

void frmMain2::OpenMillingCalculator() {
  std::shared_ptr<forms::Form> created;
  try {
    const int type = firstSelected(optMilling);
    const int insert = firstSelected(optInsert);
    int32_t code = 0;
    std::string caption, tokens;
    if (type >= 0) {
      code = 10 * (type + 1);
      caption = optMilling(type).caption();
      tokens = "\u00A4" + optMilling(type).tag();
    }
    if (insert >= 0) {
      code += insert + 1;
      caption += " " + optInsert(insert).caption();
      tokens += " \u00A4" + optInsert(insert).tag();
    }
    const bool inch = optMetric(1).value();
    const forms::Picture banner = Image1.picture();

    gsArea = MillingArea;
    created = CreateWindow("frmMilling");
    fMilling = created;
    CalculatorHandOver& calculator = HandOverOf(*created);
    created->load();
    calculator.bannerImage().setPicture(banner);
    calculator.setInch(inch);
    calculator.setFormel(code);
    calculator.headerLabel().setCaption(caption);
    calculator.setHeaderText(tokens);
    // In a host start the calculator's first activation loads this very window hidden for its header
    // and unloads it: from here on nothing of this window is read.
    created->show(forms::ShowMode::Modeless);
    if (gbFromHost) WriteHostValues(calculator, code);
    gbBackToMenu = false;
    gbQuitOnUnload = false;
    if (isLoaded()) unload();
  } catch (const std::exception& error) {
    // The calculator goes again; this window stays the active one, with its flags re-armed.
    UnloadAfterFailedHandOver(created);
    if (isLoaded()) ActivateMenu();
    ShowError(error);
  }
}

// The host's product names in the title and its values from the bag in the boxes. ae or Dm goes in
// before aei or Dw, whose box any change of ae or Dm empties. The hidden diameter box of a ball-nose
// cutter keeps its 0: the calculation adds it to the ball's diameter.
void frmMain2::WriteHostValues(CalculatorHandOver& calculator, int32_t iFormel) {
  calculator.setClear(false);
  struct ClearAgain {
    CalculatorHandOver& calculator;
    ~ClearAgain() { calculator.setClear(true); }
  } clearAgain{calculator};
  forms::Form& window = calculator.window();
  std::string title = window.caption() + "  " + gsProduct1;
  if (!gsProduct2.empty()) title += ", " + gsProduct2;
  window.setCaption(title);
  if (!gProps) return;  // a host start without a bag has no values to write
  const clsPropertys& bag = *gProps;
  MillingHandOver& family = FamilyPart<MillingHandOver>(calculator, "milling");
  auto first = [&](MillingBox box, std::initializer_list<double> values) {
    return WriteFirstHostValue(calculator, family.inputBox(box), values);
  };
  auto orEmpty = [&](MillingBox box, std::initializer_list<double> values) {
    if (!first(box, values)) ClearHostBox(calculator, &family.inputBox(box));
  };
  if (!first(MillingBox::fz, {bag.fz}) && !first(MillingBox::hex, {bag.hex}) &&
      !first(MillingBox::hm, {bag.hm}))
    ClearHostBox(calculator, &family.inputBox(MillingBox::hex));
  if (iFormel % 10 != 3) orEmpty(MillingBox::d, {bag.Dc});
  orEmpty(MillingBox::KriCD3, {bag.KappaR, bag.D3, bag.iC});
  orEmpty(MillingBox::z, {bag.zc});
  orEmpty(MillingBox::ap, {bag.ap});
  orEmpty(MillingBox::aeDm, {bag.ae, bag.Dm});
  orEmpty(MillingBox::aeiDw, {bag.aei, bag.Dw});
}
