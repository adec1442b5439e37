// SPDX-License-Identifier: MIT
#include "app/core/windows/ReportFileDialog.h"

#include <filesystem>

#include "app/core/Language.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/DocumentsFolder.h"
#include "platform/forms/CommonDialog.h"

namespace fs = std::filesystem;

namespace {

// The files the reports write.
constexpr std::string_view ReportExtensions[] = {"rtf", "xlsx", "pdf"};

// The last report's name with this extension in place of its own: "turning ap2.5 fn0.3.rtf" becomes
// "turning ap2.5 fn0.3.xlsx", never "turning ap2.5 fn0.xlsx".
std::string startName(const std::string& lastName, std::string_view extension,
                      std::string_view suggestedName) {
  if (lastName.empty())
    return suggestedName.empty() ? std::string() : std::string(suggestedName) + "." + std::string(extension);
  // In the folder the user last saved in, which may be another window's.
  std::string name = modQuorix::gsReportFolder.empty()
                         ? lastName
                         : (fs::path(modQuorix::gsReportFolder) / fs::path(lastName).filename()).string();
  for (std::string_view own : ReportExtensions)
    if (forms::endsWithExtension(name, own)) {
      name.resize(name.size() - own.size() - 1);
      break;
    }
  return name + "." + std::string(extension);
}

// Where the user last saved, or the documents folder before the first save: never the program folder,
// which an installed program's user may not write.
std::string startFolder() {
  if (!modQuorix::gsReportFolder.empty()) return modQuorix::gsReportFolder;
  return documentsFolder().string();
}

}  // namespace

std::string askForReportFile(forms::CommonDialog& dialog, std::string title, std::string filter,
                             std::string_view extension, std::string_view suggestedName) {
  dialog.setDialogTitle(std::move(title));
  dialog.setCancelError(true);
  dialog.setFilter(std::move(filter));
  dialog.setDefaultExt(std::string(extension));
  dialog.setFlags(dialog.flags() | forms::cdl::OverwritePrompt);
  dialog.setReplaceQuestion(modQuorix::GetText(1285));
  dialog.setInitDir(startFolder());
  dialog.setFileName(startName(dialog.fileName(), extension, suggestedName));
  dialog.showSave();
  const fs::path chosen(dialog.fileName());
  if (chosen.has_parent_path()) modQuorix::gsReportFolder = chosen.parent_path().string();
  return dialog.fileName();
}
