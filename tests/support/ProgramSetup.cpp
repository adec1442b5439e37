// SPDX-License-Identifier: MIT
#include "support/ProgramSetup.h"

#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/dao/Database.h"

namespace testsupport {

// Points the globals of modQuorix at one program folder, with settings going to the temporary
// folder; an empty materialDatabase selects the folder's own Calculate.db.
ProgramSetup::ProgramSetup(const std::filesystem::path& bin, const std::filesystem::path& materialDatabase) {
  using namespace modQuorix;
  automation::setProgramFolderForTests(bin);
  gIni.CreateIni(folder_.string());
  gdbLang = dao::openDatabase(bin / "Lang.db");
  gsLanguage = "ENG";
  gsDataDB = (materialDatabase.empty() ? bin / "Calculate.db" : materialDatabase).string();
  gdbData = dao::openDatabase(gsDataDB);
  gsInfoIcon = (bin / "InfoIcon.ico").string();
  gsPicPath = bin.string();
  gbShowDefault = true;
}

// The body runs before folder_ is destroyed, so the module state is reset while the settings
// folder still exists.
ProgramSetup::~ProgramSetup() {
  modQuorix::ResetModuleState();
}

}  // namespace testsupport
