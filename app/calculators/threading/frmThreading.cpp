// SPDX-License-Identifier: MIT
// The threading window's own part of the calculator life: the degree signs, the defaults of the
// first activation (lead unit, profile picture, inch diameter, points list), the header a host start
// takes from the thread choice, its results cleared, and its choice menu.
#include "app/calculators/threading/frmThreading.h"

#include "app/calculators/skeleton/UnitConversions.h"
#include "app/core/BoundQuery.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/PictureFile.h"
#include "platform/forms/Application.h"
#include "platform/runtime/Format.h"

using namespace modQuorix;

namespace {

constexpr const char* DegreeSign = "\u00B0";
constexpr const char* ThreadPicture = "SELECT image FROM Thread_Profile_to_Image WHERE Thread_Profile_ID = ?";

}  // namespace

void frmThreading::Register() {
  RegisterWindow("frmThreading", [] { return forms::Application::current().create<frmThreading>(); });
}

forms::TextBox* frmThreading::inputBox(TurningBox box) {
  switch (box) {
    case TurningBox::d:
      return &txtd;
    case TurningBox::Starts:
      return &txtStarts;
    default:
      return nullptr;  // the other boxes of the family are the turning and parting windows'
  }
}

// After the help icons: the units of the helix angle and the shim.
void frmThreading::BeforeLists() {
  lblRes(7).setCaption(DegreeSign);
  lblRes(12).setCaption(DegreeSign);
}

// No example values: a host's diameter stays as the host wrote it; the user's own is shown in inches.
void frmThreading::ApplyDefaults() {
  lblRes(5).setCaption((bInch ? GetText(1046) + "/" : std::string("mm/")) + GetText(1263));
  ShowProfilePicture();
  if (bInch) {
    SetInch();
    if (!gbFromHost && !txtd.text().empty())
      txtd.setText(runtime::formatNumber(units::MmToInch(ValueOf(txtd)), "0.0000"));
  }
  mnuMetric.setChecked(!bInch);
  mnuInch.setChecked(bInch);
  // The load chose the remembered group or material before the thread was known.
  if (cboQRG.listIndex() >= 0)
    ListPoints(ListPath::Group);
  else if (cboMaterial.listIndex() >= 0)
    ListPoints(ListPath::Material);
}

// A picture that is missing, or named outside the picture folder, is reported; the window shows none
// and the activation goes on.
void frmThreading::ShowProfilePicture() {
  try {
    dao::Recordset row = BoundRows(ThreadPicture, {automation::Variant(sThreadType)});
    if (row.eof()) return;
    const std::string image = row.fields("image").toString();
    Image2.setPicture(forms::loadPicture(PictureFile(gsPicPath, "Threading\\" + image)));
  } catch (const std::exception& e) {
    Image2.setPicture({});
    ShowError(e);
  }
}

void frmThreading::ClearResults() {
  for (forms::Label* result : {&lblVc, &lbln, &lblLeadHelix, &lblHelixAngle, &lblShim}) {
    result->setCaption("");
    result->setToolTipText("");
  }
  if (fgap.rows() > 0) fgap.setRows(0);
}

void frmThreading::ClearHiddenValueTips() {
  for (forms::Label* result : {&lblVc, &lblLeadHelix, &lbln, &lblHelixAngle}) result->setToolTipText("");
}

frmThreading::ChoiceMenuRef frmThreading::OwnChoiceMenu() const {
  return {"frmMainTr", gfrmMainTr};
}

void frmThreading::HeaderFromMenu(ChoiceWindow& menu) {
  sHeaderText = ThreadChoiceOf(menu).ThreadHeaderTokens(sThreadType, bInternal, dPitch, bTPI);
}
