// SPDX-License-Identifier: MIT
// The engagement picture chooser: three pictures side by side; the first two answer aei from the
// effective diameter Dap that the milling component computes from the caller's inputs, the third 0.
#include "app/core/windows/frm3Image.h"

#include <cmath>
#include <functional>
#include <optional>

#include "Orvalis/IUtil.h"
#include "Rennick/clsMilling.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/EngagementCaller.h"
#include "app/core/windows/PictureFile.h"
#include "platform/automation/CreateObject.h"
#include "platform/forms/Application.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

using namespace modQuorix;

namespace {

constexpr double MmPerInch = 25.4;
using Box = EngagementCaller::Box;

// The caller's inputs in mm and radians, and the effective diameter that a fresh milling component
// computes from them.
class CutterGeometry {
 public:
  explicit CutterGeometry(EngagementCaller& caller)
      : caller_(caller),
        inch_(caller.inchUnits()),
        round_(!(caller.applicationCode() == 11 || caller.applicationCode() == 21 ||
                 caller.applicationCode() == 31)),
        util_(automation::createTyped<Orvalis::IUtil>(Orvalis::IUtil::ProgId)),
        milling_(automation::createTyped<Rennick::MillingComponent>(Rennick::MillingComponent::ProgId)) {}

  bool inch() const { return inch_; }
  double parse(std::string text) const { return util_->StringToDouble(text); }
  double value(Box box) const { return parse(caller_.engagementBox(box).text()); }
  // In inch units the exact value behind the rounded text when one is known (above 0), else the text.
  double length(Box box, double exactInch) const {
    if (!inch_) return value(box);
    return (exactInch > 0 ? exactInch : value(box)) * MmPerInch;
  }
  // Dap from the exact lengths given (none: the texts); nothing when the component refuses.
  std::optional<double> dap(const EngagementCaller::ExactInch& exact) {
    milling_->ap = length(Box::ap, exact.ap);
    milling_->d = length(Box::Dc, exact.Dc);
    if (round_)
      milling_->iC = length(Box::KriCD3, exact.iC);
    else
      milling_->KappaR = util_->Radians(inch_ ? 90 - value(Box::KriCD3) : value(Box::KriCD3)).toDouble();
    if (!milling_->Calc_Dap(round_)) return std::nullopt;
    return milling_->Dap;
  }

 private:
  EngagementCaller& caller_;
  bool inch_;
  bool round_;
  std::shared_ptr<Orvalis::IUtil> util_;
  std::shared_ptr<Rennick::MillingComponent> milling_;
};

// The largest multiple of 1 / perUnit of the answer's unit (1: whole mm; 1000: thousandths of an inch)
// whose length in mm passes `fits`, for a room Dap - ae of 0 or more.
double LargestFitting(double room, double mmPerUnit, double perUnit,
                      const std::function<bool(double)>& fits) {
  double steps = std::floor(room / mmPerUnit * perUnit);
  while (steps > 0 && !fits(steps / perUnit * mmPerUnit)) --steps;
  return steps / perUnit;
}

// The unrounded answer in inches, when it fits; else the room's, stepped down to the last binary digit
// that fits.
double ExactInchAnswer(double aei, double room, const std::function<bool(double)>& fits) {
  double inches = aei / MmPerInch;
  if (room < 0 || fits(inches * MmPerInch)) return inches;
  inches = room / MmPerInch;
  while (!fits(inches * MmPerInch)) inches = std::nextafter(inches, 0.0);
  return inches;
}

}  // namespace

frm3Image::frm3Image() : Form("frm3Image") {
  designWindow();
  Image1.Click = [this] {
    AnswerFromDap(true);
    unload();
  };
  Image2.Click = [this] {
    AnswerFromDap(false);
    unload();
  };
  Image3.Click = [this] {
    if (EngagementCaller* caller = Caller()) caller->engagementBox(EngagementCaller::Box::aeiDw).setText("0");
    unload();
  };
}

void frm3Image::designWindow() {
  setCaption("Image");
  setTag("1088");
  designAuxWindow(*this, 3855, 495, forms::FormBorderStyle::FixedDialog);
  int left = 0;
  for (forms::Image* image : {&Image1, &Image2, &Image3}) {
    image->move(left, 0, 1215, 495);
    image->setBorderStyle(forms::BorderStyle::FixedSingle);
    image->setToolTipText("1193");
    left += 1320;
  }
}

void frm3Image::Form_Load() {
  LocalizeForm(*this);
  frameHeight_ = height() - scaleHeight();
  frameWidth_ = width() - scaleWidth();
}

// The pictures side by side, the window fitted around them.
void frm3Image::Form_Activate() {
  Image2.setLeft(Image1.width());
  Image3.setLeft(Image1.width() + Image2.width());
  setHeight(Image1.height() + frameHeight_);
  setWidth(Image1.width() + Image2.width() + Image3.width() + frameWidth_);
  app().setMousePointer(forms::MousePointer::Default);
}

void frm3Image::Form_Unload(bool&) {
  ParentForm.setNoDefault();
}

EngagementCaller* frm3Image::Caller() const {
  return dynamic_cast<EngagementCaller*>(ParentForm.form());
}

// Dap from a fresh milling component with the caller's inputs; the first picture takes the exact inch
// lengths behind the rounded texts, the second the texts. An answer is the picture's share of Dap - ae
// in the rounding of its unit, but never more than keeps ae + aei within Dap as the caller's calculation
// adds them (with the exact lengths it takes): a value the chooser writes never makes that calculation
// fail. Where ae alone exceeds Dap no answer fits, and the answer is written as computed. An error (a
// component that cannot be created, an answer beyond 32 bits) is reported and no answer written.
void frm3Image::AnswerFromDap(bool first) {
  EngagementCaller* caller = Caller();
  if (!caller) return;
  try {
    CutterGeometry geometry(*caller);
    const EngagementCaller::ExactInch exact = caller->exactInchLengths();
    const std::optional<double> dap = geometry.dap(exact);
    if (!dap) return;
    const std::optional<double> shownDap = first ? dap : geometry.dap({});
    if (!shownDap) return;
    const double ae = geometry.length(Box::aeDm, 0);
    const double aei = first ? *shownDap - ae : (*shownDap - ae) / 2;
    const double calculatedAe = geometry.length(Box::aeDm, exact.ae);
    const double room = *dap - calculatedAe;
    auto fits = [&](double aeiMm) { return aeiMm + calculatedAe <= *dap; };
    forms::TextBox& answer = caller->engagementBox(Box::aeiDw);
    if (geometry.inch()) {
      std::string text = runtime::formatNumber(aei / MmPerInch, "0.000");
      if (room >= 0 && !fits(geometry.parse(text) * MmPerInch))
        text = runtime::formatNumber(LargestFitting(room, MmPerInch, 1000, fits), "0.000");
      answer.setText(text);
      if (first) caller->setExactInchAei(ExactInchAnswer(aei, room, fits));
    } else {
      double whole = static_cast<double>(runtime::toLong(aei));
      if (room >= 0 && !fits(whole)) whole = LargestFitting(room, 1, 1, fits);
      answer.setText(std::to_string(runtime::toLong(whole)));
    }
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void ShowThreePictures(forms::Form& parent, std::string_view first, std::string_view second,
                       std::string_view third) {
  // The pointer returns to normal also when a picture cannot be shown.
  Hourglass hourglass;
  // The pictures are read first, so that one that cannot be shown leaves no window behind.
  forms::Picture pictures[] = {forms::loadPicture(PictureFile(gsPicPath, first)),
                               forms::loadPicture(PictureFile(gsPicPath, second)),
                               forms::loadPicture(PictureFile(gsPicPath, third))};
  auto window = parent.app().create<frm3Image>();
  window->load();
  window->ParentForm = parent;
  window->Image1.setPicture(std::move(pictures[0]));
  window->Image2.setPicture(std::move(pictures[1]));
  window->Image3.setPicture(std::move(pictures[2]));
  window->show(forms::ShowMode::Modal);
}
