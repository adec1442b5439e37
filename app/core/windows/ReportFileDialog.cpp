// SPDX-License-Identifier: MIT
#include "app/core/windows/ReportFileDialog.h"

#include <filesystem>

#include "app/core/Language.h"
#include "platform/forms/CommonDialog.h"

namespace {

std::string startName(const std::string& lastName, std::string_view extension,
                      std::string_view suggestedName) {
  if (!lastName.empty())
    return std::filesystem::path(lastName).replace_extension(std::string(extension)).string();
  // A suggestion is a name, not a file: "Milling 1.5" keeps its ".5".
  return suggestedName.empty() ? std::string() : std::string(suggestedName) + "." + std::string(extension);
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
  dialog.setFileName(startName(dialog.fileName(), extension, suggestedName));
  dialog.showSave();
  return dialog.fileName();
}
