// SPDX-License-Identifier: MIT
// The hidden-values window: a block of text with the coefficients and intermediate values behind a
// milling result, the window fitted to the text.
#include "app/core/windows/frmValues.h"

#include <algorithm>
#include <string_view>

#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/WindowDesign.h"
#include "platform/forms/Application.h"

using namespace modQuorix;

frmValues::frmValues() : Form("frmValues") {
  designWindow();
  Label1.Change = [this] { fitLabelToLines(); };
}

void frmValues::designWindow() {
  setCaption("Hidden values");
  setTag("1084");
  designAuxWindow(*this, 3435, 1350, forms::FormBorderStyle::FixedToolWindow);
  Label1.setCaption("Label1");
  Label1.setAutoSize(true);
  Label1.move(0, 0, 495, 195);
}

// The text block has several lines; the label takes the width of the longest and the height of all.
void frmValues::fitLabelToLines() {
  std::string_view text = Label1.caption();
  int width = 0;
  int height = 0;
  while (true) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const forms::TextExtent extent = app().services().textExtent(Label1.font(), line);
    width = std::max(width, extent.width);
    height += extent.height;
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  Label1.setWidth(width);
  Label1.setHeight(height);
}

void frmValues::Open(std::shared_ptr<frmValues>& current, forms::Form& calculator, std::string text) {
  if (current && current->isLoaded()) current->unload();
  current = calculator.app().create<frmValues>();
  current->load();
  current->fFrm = calculator;
  current->Label1.setCaption(std::move(text));
  current->show(forms::ShowMode::Modeless);
}

void frmValues::Form_Load() {
  frame_.measure(*this);
  LocalizeForm(*this);
}

void frmValues::Form_Activate() {
  LocalizeForm(*this);
  frame_.fitAround(*this, Label1);
}

void frmValues::Form_Unload(bool&) {
  fFrm.setNoDefault();
}
