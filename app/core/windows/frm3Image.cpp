// SPDX-License-Identifier: MIT
// The engagement picture chooser: three pictures side by side; the first two answer aei from the
// effective diameter Dap that the milling component computes from the caller's inputs, the third 0.
#include "app/core/windows/frm3Image.h"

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

// Dap from a fresh milling component with the caller's inputs in mm and radians; the first picture
// takes the exact inch lengths behind the rounded texts, the second the texts. An error (a component
// that cannot be created, an answer beyond 32 bits) is reported and no answer written.
void frm3Image::AnswerFromDap(bool first) {
  EngagementCaller* caller = Caller();
  if (!caller) return;
  try {
    using Box = EngagementCaller::Box;
    const int32_t code = caller->applicationCode();
    const bool round = !(code == 11 || code == 21 || code == 31);
    const bool inch = caller->inchUnits();
    auto util = automation::createTyped<Orvalis::IUtil>(Orvalis::IUtil::ProgId);
    auto milling = automation::createTyped<Rennick::MillingComponent>(Rennick::MillingComponent::ProgId);
    auto value = [&](Box box) {
      std::string text = caller->engagementBox(box).text();
      return util->StringToDouble(text);
    };
    const EngagementCaller::ExactInch exact =
        first ? caller->exactInchLengths() : EngagementCaller::ExactInch{};
    auto length = [&](Box box, double exactInch) {
      if (!inch) return value(box);
      return (exactInch > 0 ? exactInch : value(box)) * MmPerInch;
    };
    milling->ap = length(Box::ap, exact.ap);
    milling->d = length(Box::Dc, exact.Dc);
    if (round)
      milling->iC = length(Box::KriCD3, exact.iC);
    else
      milling->KappaR = util->Radians(inch ? 90 - value(Box::KriCD3) : value(Box::KriCD3)).toDouble();
    if (!milling->Calc_Dap(round)) return;
    const double ae = inch ? value(Box::aeDm) * MmPerInch : value(Box::aeDm);
    const double aei = first ? milling->Dap - ae : (milling->Dap - ae) / 2;
    forms::TextBox& answer = caller->engagementBox(Box::aeiDw);
    if (inch) {
      answer.setText(runtime::formatNumber(aei / MmPerInch, "0.000"));
      if (first) caller->setExactInchAei(aei / MmPerInch);
    } else {
      answer.setText(std::to_string(runtime::toLong(aei)));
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
