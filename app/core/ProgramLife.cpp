// SPDX-License-Identifier: MIT
#include "app/core/ProgramLife.h"

#include "app/core/TextNumbers.h"
#include "app/core/frmMainPlaceholder.h"
#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"

namespace modQuorix {

namespace {

constexpr const char* Settings = "Settings";

MainFormFactory mainFormFactory;

std::string inProgramFolder(const char* name) {
  return (automation::programFolder() / name).string();
}

std::string readAndWriteBack(const char* key, const std::string& defaultValue) {
  std::string value = gIni.GetFile(Settings, key, defaultValue);
  gIni.WriteFile(Settings, key, value);
  return value;
}

bool readFlag(const char* key, bool defaultValue) {
  return TextToBoolean(gIni.GetFile(Settings, key, defaultValue), defaultValue);
}

std::string booleanText(bool value) {
  return value ? "True" : "False";
}

std::shared_ptr<forms::Form> newMainForm() {
  if (mainFormFactory) return mainFormFactory();
  return forms::Application::current().create<frmMainPlaceholder>();
}

}  // namespace

void SetMainFormFactory(MainFormFactory factory) {
  mainFormFactory = std::move(factory);
}

void ReadDatabasePaths() {
  gIni.CreateIni(automation::programFolder());
  gsDataDB = readAndWriteBack("DataDB", inProgramFolder("Calculate.db"));
  gsLangDB = readAndWriteBack("LangDB", inProgramFolder("Lang.db"));
}

void ReadPicturePaths() {
  gsPicPath = gIni.GetFile(Settings, "PicPath", inProgramFolder("Help"));
  gsInfoIcon = gIni.GetFile(Settings, "InfoIcon", inProgramFolder("InfoIcon.ico"));
}

void ReadLanguageSetting() {
  if (gsLanguage.empty()) gsLanguage = gIni.GetFile(Settings, "Lang", "ENG");
}

void OpenDatabases() {
  if (!gdbData) gdbData = dao::openDatabase(gsDataDB);
  if (!gdbLang) gdbLang = dao::openDatabase(gsLangDB);
}

void StartMainMenu() {
  ReadDatabasePaths();
  gbShowTooltip = readFlag("ShowTooltip", false);
  gbShowIntro = readFlag("ShowIntro", true);
  gbShowDefault = readFlag("ShowDefault", false);
  gIni.WriteFile(Settings, "ShowDefault", booleanText(gbShowDefault));
  gfrmMain = newMainForm();
  gfrmMain->show(forms::ShowMode::Modeless);
}

bool InitSettings() {
  ReadDatabasePaths();
  ReadPicturePaths();
  ReadLanguageSetting();
  OpenDatabases();
  return true;
}

void QuitProgram(forms::Form& unloadingWindow) {
  forms::Application& app = forms::Application::current();
  for (size_t i = app.forms().size(); i-- > 1;)
    if (i < app.forms().size() && app.forms()[i] != &unloadingWindow) app.forms()[i]->unload();
  if (gdbData) gdbData.close();
  gdbData = {};
  app.End();
}

}  // namespace modQuorix
