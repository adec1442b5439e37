// SPDX-License-Identifier: MIT
#include "platform/forms/CommonDialog.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/automation/AutomationError.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"

namespace forms {

// Shows the file, printer and page setup dialogs through the application's services and keeps
// their settings. A file dialog works on a request copied from those settings and repeats until a
// name is accepted or the user cancels; only an accepted name is written back. After a service
// returns, the end of the program is checked before its answer is used. Cancelling ends in one
// place, which raises an error or returns quietly as cancelError says.
bool endsWithExtension(std::string_view file, std::string_view extension) {
  if (file.size() <= extension.size() || file[file.size() - extension.size() - 1] != '.') return false;
  const std::string_view end = file.substr(file.size() - extension.size());
  return std::equal(end.begin(), end.end(), extension.begin(), extension.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

CommonDialog::CommonDialog(Form& form, std::string name, ArraySlot slot)
    : Designed(form, std::move(name), ControlKind::CommonDialog, slot) {
  setTabStop(false);
}

// The setters store directly, without the assign call that reports a changed property in other
// controls.
#define DIALOG_TEXT(getter, setter, field)          \
  const std::string& CommonDialog::getter() const { \
    touch();                                        \
    return s_.field;                                \
  }                                                 \
  void CommonDialog::setter(std::string value) {    \
    touch();                                        \
    s_.field = std::move(value);                    \
  }
DIALOG_TEXT(dialogTitle, setDialogTitle, dialogTitle)
DIALOG_TEXT(filter, setFilter, filter)
DIALOG_TEXT(fileName, setFileName, fileName)
DIALOG_TEXT(initDir, setInitDir, initDir)
DIALOG_TEXT(defaultExt, setDefaultExt, defaultExt)
DIALOG_TEXT(replaceQuestion, setReplaceQuestion, replaceQuestion)
#undef DIALOG_TEXT

int CommonDialog::filterIndex() const {
  return read(s_.filterIndex);
}
void CommonDialog::setFilterIndex(int index) {
  touch();
  s_.filterIndex = index;
}
int CommonDialog::flags() const {
  return read(s_.flags);
}
void CommonDialog::setFlags(int flags) {
  touch();
  s_.flags = flags;
}
bool CommonDialog::cancelError() const {
  return read(s_.cancelError);
}
void CommonDialog::setCancelError(bool cancelError) {
  touch();
  s_.cancelError = cancelError;
}

void CommonDialog::showOpen() {
  showFileDialog(false);
}
void CommonDialog::showSave() {
  showFileDialog(true);
}

void CommonDialog::showFileDialog(bool save) {
  touch();
  Application& a = app();
  FileDialogRequest request{save ? FileDialogKind::Save : FileDialogKind::Open,
                            s_.dialogTitle,
                            s_.filter,
                            s_.filterIndex,
                            s_.fileName,
                            s_.initDir,
                            s_.defaultExt,
                            &form()};
  for (;;) {
    std::optional<std::string> chosen = a.services().fileDialog(request);
    // Comes before the test for a cancelled dialog, so a program that ended meanwhile unwinds with
    // ProgramEnd and not with a cancel error.
    a.continueEndIfEnded();
    if (!chosen) {
      // Without cancelError this returns normally and fileName keeps its old value.
      cancelled();
      return;
    }
    // The extension is added before the question, so the file asked about is the one whose name is
    // returned.
    std::string file = save ? withDefaultExtension(*chosen) : *chosen;
    const Replace replace = save && (s_.flags & cdl::OverwritePrompt) ? askToReplace(file) : Replace::Agreed;
    if (replace == Replace::Abandoned) {
      cancelled();
      return;
    }
    if (replace == Replace::Refused) {
      // The dialog opens again with the refused name filled in; the stored fileName stays
      // unchanged until a name is agreed.
      request.fileName = std::move(file);
      continue;
    }
    s_.fileName = std::move(file);
    return;
  }
}

// "turning ap2.5 fn0.3" is a name, not a file of type ".3": only the default extension itself counts.
std::string CommonDialog::withDefaultExtension(const std::string& file) const {
  // Both "nc" and ".nc" are accepted as the default. With either, "turning ap2.5 fn0.3" becomes
  // "turning ap2.5 fn0.3.nc", while "part.NC" stays as it is.
  std::string_view extension = s_.defaultExt;
  if (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
  if (extension.empty() || endsWithExtension(file, extension)) return file;
  return file + "." + std::string(extension);
}

// Agreed when the file does not exist yet or the user agreed to replace it. Abandoned when the window
// that the question stood over went while it waited: the Save as ends with it instead of asking again.
CommonDialog::Replace CommonDialog::askToReplace(const std::string& file) {
  std::error_code error;
  const std::filesystem::path path(file);
  // These overloads return false on an error instead of throwing, so a path that cannot be
  // examined is agreed to without a question.
  if (!std::filesystem::exists(path, error) || std::filesystem::is_directory(path, error))
    return Replace::Agreed;
  const std::string prompt = path.filename().string() + " " + s_.replaceQuestion;
  Form* asking = app().activeForm();
  // A weak pointer notices when the form goes without keeping it alive itself.
  const std::weak_ptr<Form> asker = asking ? asking->weak_from_this() : std::weak_ptr<Form>();
  const bool shared = !asker.expired();  // else the form's owner keeps it alive
  const MsgResult answer =
      app().msgBox(prompt, msgbox::YesNo | msgbox::Exclamation | msgbox::DefaultButton2, s_.dialogTitle);
  if (asking) {
    const std::shared_ptr<Form> stillThere = asker.lock();
    // A shared form may be destroyed by now, so it is reached only through the locked pointer; the
    // raw one is used just for a form no shared pointer owns.
    if (shared ? !stillThere || !stillThere->isLoaded() : !asking->isLoaded()) return Replace::Abandoned;
  }
  // Any answer but Yes counts as a refusal and leads back to the dialog.
  return answer == MsgResult::Yes ? Replace::Agreed : Replace::Refused;
}

void CommonDialog::showPrinter() {
  touch();
  bool ok = app().services().printerDialog(PrinterDialogKind::Print, &form());
  app().continueEndIfEnded();
  if (!ok) cancelled();
}

void CommonDialog::showPageSetup() {
  touch();
  bool ok = app().services().printerDialog(PrinterDialogKind::PageSetup, &form());
  app().continueEndIfEnded();
  if (!ok) cancelled();
}

void CommonDialog::cancelled() {
  // May return normally, so callers must have nothing left to do after it.
  if (s_.cancelError) automation::raise(automation::err::DialogCancelled, displayName());
}

}  // namespace forms
