// SPDX-License-Identifier: MIT
// Postrel's window: the path of a command file, Send, and the structure of such a file as a reminder.
#include "mailsend/Form1.h"

#include "mailsend/MessageText.h"
#include "mailsend/Module1.h"
#include "platform/automation/CreateObject.h"
#include "platform/forms/Application.h"

Form1::Form1(Module1& module) : Form("Form1"), module_(module) {
  designWindow();
  designCommand();
  designFileStructure();
  cmdSend.Click = [this] { cmdSend_Click(); };
  cmdExit.Click = [this] { cmdExit_Click(); };
}

void Form1::designWindow() {
  setCaption(Caption);
  setBorderStyle(forms::FormBorderStyle::FixedSingle);
  const forms::FrameMetrics frame = app().frameMetrics(*this);
  move(0, 0, InnerWidth + 2 * frame.sides, InnerHeight + frame.title + frame.bottom);
  setMaxButton(false);
  setStartUpPosition(forms::StartUpPosition::CenterScreen);
}

// The window opens with the focus on Close: Close, the path, Send.
void Form1::designCommand() {
  Label1.setCaption("Command: File Path");
  Label1.move(240, 120, 1575, 255);
  txtEMail.move(1920, 120, 3615, 285);
  cmdSend.setCaption("Send");
  cmdSend.move(4200, 480, 1335, 375);
  cmdExit.setCaption("Close");
  cmdExit.move(2280, 3000, 1335, 375);
  cmdExit.setTabIndex(0);
  txtEMail.setTabIndex(1);
  cmdSend.setTabIndex(2);
}

void Form1::designFileStructure() {
  // As wide as Label1 (the designed 975 twips wrap the caption in the machine's wider font); the
  // structure column starts at 1920 either way.
  Label2.setCaption("File structure:");
  Label2.move(240, 840, 1575, 255);
  const struct {
    forms::Label& label;
    const char* caption;
    int top;
    int width;
  } rows[] = {
      {Label3, "[ADDRESS]", 840, 1215},     {Label4, "email address", 1080, 1215},
      {Label5, "[SUBJECT]", 1320, 1215},    {Label6, "email subject", 1560, 1215},
      {Label7, "[BODY]", 1800, 1215},       {Label8, "email body text", 2040, 1455},
      {Label9, "[ATTACHMENT]", 2280, 1455}, {Label10, "email attachment files", 2520, 1935},
  };
  for (auto& row : rows) {
    row.label.setCaption(row.caption);
    row.label.move(1920, row.top, row.width, 255);
    row.label.setFontBold(true);
  }
}

void Form1::Form_Load() {
  txtEMail.setText((automation::programFolder() / "Test.txt").string());
}

// The window stays open after every Send, so that several mails can be prepared one after the other.
void Form1::cmdSend_Click() {
  const std::string path = txtEMail.text();
  if (path.empty()) return;
  if (!Module1::IsNormalFile(path)) {
    app().msgBox(std::string(Module1::FileNotFound) + postrel::quotedInMessage(path), forms::msgbox::OKOnly);
    return;
  }
  module_.ReadCommandFile(path);
}

void Form1::cmdExit_Click() {
  unload();
}
