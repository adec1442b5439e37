// SPDX-License-Identifier: MIT
// The rough boring window's own part of the calculator life: its example values, its defaults, the
// texts a language change gives it, and its unit captions.
#include "app/calculators/boringrough/frmBoringRough.h"

#include "app/core/Language.h"
#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"
#include "platform/forms/Application.h"

using namespace modQuorix;

void frmBoringRough::Register() {
  RegisterWindow("frmBoringRough", [] { return forms::Application::current().create<frmBoringRough>(); });
}

forms::TextBox* frmBoringRough::inputBox(HolemakingBox box) {
  return box == HolemakingBox::txtzn ? &txtzn : BoringWindow::inputBox(box);
}

std::vector<forms::Image*> frmBoringRough::HelpIcons() {
  std::vector<forms::Image*> icons;
  imgHelp.forEach([&](forms::Image& icon) { icons.push_back(&icon); });
  return icons;
}

// Metric example values: the activation converts them when the window works in inch. A host writes
// its own values over them.
void frmBoringRough::BeforeLists() {
  if (gbShowDefault) {
    txtKr.setText("84");
    txtre.setText("0.8");
    txtzn.setText("1");
    txtfz.setText("0.30");
  }
  txtDc.setToolTipText(GetText(1205));
  lblParam(9).setCaption("\u00B0");
}

// In inch the switch converts what the boxes, the diameter list and the results hold. The metric
// captions are written as a switch back to metric writes them, not left as the design's "um".
void frmBoringRough::ApplyDefaults() {
  if (!gbFromHost) txtMaxn.setText("10000");
  if (bInch) {
    SetInch();
    SwitchToInch();
  } else {
    SetMetric();
  }
  mnuMetric.setChecked(!bInch);
  mnuInch.setChecked(bInch);
  CalcFeedFields();
}

void frmBoringRough::RefreshTexts() {
  txtDc.setToolTipText(GetText(1205));
  BoringWindow::RefreshTexts();
}

void frmBoringRough::SetMetric() {
  ShowAngleCaption(false, lblParam(8));
  lblParam(1).setCaption("mm/rev");
  for (int i : {3, 5, 11, 15, 17}) lblParam(i).setCaption("mm");
  ShowResultUnits(false);
  lblRes(21).setCaption("mm");
}

void frmBoringRough::SetInch() {
  const std::string inch = GetText(1046);
  ShowAngleCaption(true, lblParam(8));
  lblParam(1).setCaption(inch + "/rev");
  for (int i : {3, 5, 11, 15, 17}) lblParam(i).setCaption(inch);
  ShowResultUnits(true);
  lblRes(21).setCaption(inch);
}

std::string frmBoringRough::DiameterTexts() const {
  std::string all;
  for (int i = 0; i < lstDc.listCount(); ++i) all += (i ? ", " : "") + lstDc.list(i);
  return all;
}

std::string frmBoringRough::TotalStepDepth() const {
  return cboap.listCount() ? cboap.list(cboap.listCount() - 1) : std::string();
}
