// SPDX-License-Identifier: MIT
// The About window: program and database version, the introduction setting, the system-information
// program, and the credits behind a double-click on the picture.
#include "app/core/windows/frmAbout.h"

#include <functional>
#include <string>

#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/FieldText.h"
#include "app/core/windows/WindowDesign.h"
#include "app/core/windows/frmMadeBy.h"
#include "platform/automation/CreateObject.h"
#include "platform/forms/Application.h"
#include "platform/sysinfo/SystemInformation.h"

using namespace modQuorix;

namespace {

// Builds a modal window whose layout and event handlers are set in the constructor, while texts
// that depend on the program, the database or the settings are filled in on load. Open loads the
// window first and only then stores the caller, so Form_Load must not rely on ParentForm. Loading
// runs its steps that may fail through ignoringErrors, so an automation error leaves that part
// blank and the window still opens. The introduction box takes its state from gIni on load and
// writes it back when clicked.
constexpr forms::Color EtchShadow = 0x808080;

// The About window's load goes on after every failing step.
void ignoringErrors(const std::function<void()>& step) {
  try {
    // Only automation errors are swallowed here; an exception of another type still leaves
    // Form_Load.
    step();
  } catch (const automation::AutomationError&) {
  }
}

std::string databaseVersion() {
  std::string version;
  dao::QueryDef qd = gdbData.createQueryDef("Select Version From DBVersion");
  dao::Recordset rs = qd.openRecordset();
  // Without a row the text stays empty, and the label then reads just "DB Version ".
  if (!rs.eof()) version = fieldText(rs.fields("Version"));
  rs.close();
  qd.close();
  return version;
}

}  // namespace

const char* const frmAbout::Disclaimer =
    "The values are recommendations to start from. Check them against the machine, the clamping and "
    "the tool before cutting; the makers of this program answer for no damage caused by their use.";

frmAbout::frmAbout() : Form("frmAbout") {
  designWindow();
  designTexts();
  designButtons();
  chkIntro.Click = [this] { chkIntro_Click(); };
  cmdOK.Click = [this] { unload(); };
  cmdSysInfo.Click = [this] { StartSysInfo(); };
  Image1.DblClick = [this] { frmMadeBy::Open(app()); };
}

void frmAbout::designWindow() {
  setCaption("About Veltrane Module");
  designAuxWindow(*this, 5865, 4350, forms::FormBorderStyle::FixedDialog);
  setBackColor(forms::colors::White);
}

void frmAbout::designTexts() {
  struct Text {
    forms::Label& label;
    forms::Rect place;
    const char* caption;
    const char* tag;
  };
  const Text texts[] = {
      {lblTitle, {240, 240, 4095, 480}, "Veltrane Module", ""},
      {lblVersion, {240, 780, 4095, 225}, "Version", "1015"},
      {lblDBVersion, {240, 1080, 4095, 225}, "DB Version", "1015"},
      {lblDescription, {240, 1485, 4095, 810}, "Calculate recomendations values for milling", "1017"},
      {Label3, {240, 2400, 4335, 255}, "To change language: DblClick the top banner of a window", ""},
      {Label5,
       {240, 2640, 5385, 255},
       "To se the exact values for calculated results in tooltip: Press Ctrl-F9",
       ""},
      {lblDisclaimer, {240, 3465, 3870, 825}, "", ""},
  };
  for (const Text& t : texts) {
    t.label.move(t.place.left, t.place.top, t.place.width, t.place.height);
    t.label.setCaption(t.caption);
    t.label.setTag(t.tag);
    t.label.setBackStyle(forms::BackStyle::Transparent);
    // Only the tall labels wrap: the title at 480, the description at 810 and the disclaimer at
    // 825. Those of 225 or 255 stay on one line.
    t.label.setWordWrap(t.place.height > 255);
  }
  lblTitle.setFont(forms::Font{"MS Sans Serif", 12, true});
  Image1.move(4440, 1800, 1260, 495);
  chkIntro.setCaption("Intro");
  chkIntro.move(240, 2880, 975, 255);
  chkIntro.setBackColor(forms::colors::White);
  // The white line, two wide, with a grey one 15 units above it gives the separator an etched
  // look.
  Line1(0).setPoints(225, 3285, 5657, 3285);
  Line1(0).setBorderColor(forms::colors::White);
  Line1(0).setBorderWidth(2);
  Line1(1).setPoints(225, 3270, 5657, 3270);
  Line1(1).setBorderColor(EtchShadow);
}

void frmAbout::designButtons() {
  designButton(cmdOK, "OK", "1013", {4245, 3465, 1467, 345});
  cmdOK.setDefault(true);
  // As both default and cancel button, OK closes the window on Enter and on Esc.
  cmdOK.setCancel(true);
  designButton(cmdSysInfo, "&System Info...", "1012", {4260, 3915, 1452, 345});
}

void frmAbout::Open(forms::Form& caller) {
  auto about = caller.app().create<frmAbout>();
  about->load();
  about->ParentForm = caller;
  about->show(forms::ShowMode::Modal, &caller);
}

void frmAbout::Form_Load() {
  std::string version;
  ignoringErrors([&] { version = databaseVersion(); });
  // Localizing comes before the captions below are set: it works on tagged labels such as
  // lblVersion and could otherwise replace the version numbers.
  ignoringErrors([&] { LocalizeForm(*this); });
  const forms::Version& program = app().version();
  lblVersion.setCaption("Version " + std::to_string(program.major) + "." + std::to_string(program.minor) +
                        "." + std::to_string(program.revision));
  lblDBVersion.setCaption("DB Version " + version);
  lblDisclaimer.setCaption(Disclaimer);
  ignoringErrors([&] { Image1.setPicture(forms::loadPicture(automation::programFolder() / "About.png")); });
  ignoringErrors([&] {
    // With no stored setting the default true ticks the box. A stored False leaves the box as it
    // was designed, because nothing here clears it.
    if (automation::Variant(gIni.GetFile("Settings", "ShowIntro", true)).toBool())
      chkIntro.setValue(forms::CheckBox::Checked);
  });
}

void frmAbout::chkIntro_Click() {
  // The state is stored as the word True or False, which Form_Load turns back into a truth value
  // through Variant.
  gIni.WriteFile("Settings", "ShowIntro", chkIntro.value() == forms::CheckBox::Checked ? "True" : "False");
}

void frmAbout::Form_Unload(bool&) {
  ParentForm.setNoDefault();
}

void frmAbout::StartSysInfo() {
  if (!sysinfo::startSystemInformation()) app().msgBox("System Information Is Unavailable At This Time");
}
