// SPDX-License-Identifier: MIT
// Postrel's window: the path of a command file, Send, and the structure of such a file as a reminder.
#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

class Module1;

class Form1 : public forms::Form {
 public:
  // The mail goes through the desktop's mail program (xdg-email).
  static constexpr const char* Caption = "Send Email with Desktop Mail";
  // The inner area, in twips.
  static constexpr int InnerWidth = 5775;
  static constexpr int InnerHeight = 3855;

  explicit Form1(Module1& module);

  forms::Label Label1{*this, "Label1"};
  forms::TextBox txtEMail{*this, "txtEMail"};
  forms::CommandButton cmdSend{*this, "cmdSend"};
  forms::CommandButton cmdExit{*this, "cmdExit"};

  // The structure of a command file: each header followed by what its section holds.
  forms::Label Label2{*this, "Label2"};
  forms::Label Label3{*this, "Label3"};
  forms::Label Label4{*this, "Label4"};
  forms::Label Label5{*this, "Label5"};
  forms::Label Label6{*this, "Label6"};
  forms::Label Label7{*this, "Label7"};
  forms::Label Label8{*this, "Label8"};
  forms::Label Label9{*this, "Label9"};
  forms::Label Label10{*this, "Label10"};

 protected:
  void Form_Load() override;

 private:
  void designWindow();
  void designCommand();
  void designFileStructure();
  void cmdSend_Click();
  void cmdExit_Click();

  Module1& module_;
};
