// SPDX-License-Identifier: MIT
#include "app/menus/frmMainTr.h"

#include "app/core/HandOver.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/TurningHandOver.h"
#include "app/core/WindowRegistry.h"
#include "app/core/clsPropertys.h"
#include "app/core/modQuorix.h"
#include "app/menus/MenuDesign.h"
#include "app/menus/MenuPictures.h"
#include "app/menus/TurningAreaRanges.h"
#include "platform/automation/AutomationError.h"
#include "platform/automation/Variant.h"
#include "platform/forms/Application.h"
#include "platform/forms/Captions.h"
#include "platform/forms/Services.h"
#include "platform/forms/TextBox.h"

using namespace modQuorix;
using namespace menudesign;

namespace {

constexpr int ClientWidth = 9000;  // the banner's width
constexpr int ClientHeight = 6840;
// The two panels side by side. The right-hand one is wider than the left so that an inch range and
// its typical value stand on one line beside the longest area name.
constexpr forms::Rect KindsPanel{240, 1680, 4005, 4095};
constexpr forms::Rect ChoicePanel{4335, 1680, 4440, 4095};
// The columns of the feed and depth ranges in the right-hand panel, in a smaller font.
constexpr int AreaWidth = 1860;
constexpr int FeedColumn = 1995;
constexpr int DepthColumn = 3225;
constexpr int RangeWidth = 1185;
constexpr double RangeFontSize = 7.5;

// "TrType": the stored kind of work.
constexpr int KindShapes = 0;
constexpr int KindRound = 1;
constexpr int KindPartGroove = 2;
constexpr int KindThreading = 4;

}  // namespace

frmMainTr::frmMainTr() : MenuWindow("frmMainTr", ClientWidth, ClientHeight) {
  setBackColor(forms::colors::White);
  Image1.setPicture(MenuPicture("frmMainTr_Image1.png"));
  Label3.setCaption("Turning");
  Label3.setTag("1020");
  designKinds();
  designAreas();
  designApplications();
  designThreads();
  designButtons();
  wireEvents();
}

void frmMainTr::designKinds() {
  forms::Frame& panel = Frame2(0);
  designPanel(panel, KindsPanel, true);
  designBand(Label1, panel, "Choose type of turning", "1135");
  designPicture(Image4(0), panel, "frmMainTr_Image4_0.png", 120, 420);
  designPicture(Image4(1), panel, "frmMainTr_Image4_1.png", 120, 1920);
  designPicture(Image4(2), panel, "frmMainTr_Image4_2.png", 120, 3000);
  Label5.setContainer(panel);
  Label5.setCaption("General turning inset shapes:");
  Label5.setTag("1067");
  Label5.setBackStyle(forms::BackStyle::Transparent);
  Label5.setWordWrap(true);  // two lines in languages with a long text
  Label5.move(1320, 405, 2625, 420);
  designOption(optGT(0), panel, "C, D, S, T, V, W", "", {1440, 840, 2505, 255});
  const char* shapes[] = {"frmMainTr_Image3_0.png", "frmMainTr_Image3_1.png", "frmMainTr_Image3_2.png",
                          "frmMainTr_Image3_3.png"};
  for (int i = 0; i < 4; ++i) {
    Image3(i).setContainer(panel);
    Image3(i).move(1680 + i * 420, 1125, 375, 375);
    Image3(i).setPicture(MenuPicture(shapes[i]));
  }
  designOption(optGT(1), panel, "Round inserts", "1133", {1440, 1560, 2505, 255});
  designOption(optPG1, panel, "Parting && Grooving", "1072", {1320, 2295, 2625, 255});
  designOption(optThreading, panel, "Threading", "1077", {1320, 3375, 2625, 255});
}

void frmMainTr::designAreas() {
  forms::Frame& panel = Frame2(1);
  designPanel(panel, ChoicePanel, false);
  designBand(Label11, panel, "Choose type of area", "1140");
  for (forms::Label* heading : {&Label9, &Label10}) {
    heading->setContainer(panel);
    heading->setBackStyle(forms::BackStyle::Transparent);
    heading->setFontBold(true);
    heading->setWordWrap(true);
    heading->setFontSize(RangeFontSize);
  }
  Label9.setCaption("Feed");
  Label9.move(FeedColumn, 420, RangeWidth, 450);
  Label10.setCaption("ap");
  Label10.move(DepthColumn, 420, RangeWidth, 450);
  const char* areas[] = {"Extreme finishing", "Finishing", "Medium machining",
                         "Light roughing",    "Roughing",  "Heavy roughing"};
  const TurningAreaRanges& ranges = turningAreaRanges(false, false);
  for (int k = 0; k < 6; ++k) {
    const int top = 960 + k * 510;
    designOption(optArea(k), panel, areas[k], std::to_string(1141 + k).c_str(), {120, top, AreaWidth, 255});
    for (int column = 0; column < 2; ++column) {
      forms::Label& range = Label8(k + 6 * column);
      range.setContainer(panel);
      range.setBackStyle(forms::BackStyle::Transparent);
      range.setFontSize(RangeFontSize);
      range.setCaption(std::string(column == 0 ? ranges.feed[k] : ranges.depth[k]));
      range.move(column == 0 ? FeedColumn : DepthColumn, top + 30, RangeWidth, 225);
    }
  }
}

void frmMainTr::designApplications() {
  forms::Frame& panel = Frame2(2);
  designPanel(panel, ChoicePanel, false);
  designBand(Label13, panel, "Choose type of application", "1216");
  designPicture(Image5(0), panel, "frmMainTr_Image5_0.png", 120, 480);
  designPicture(Image5(1), panel, "frmMainTr_Image5_1.png", 120, 1800);
  designOption(optPG(0), panel, "Parting, Grooving", "1163", {1320, 840, 2775, 255});
  designOption(optPG(1), panel, "Turning, Profiling", "1164", {1320, 2160, 2775, 255});
}

// The profile grid over the pitch row and the two directions.
void frmMainTr::designThreads() {
  forms::Frame& panel = Frame2(3);
  designPanel(panel, ChoicePanel, false);
  designBand(Label6, panel, "Choose thread type", "1217");
  fgType.setContainer(panel);
  fgType.move(120, 420, 4215, 2775);
  fgType.setCols(2);
  fgType.setRows(1);
  fgType.setFixedRows(1);
  fgType.setFixedCols(0);
  fgType.setColWidth(0, 2000);
  fgType.setColWidth(1, 1300);
  Label7.setContainer(panel);
  Label7.setCaption("Pitch:");
  Label7.setTag("1220");
  Label7.setBackStyle(forms::BackStyle::Transparent);
  Label7.move(120, 3345, 1095, 255);
  cboPitch.setContainer(panel);
  cboPitch.setStyle(forms::ComboStyle::DropDownList);
  cboPitch.setEnabled(false);
  cboPitch.move(1260, 3300, 1215, 315);
  Label12.setContainer(panel);
  Label12.setBackStyle(forms::BackStyle::Transparent);
  Label12.move(2580, 3345, 1755, 255);
  designOption(optIntExt(0), panel, "External", "1222", {120, 3735, 2040, 255});
  designOption(optIntExt(1), panel, "Internal", "1221", {2280, 3735, 2040, 255});
  optIntExt(0).setEnabled(false);
  optIntExt(1).setEnabled(false);
}

void frmMainTr::designButtons() {
  forms::Frame& units = Frame1(1);
  designPanel(units, {240, 5940, 2655, 735}, true);
  Label2.setContainer(units);
  Label2.setCaption("Metric/Inch ");
  Label2.setTag("1044");
  Label2.setBackStyle(forms::BackStyle::Transparent);
  Label2.move(120, UnitCaptionTop, 2400, 225);
  designOption(optMetric(0), units, "Metric", "1045", {120, 375, 1200, 255});
  designOption(optMetric(1), units, "Inch", "1046", {1440, 375, 1095, 255});
  cmdFormelC.setCaption("Recommended turning data");
  cmdFormelC.setTag("1132");
  cmdFormelC.setDefault(true);
  // Between the unit frame and Back, wide enough for "Dados de torneamento recomendados".
  cmdFormelC.move(3600, 6060, 3015, 495);
  cmdBack.move(7320, 6060, 1455, 495);
}

void frmMainTr::wireEvents() {
  optGT.Click = [this](int index) { ShowTurningAreas(index); };
  optPG1.Click = [this] { ShowApplications(); };
  optThreading.Click = [this] { LoadThreadProfiles(); };
  fgType.Click = [this] { LoadThreadPitches(); };
  cboPitch.Click = [this] { LoadThreadDirections(); };
  optMetric.Click = [this](int index) { SetTurningUnitLabels(index); };
  cmdFormelC.Click = [this] { OpenTurningCalculator(); };
  Image4.Click = [this](int index) { PickOptionImage4(index); };
  Image5.Click = [this](int index) {
    optPG(index).setValue(true);
    optPG(index).setFocus();
  };
  auto popUp = [this](int button, int, double, double) { ShowPopUpMenu(button); };
  Frame1.MouseUp = [popUp](int, int button, int shift, double x, double y) { popUp(button, shift, x, y); };
  Label2.MouseUp = popUp;
}

// Only the parting and grooving picture selects its option; the other two are decoration.
void frmMainTr::PickOptionImage4(int index) {
  if (index != 1) return;
  optPG1.setValue(true);
  optPG1.setFocus();
}

// ---- Settings ----

void frmMainTr::RestoreChoices() {
  switch (ReadIndex("TrType")) {
    case KindShapes:
      optGT(0).setValue(true);
      break;
    case KindRound:
      optGT(1).setValue(true);
      break;
    case KindPartGroove:
      optPG1.setValue(true);
      break;
    case KindThreading:
      optThreading.setValue(true);
      break;
    default:
      break;  // the window never writes another value: no kind of work is selected
  }
  optArea(ReadIndex("Area")).setValue(true);
  KeepAreaShown();
  optPG(ReadIndex("TurnApp")).setValue(true);
}

void frmMainTr::SaveChoices() {
  if (optGT(0).value())
    WriteIndex("TrType", KindShapes);
  else if (optGT(1).value())
    WriteIndex("TrType", KindRound);
  else if (optPG1.value())
    WriteIndex("TrType", KindPartGroove);
  else if (optThreading.value())
    WriteIndex("TrType", KindThreading);
  if (int area = SelectedArea(); area > 0) WriteIndex("Area", area - 1);
  if (optPG1.value()) {
    if (optPG(0).value())
      WriteIndex("TurnApp", 0);
    else if (optPG(1).value())
      WriteIndex("TurnApp", 1);
  }
}

// The area number: 1 for optArea(0) up to 6 for optArea(5), the first selected; 0 for none.
int frmMainTr::SelectedArea() const {
  for (int k = 0; k < 6; ++k)
    if (optArea(k).value()) return k + 1;
  return 0;
}

// ---- The right-hand panel ----

// Frame2(1), (2) or (3), shown at the place of Frame2(1); the others hidden.
void frmMainTr::ShowChoiceFrame(int index) {
  for (int k = 1; k <= 3; ++k)
    if (k != index) Frame2(k).setVisible(false);
  if (index != 1) {
    Frame2(index).setTop(Frame2(1).top());
    Frame2(index).setLeft(Frame2(1).left());
  }
  Frame2(index).setVisible(true);
}

void frmMainTr::ShowTurningAreas(int index) {
  cmdFormelC.setEnabled(true);
  ShowChoiceFrame(1);
  const bool roundInserts = index == 1;
  SetAreaRanges(!optMetric(0).value(), roundInserts);
  // The sixth area exists for inserts C, D, S, T, V, W only.
  optArea(5).setVisible(!roundInserts);
  Label8(5).setVisible(!roundInserts);
  Label8(11).setVisible(!roundInserts);
  KeepAreaShown();
}

// A hidden area that stayed chosen would show no area as chosen and hand over a code of none: the
// choice moves to the last area shown.
void frmMainTr::KeepAreaShown() {
  if (!optArea(5).visible() && optArea(5).value()) optArea(4).setValue(true);
}

void frmMainTr::ShowApplications() {
  cmdFormelC.setEnabled(true);
  ShowChoiceFrame(2);
}

void frmMainTr::SetTurningUnitLabels(int index) {
  const bool inch = index != 0;
  const std::string length = inch ? GetText(1046) : "mm";
  Label9.setCaption(HeadingWithUnit(Label9, GetText(1179), "(" + length + "/" + GetText(1263) + ")"));
  Label10.setCaption(GetText(1180) + "(" + length + ")");
  SetAreaRanges(inch, !optGT(0).value());
}

void frmMainTr::SetAreaRanges(bool inch, bool roundInserts) {
  const TurningAreaRanges& ranges = turningAreaRanges(inch, roundInserts);
  for (int k = 0; k < ranges.areas; ++k) {
    Label8(k).setCaption(std::string(ranges.feed[k]));
    Label8(k + 6).setCaption(std::string(ranges.depth[k]));
  }
}

// The heading and its unit on one line where the label is wide enough, else the unit on a line of its
// own: the heading wraps before its unit, never inside it ("(mm/" above "U)").
std::string frmMainTr::HeadingWithUnit(const forms::Label& label, const std::string& heading,
                                       const std::string& unit) const {
  const std::string oneLine = heading + unit;
  if (app().services().textExtent(label.font(), oneLine).width <= label.width()) return oneLine;
  const size_t end = heading.find_last_not_of(' ');
  return heading.substr(0, end == std::string::npos ? 0 : end + 1) + "\n" + unit;
}

void frmMainTr::RefreshAfterLanguage() {
  if (optThreading.value()) LoadThreadProfiles();
  SetTurningUnitLabels(optMetric(0).value() ? 0 : 1);
}

// ---- The hand-over to a calculator ----

namespace {

// Every CR LF pair, from the left, becomes ", ".
std::string LineBreaksToCommas(std::string text) {
  for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, ", ");
  return text;
}

// The calculator and the area list of each kind of work.
struct KindOfWork {
  const char* window;
  const char* area;
  int32_t code;  // the base code; the general turning kinds add the machining area
};

KindOfWork kindOfWork(frmMainTr::Kind kind) {
  switch (kind) {
    case frmMainTr::Kind::Shapes:
      return {"frmTurning", "'VN', 'VH'", 10};
    case frmMainTr::Kind::Round:
      return {"frmTurning", "'VN', 'VH'", 20};
    case frmMainTr::Kind::PartingGrooving:
      return {"frmPartGroov", "'VG'", 30};
    case frmMainTr::Kind::Profiling:
      return {"frmTurning", "'VG'", 40};
    case frmMainTr::Kind::Threading:
      break;
  }
  return {"frmThreading", "'VX'", 50};
}

}  // namespace

void frmMainTr::Register() {
  RegisterWindow("frmMainTr", [] { return forms::Application::current().create<frmMainTr>(); });
}

std::optional<frmMainTr::Kind> frmMainTr::SelectedKind() const {
  if (optGT(0).value()) return Kind::Shapes;
  if (optGT(1).value()) return Kind::Round;
  if (optPG1.value()) return optPG(0).value() ? Kind::PartingGrooving : Kind::Profiling;
  if (optThreading.value()) return Kind::Threading;
  return std::nullopt;
}

// The caption line from the captions on screen and the header token text from the text ids in the
// option tags. The area is in neither.
std::optional<frmMainTr::Header> frmMainTr::HeaderOf(Kind kind) const {
  auto joined = [](const forms::Control& first, const std::string& firstTag,
                   const forms::OptionButton& second, bool secondByTag) {
    return Header{forms::captionOf(first) + "  " + second.caption(),
                  "\u00A4" + firstTag + "  " + (secondByTag ? "\u00A4" + second.tag() : second.caption())};
  };
  switch (kind) {
    case Kind::Shapes:
      return joined(Label5, Label5.tag(), optGT(0), false);
    case Kind::Round:
      return joined(Label5, Label5.tag(), optGT(1), true);
    case Kind::PartingGrooving:
      return joined(optPG1, optPG1.tag(), optPG(0), true);
    case Kind::Profiling:
      return joined(optPG1, optPG1.tag(), optPG(1), true);
    case Kind::Threading:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> frmMainTr::HeaderTokens(int32_t iFormel) {
  std::optional<Kind> kind;
  if (iFormel > 10 && iFormel < 20)
    kind = Kind::Shapes;
  else if (iFormel > 20 && iFormel < 30)
    kind = Kind::Round;
  else if (iFormel == 30)
    kind = Kind::PartingGrooving;
  else if (iFormel == 40)
    kind = Kind::Profiling;
  if (!kind) return std::nullopt;
  return HeaderOf(*kind)->tokens;
}

std::vector<DesignKind> frmMainTr::Kinds() const {
  return {{"inserts C, D, S, T, V, W", static_cast<int32_t>(Kind::Shapes)},
          {"round inserts", static_cast<int32_t>(Kind::Round)},
          {"parting and grooving", static_cast<int32_t>(Kind::PartingGrooving)},
          {"profiling", static_cast<int32_t>(Kind::Profiling)},
          {"threading", static_cast<int32_t>(Kind::Threading)}};
}

void frmMainTr::ChooseKind(const DesignKind& kind) {
  switch (static_cast<Kind>(kind.code)) {
    case Kind::Shapes:
      optGT(0).setValue(true);
      break;
    case Kind::Round:
      optGT(1).setValue(true);
      break;
    case Kind::PartingGrooving:
    case Kind::Profiling:
      optPG1.setValue(true);
      optPG(kind.code == static_cast<int32_t>(Kind::Profiling) ? 1 : 0).setValue(true);
      break;
    case Kind::Threading:
      optThreading.setValue(true);
      break;
  }
}

void frmMainTr::OpenTurningCalculator() {
  const std::optional<Kind> kind = SelectedKind();
  if (!kind) return;  // no kind of work: there is no calculator to open
  const KindOfWork work = kindOfWork(*kind);
  int32_t code = work.code;

  std::shared_ptr<forms::Form> created;
  try {
    gsArea = work.area;
    created = CreateWindow(work.window);
    gfrmTurningFamily = created;
    CalculatorHandOver& calculator = HandOverOf(*created);
    created->load();
    calculator.bannerImage().setPicture(Image1.picture());
    calculator.setInch(optMetric(1).value());
    calculator.setFormel(code);
    if (*kind == Kind::Round) FamilyPart<TurningHandOver>(calculator, "turning").setRound(true);
    if (*kind == Kind::Threading) HandOverThread(calculator);
    HandOverHeader(calculator, *kind);
    if ((*kind == Kind::Shapes || *kind == Kind::Round) && SelectedArea() > 0) {
      code += SelectedArea();
      calculator.setFormel(code);
    }
    created->show(forms::ShowMode::Modeless);
    if (gbFromHost) WriteHostPresets(calculator, *kind);
    gbBackToMenu = false;
    gbQuitOnUnload = false;
    lLastRow = 0;
    unload();
  } catch (const std::exception& error) {
    // The calculator goes again; this window stays the active one, with its flags re-armed.
    UnloadAfterFailedHandOver(created);
    if (isLoaded()) ActivateMenu();
    ShowError(error);
  }
}

void frmMainTr::HandOverHeader(CalculatorHandOver& calculator, Kind kind) {
  const Header header = kind == Kind::Threading ? ThreadHeader() : HeaderOf(kind).value_or(Header{});
  calculator.headerLabel().setCaption(LineBreaksToCommas(header.caption));
  calculator.setHeaderText(LineBreaksToCommas(header.tokens));
}

// A host start: the host's product names in the title and its values (from the bag gProps) in the
// boxes. Without a bag (a main window opened after a host's direct call) there are no values to write.
void frmMainTr::WriteHostPresets(CalculatorHandOver& calculator, Kind kind) {
  const bool threading = kind == Kind::Threading;
  if (!threading) calculator.setClear(false);
  forms::Form& window = calculator.window();
  std::string title = window.caption() + "  " + gsProduct1;
  if (!gsProduct2.empty()) title += ", " + gsProduct2;
  window.setCaption(title);
  if (gProps) {
    const clsPropertys& bag = *gProps;
    TurningHandOver& family = FamilyPart<TurningHandOver>(calculator, "turning");
    auto write = [&](TurningBox box, const automation::Variant& value) {
      WriteHostValue(calculator, family.inputBox(box), value);
    };
    auto clear = [&](TurningBox box) { ClearHostBox(calculator, family.inputBox(box)); };
    if (threading) {
      // The starts box keeps its "1": the host has no number of starts to give, and an emptied box
      // would refuse every calculation with a single-point insert.
      if (bag.Dc > 0)
        write(TurningBox::d, bag.Dc);
      else
        clear(TurningBox::d);
    } else if (kind == Kind::PartingGrooving) {
      write(TurningBox::fn, bag.fn);
      write(TurningBox::hex, bag.hex);
      write(TurningBox::hm, bag.hm);
      write(TurningBox::d, bag.Dc);
      write(TurningBox::d2, bag.Dc2);
      write(TurningBox::a, bag.a);
      write(TurningBox::re, bag.re);
      write(TurningBox::re2, bag.re2);
      write(TurningBox::la, bag.la);
      write(TurningBox::n_max, bag.n_max);
      write(TurningBox::t, bag.t);
    } else {
      write(TurningBox::fn, bag.fn);
      write(TurningBox::hex, bag.hex);
      write(TurningBox::hm, bag.hm);
      write(TurningBox::d, bag.Dc);
      write(TurningBox::d2, bag.Dc2);
      if (bag.KappaR > 0)
        write(TurningBox::KriC, bag.KappaR);
      else if (bag.iC > 0)
        write(TurningBox::KriC, bag.iC);
      else
        clear(TurningBox::KriC);
      write(TurningBox::re, bag.re);
      write(TurningBox::ap, bag.ap);
      write(TurningBox::lz, bag.lz);
      write(TurningBox::t, bag.t);
      write(TurningBox::n_max, bag.n_max);
      write(TurningBox::nap, bag.nap);
    }
  }
  if (!threading) calculator.setClear(true);
}
