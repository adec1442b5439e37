// SPDX-License-Identifier: MIT
// The picture window: one help picture from the picture folder, the window fitted to it; a click on
// the picture closes it.
#include "app/core/windows/frmImage.h"

#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/PictureFile.h"
#include "app/core/windows/WindowDesign.h"
#include "platform/forms/Application.h"

using namespace modQuorix;

frmImage::frmImage() : Form("frmImage") {
  designWindow();
  Image1.Click = [this] { unload(); };
}

void frmImage::designWindow() {
  setCaption("Image");
  setTag("1088");
  designAuxWindow(*this, 4680, 3195, forms::FormBorderStyle::FixedDialog);
  Image1.move(0, 0, 4680, 2760);
  Image1.setToolTipText("1091");
}

void frmImage::Form_Load() {
  LocalizeForm(*this);
  frame_.measure(*this);
}

void frmImage::Form_Activate() {
  frame_.fitAround(*this, Image1);
  app().setMousePointer(forms::MousePointer::Default);
}

void frmImage::Form_Unload(bool&) {
  ParentForm.setNoDefault();
}

void ShowPicture(forms::Form* parent, std::string_view file) {
  forms::Application& app = parent ? parent->app() : forms::Application::current();
  // The pointer returns to normal also when the picture cannot be shown.
  Hourglass hourglass;
  // The picture is read first, so that a picture that cannot be shown leaves no window behind.
  forms::Picture picture = forms::loadPicture(PictureFile(gsPicPath, file));
  auto window = app.create<frmImage>();
  window->load();
  if (parent) window->ParentForm = *parent;
  window->Image1.setPicture(std::move(picture));
  window->show(forms::ShowMode::Modal);
}
