// SPDX-License-Identifier: MIT
// The common dialog control of a form: open and save dialogs, the printer and page-setup dialogs.
// Invisible on the form; each Show... asks the program's services.
#pragma once

#include <string_view>

#include "platform/forms/Control.h"

namespace forms {

// Flags of the file dialogs.
namespace cdl {
// Save asks before it takes a file that exists; "No" brings the dialog back.
inline constexpr int OverwritePrompt = 0x2;
}  // namespace cdl

// True when `file` ends with "." and `extension` (without its dot), in any case: "a.RTF" and "rtf".
bool endsWithExtension(std::string_view file, std::string_view extension);

struct CommonDialogState {
  std::string dialogTitle;
  std::string filter;
  int filterIndex = 1;
  std::string fileName;
  std::string initDir;
  std::string defaultExt;
  int flags = 0;
  bool cancelError = false;
  std::string replaceQuestion = "already exists.\nDo you want to replace it?";
};

class CommonDialog : public Designed<Control, CommonDialogState> {
 public:
  CommonDialog(Form& form, std::string name, ArraySlot slot = {});

  const std::string& dialogTitle() const;
  void setDialogTitle(std::string title);
  // "Description|pattern|Description|pattern", as "RichTextFormat (*.rtf)|*.rtf".
  const std::string& filter() const;
  void setFilter(std::string filter);
  int filterIndex() const;  // from 1
  void setFilterIndex(int index);
  const std::string& fileName() const;
  void setFileName(std::string fileName);
  const std::string& initDir() const;
  void setInitDir(std::string dir);
  // Without its dot ("rtf"): Save adds it to a chosen name that does not end with it.
  const std::string& defaultExt() const;
  void setDefaultExt(std::string ext);
  int flags() const;
  void setFlags(int flags);
  // What OverwritePrompt asks after the name of a file that exists and a blank; the program gives it
  // in its language, English otherwise.
  const std::string& replaceQuestion() const;
  void setReplaceQuestion(std::string question);
  // With CancelError the dialogs raise 32755 when the user cancels.
  bool cancelError() const;
  void setCancelError(bool cancelError);

  // The chosen file lands in FileName; cancel leaves it and raises 32755 under CancelError.
  void showOpen();
  void showSave();
  void showPrinter();
  void showPageSetup();

 private:
  void showFileDialog(bool save);
  std::string withDefaultExtension(const std::string& file) const;
  enum class Replace { Agreed, Refused, Abandoned };
  Replace askToReplace(const std::string& file);
  void cancelled();
};

}  // namespace forms
