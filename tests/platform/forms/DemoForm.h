// SPDX-License-Identifier: MIT
// A small window with one control of each kind, built the way the system's windows are built, and a
// record of the events it saw.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Line.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/Slider.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"

// The constructor lays out the controls as design values and then attaches handlers, so events
// raised later append a line to the public list events. Form events reach the same list through
// the overridden Form_ methods, which puts window and control events in one order that a test can
// compare as a whole. Tests steer the window through its public flags and onLoad, or replace a
// control's handler with their own. Unload followed by a load brings back the design values, while
// plain members such as events and the flags keep what they hold.
class DemoForm : public forms::Form {
 public:
  // The base and the controls declared below are constructed before this body runs, so the steps
  // can use them freely. wireEvents comes last: while the design values are set the handlers are
  // still empty, and nothing from the design gets into events.
  DemoForm() : Form("frmDemo") {
    designWindow();
    designInputs();
    designResults();
    designMenus();
    wireEvents();
  }

  // Window variables survive Unload.
  bool bNoDefault = false;
  // Counts runs of Form_Load, so 2 after an unload shows that the window really was loaded again.
  int loads = 0;
  std::vector<std::string> events;
  // Copied into the cancel argument of txtfn's Validate; true asks for the focus to stay in the
  // box.
  bool refuseValidate = false;
  bool cancelUnload = false;
  // Runs inside Form_Load, after the load has been counted and recorded, so a test can raise an
  // error, unload the window or end the program in the middle of a load.
  std::function<void()> onLoad;

  // The captions in German, whose texts are the longest of the program's languages.
  void translateToGerman() {
    // These texts replace the design captions at run time, and a reload goes back to the English
    // ones. lblRes(1) keeps "m/min" and the second status panel keeps its text.
    setCaption("Schnittdaten für das Drehen berechnen");
    fraInput.setCaption("Werkstückwerkstoff (auswählen)");
    lblfn.setCaption("Vorschub fn:");
    chkWiper.setCaption("Wiper-Schneide");
    optShape(1).setCaption("Runde Wendeplatte");
    optShape(2).setCaption("Profildrehen");
    fraResult.setCaption("Geschätztes Ergebnis");
    lblRes(0).setCaption("Schnittgeschwindigkeit (Vc):");
    cmdCalc.setCaption("Berechnen");
    cmdBack.setCaption("<<  Zurück");
    mnuFile.setCaption("Datei");
    sbStatusBar.setPanelText(1, "Bitte eine Werkstoffgruppe wählen");
  }

  forms::Frame fraInput{*this, "fraInput"};
  forms::Label lblfn{*this, "lblfn"};
  forms::TextBox txtfn{*this, "txtfn"};
  forms::TextBox txtap{*this, "txtap"};
  forms::ComboBox cboQRG{*this, "cboQRG"};
  forms::ListBox lstPass{*this, "lstPass"};
  forms::CheckBox chkWiper{*this, "chkWiper"};
  // The two numbers are the lowest and highest index, which gives buttons 0, 1 and 2. The shapes
  // array in designInputs needs a text for each of them.
  forms::ControlArray<forms::OptionButton> optShape{*this, "optShape", 0, 2};
  forms::Slider slVc{*this, "slVc"};
  forms::ScrollBar hsbZoom{*this, "hsbZoom"};

  forms::Frame fraResult{*this, "fraResult"};
  // Here the indexes are given as a list, so the labels are lblRes(0) and lblRes(1).
  forms::ControlArray<forms::Label> lblRes{*this, "lblRes", {0, 1}};
  forms::Label lblVc{*this, "lblVc"};
  forms::Grid fgap{*this, "fgap"};
  forms::Image Image1{*this, "Image1"};
  forms::PictureBox picBox{*this, "picBox"};
  forms::Line Line1{*this, "Line1"};
  forms::CommandButton cmdCalc{*this, "cmdCalc"};
  forms::CommandButton cmdBack{*this, "cmdBack"};
  forms::StatusBar sbStatusBar{*this, "sbStatusBar"};
  forms::Timer Timer1{*this, "Timer1"};
  forms::CommonDialog dlgCommonDialog{*this, "dlgCommonDialog"};

  forms::Menu mnuFile{*this, "mnuFile"};
  // Takes its parent menu by reference, so mnuFile has to be declared above its items; members are
  // constructed in the order of declaration.
  forms::Menu mnuFileSaveAs{mnuFile, "mnuFileSaveAs"};
  forms::Menu mnuFileSep{mnuFile, "mnuFileSep"};
  forms::Menu mnuFileExit{mnuFile, "mnuFileExit"};
  forms::Menu mnuPopUp{*this, "mnuPopUp"};
  forms::Menu mnuPopUpClose{mnuPopUp, "mnuPopUpClose"};

 protected:
  void Form_Load() override {
    // Counted and recorded before onLoad runs, so a load that fails in onLoad still leaves its
    // trace.
    ++loads;
    events.push_back("Load");
    if (onLoad) onLoad();
  }
  void Form_Activate() override { events.push_back("Activate"); }
  void Form_Deactivate() override { events.push_back("Deactivate"); }
  void Form_Resize() override { events.push_back("Resize"); }
  // The mode is recorded as its number: close() gives "QueryUnload 0" and unload() from code gives
  // "QueryUnload 1".
  void Form_QueryUnload(bool& cancel, forms::UnloadMode mode) override {
    events.push_back("QueryUnload " + std::to_string(static_cast<int>(mode)));
    cancel = cancelUnload;
  }
  // Leaves the cancel argument alone, so a refusal comes from Form_QueryUnload and cancelUnload.
  void Form_Unload(bool&) override { events.push_back("Unload"); }
  void Form_KeyDown(int& keyCode, int shift) override {
    events.push_back("Form_KeyDown " + std::to_string(keyCode) + " " + std::to_string(shift));
  }

 private:
  void designWindow() {
    setCaption("Demo window");
    setTag("1020");
    move(0, 0, 9000, 6000);
    setBackColor(forms::colors::White);
    setBorderStyle(forms::FormBorderStyle::FixedSingle);
    // With key preview the form sees keys typed into its controls, which lets Form_KeyDown record
    // them.
    setKeyPreview(true);
  }
  void designInputs() {
    fraInput.setCaption("Input");
    fraInput.move(120, 120, 4200, 4200);
    // Controls go into the frame first and are then placed by coordinates counted from the frame's
    // corner. optShape is missing here because its own loop below sets the container.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&lblfn, &txtfn, &txtap, &cboQRG, &lstPass,
                                                                    &chkWiper, &slVc, &hsbZoom})
      c->setContainer(fraInput);
    lblfn.setCaption("fn:");
    lblfn.setTag("1104");
    lblfn.move(120, 360, 900, 255);
    txtfn.move(1200, 330, 1215, 285);
    txtfn.setAlignment(forms::Alignment::Right);
    txtap.move(1200, 720, 1215, 285);
    cboQRG.setStyle(forms::ComboStyle::DropDownList);
    cboQRG.move(1200, 1100, 2000, 315);
    lstPass.move(120, 1500, 1500, 900);
    chkWiper.setCaption("Wiper");
    chkWiper.move(1800, 1500, 1500, 255);
    const char* shapes[] = {"C", "Round", "Profile"};
    // The index picks both the text and the row: tops are 1800, 2100 and 2400, so the last button
    // ends at 2655, above the slider at 2900.
    optShape.forEach([&](forms::OptionButton& o) {
      o.setContainer(fraInput);
      o.setCaption(shapes[o.index()]);
      o.move(1800, 1800 + o.index() * 300, 2300, 255);
    });
    slVc.move(120, 2900, 3000, 450);
    // The range is complete before the value is set, so 150 falls within 100 to 200 when it
    // arrives.
    slVc.setMax(200);
    slVc.setMin(100);
    slVc.setValue(150);
    hsbZoom.move(120, 3600, 3000, 255);
    hsbZoom.setMax(10);
  }
  void designResults() {
    fraResult.setCaption("Result");
    fraResult.move(4440, 120, 4300, 3000);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&lblVc, &fgap, &picBox})
      c->setContainer(fraResult);
    // Label 0 sits at top 360, level with lblVc, and label 1 at 660. Both end at 120 + 2700 =
    // 2820, just left of lblVc at 2900.
    lblRes.forEach([&](forms::Label& l) {
      l.setContainer(fraResult);
      l.move(120, 360 + l.index() * 300, 2700, 255);
    });
    lblRes(0).setCaption("Cutting speed (Vc):");
    lblRes(0).setTag("1047");
    lblRes(1).setCaption("m/min");
    lblVc.move(2900, 360, 1000, 255);
    lblVc.setAlignment(forms::Alignment::Right);
    lblVc.setBorderStyle(forms::BorderStyle::FixedSingle);
    lblVc.setForeColor(forms::rgb(0, 0, 255));
    fgap.move(120, 1000, 3000, 1200);
    fgap.setCols(3);
    picBox.move(3200, 1000, 900, 900);
    // Image1, Line1 and the two buttons stay directly on the form. The input frame ends at 120 +
    // 4200 = 4320, so the line at 4400 and the image at 4440 lie below it.
    Image1.move(120, 4440, 1200, 600);
    Line1.setPoints(120, 4400, 8760, 4400);
    cmdCalc.setCaption("Calculate");
    cmdCalc.move(4440, 3300, 1500, 375);
    // Disabled by design although it is the default button; the reload test enables it and expects
    // it disabled again.
    cmdCalc.setEnabled(false);
    cmdCalc.setDefault(true);
    cmdBack.setCaption("<<  Back");
    cmdBack.move(7200, 3300, 1500, 375);
    cmdBack.setCancel(true);
    sbStatusBar.addPanel(4000);
    sbStatusBar.addPanel(2000, "Ver: 1.0.0");
    Timer1.setInterval(50);
    // The interval is set but the timer is off, so no tick is recorded until a test enables it.
    Timer1.setEnabled(false);
  }
  void designMenus() {
    mnuFile.setCaption("File");
    mnuFileSaveAs.setCaption("Save as ...");
    mnuFileSaveAs.setEnabled(false);
    mnuFileSep.setCaption("-");
    mnuFileExit.setCaption("Close");
    mnuPopUp.setCaption("PopUp");
    // Hidden on the menu bar, as it is meant to be opened as a pop-up.
    mnuPopUp.setVisible(false);
    mnuPopUpClose.setCaption("Close");
  }
  void wireEvents() {
    txtfn.Change = [this] { events.push_back("txtfn_Change " + txtfn.text()); };
    txtfn.GotFocus = [this] { events.push_back("txtfn_GotFocus"); };
    txtfn.LostFocus = [this] { events.push_back("txtfn_LostFocus"); };
    txtfn.Validate = [this](bool& cancel) {
      events.push_back("txtfn_Validate");
      cancel = refuseValidate;
    };
    txtfn.KeyPress = [this](int& keyAscii) {
      if (keyAscii == 'x') keyAscii = 0;  // swallowed
    };
    txtap.GotFocus = [this] { events.push_back("txtap_GotFocus"); };
    cboQRG.Click = [this] { events.push_back("cboQRG_Click " + std::to_string(cboQRG.listIndex())); };
    lstPass.Click = [this] { events.push_back("lstPass_Click " + std::to_string(lstPass.listIndex())); };
    chkWiper.Click = [this] { events.push_back("chkWiper_Click " + std::to_string(chkWiper.value())); };
    // One handler serves the whole array and learns from the index which button was clicked.
    optShape.Click = [this](int index) { events.push_back("optShape_Click " + std::to_string(index)); };
    lblRes.MouseUp = [this](int index, int button, int, double, double) {
      events.push_back("lblRes_MouseUp " + std::to_string(index) + " " + std::to_string(button));
    };
    slVc.Click = [this] { events.push_back("slVc_Click " + std::to_string(slVc.value())); };
    slVc.Scroll = [this] { events.push_back("slVc_Scroll"); };
    hsbZoom.Change = [this] { events.push_back("hsbZoom_Change " + std::to_string(hsbZoom.value())); };
    fgap.DblClick = [this] { events.push_back("fgap_DblClick " + std::to_string(fgap.row())); };
    cmdCalc.Click = [this] { events.push_back("cmdCalc_Click"); };
    cmdBack.Click = [this] { events.push_back("cmdBack_Click"); };
    mnuFileExit.Click = [this] { events.push_back("mnuFileExit_Click"); };
    mnuPopUpClose.Click = [this] { events.push_back("mnuPopUpClose_Click"); };
    Timer1.Tick = [this] { events.push_back("Timer1_Timer"); };
  }
};
