// SPDX-License-Identifier: MIT
// The credits window: rows of credit lines that scroll down continuously; a click closes it.
#include "app/core/windows/frmMadeBy.h"
#include "app/core/windows/WindowDesign.h"

#include "platform/forms/Application.h"

frmMadeBy::frmMadeBy() : Form("frmMadeBy") {
  designWindow();
  designRows();
  lblRad.Click = [this](int) { unload(); };
  Timer1.Tick = [this] { scrollStep(); };
}

void frmMadeBy::designWindow() {
  setCaption("Made By");
  designAuxWindow(*this, 3300, 4365, forms::FormBorderStyle::FixedToolWindow);
  setBackColor(forms::rgb(192, 255, 255));
  Timer1.setInterval(50);
}

void frmMadeBy::designRows() {
  const char* const credits[] = {
      "Veltrane Module", "Cutting data calculator", "",           "Programming:", "  the calculator team",
      "Cutting data:",   "  application engineers", "Thank you!",
  };
  lblRad.forEach([&](forms::Label& row) {
    const int i = row.index();
    row.setCaption(credits[i]);
    row.setBackStyle(forms::BackStyle::Transparent);
    row.move(600, TopRow + 240 * i, 2580, i == 2 ? 195 : 240);
    if (i != 2) row.setFont(forms::Font{"MS Sans Serif", 9.75, true});
  });
}

void frmMadeBy::Open(forms::Application& app) {
  app.create<frmMadeBy>()->show(forms::ShowMode::Modal);
}

// A row whose bottom edge has passed the lower edge starts again at the top.
void frmMadeBy::scrollStep() {
  lblRad.forEach([&](forms::Label& row) {
    if (row.top() + row.height() > scaleHeight())
      row.setTop(TopRow);
    else
      row.setTop(row.top() + ScrollStep);
  });
}
