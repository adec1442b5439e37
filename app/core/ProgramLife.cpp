// SPDX-License-Identifier: MIT
#include "app/core/ProgramLife.h"

#include <array>
#include <exception>
#include <future>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "app/core/Language.h"
#include "app/core/TextNumbers.h"
#include "app/core/frmMainPlaceholder.h"
#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/dao/DaoError.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"

namespace modQuorix {

namespace {

constexpr const char* Settings = "Settings";

MainFormFactory mainFormFactory;

std::string inProgramFolder(const char* name) {
  return (automation::programFolder() / name).string();
}

// The database files that the settings name, by default the program folder's own.
struct DatabasePaths {
  std::string data;
  std::string lang;
};

DatabasePaths databasePaths(const clsIniFile& settings) {
  return {settings.GetFile(Settings, "DataDB", inProgramFolder("Calculate.db")),
          settings.GetFile(Settings, "LangDB", inProgramFolder("Lang.db"))};
}

bool readFlag(const char* key, bool defaultValue) {
  return TextToBoolean(gIni.GetFile(Settings, key, defaultValue), defaultValue);
}

std::string booleanText(bool value) {
  return value ? "True" : "False";
}

// The tables that every window reads. A file without them is no database of this program (a 0-byte
// file opens as an empty database): it is refused at once, as a damaged file is, rather than failing in
// every query of every window.
constexpr std::array<std::string_view, 3> MaterialTables = {"rwkl_tblMaterial", "rwkl_tblMaterial_Data",
                                                            "rwkl_tblCutting_Speed"};
constexpr std::array<std::string_view, 1> LanguageTables = {"tblContentMatrix"};

template <size_t N>
dao::Database openProgramDatabase(const std::string& path, const std::array<std::string_view, N>& tables) {
  dao::Database database = dao::openDatabase(path);
  for (std::string_view table : tables)
    if (!database.hasTable(table)) dao::raiseDao(dao::err::UnrecognizedFormat, "DAO.Database", path);
  return database;
}

// A program database opened ahead, or the error of opening it.
struct OpenedAhead {
  std::string path;
  dao::Database database;
  std::exception_ptr error;
};

template <size_t N>
OpenedAhead openAhead(const std::string& path, const std::array<std::string_view, N>& tables) {
  OpenedAhead opened{path, {}, nullptr};
  try {
    opened.database = openProgramDatabase(path, tables);
  } catch (...) {
    opened.error = std::current_exception();
  }
  return opened;
}

// Both databases, opened on a worker beside the program's start or the main window's making: opening
// the material database takes longer than anything else in the main window's load.
std::future<std::pair<OpenedAhead, OpenedAhead>> openingAhead;

void startOpeningDatabases(const std::string& dataPath, const std::string& langPath) {
  openingAhead = std::async(std::launch::async, [dataPath, langPath] {
    return std::pair{openAhead(dataPath, MaterialTables), openAhead(langPath, LanguageTables)};
  });
}

// The database opened ahead, or the error of opening it, as opening it here would give them; opened
// here when that file was not opened ahead.
template <size_t N>
dao::Database takeOrOpen(std::optional<OpenedAhead>& ahead, const std::string& path,
                         const std::array<std::string_view, N>& tables) {
  std::optional<OpenedAhead> opened = std::exchange(ahead, std::nullopt);
  if (!opened || opened->path != path) return openProgramDatabase(path, tables);
  if (opened->error) std::rethrow_exception(opened->error);
  return std::move(opened->database);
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
  const DatabasePaths paths = databasePaths(gIni);
  gsDataDB = paths.data;
  gsLangDB = paths.lang;
  gIni.WriteFile(Settings, "DataDB", gsDataDB);
  gIni.WriteFile(Settings, "LangDB", gsLangDB);
}

void ReadPicturePaths() {
  gsPicPath = gIni.GetFile(Settings, "PicPath", inProgramFolder("Help"));
  gsInfoIcon = gIni.GetFile(Settings, "InfoIcon", inProgramFolder("InfoIcon.ico"));
}

void ReadLanguageSetting() {
  if (gsLanguage.empty()) gsLanguage = gIni.GetFile(Settings, "Lang", "ENG");
}

void OpenDatabasesAhead() {
  // Read only: the settings file is named, cleaned and written back by the first window's start.
  clsIniFile settings;
  settings.setINIFile(settingsFilePath(automation::programFolder()).string());
  const DatabasePaths paths = databasePaths(settings);
  startOpeningDatabases(paths.data, paths.lang);
}

void OpenDatabases() {
  std::optional<OpenedAhead> data, lang;
  if (openingAhead.valid()) std::tie(data, lang) = openingAhead.get();
  if (!gdbData) gdbData = takeOrOpen(data, gsDataDB, MaterialTables);
  if (!gdbLang) {
    // Checked here, not ahead: the language is chosen by now.
    dao::Database texts = takeOrOpen(lang, gsLangDB, LanguageTables);
    RequireLanguageTexts(texts, gsLanguage);
    gdbLang = std::move(texts);
  }
}

void StartMainMenu() {
  ReadDatabasePaths();
  if ((!gdbData || !gdbLang) && !openingAhead.valid()) startOpeningDatabases(gsDataDB, gsLangDB);
  gbShowTooltip = readFlag("ShowTooltip", false);
  gbShowIntro = readFlag("ShowIntro", true);
  gbShowDefault = readFlag("ShowDefault", false);
  gIni.WriteFile(Settings, "ShowDefault", booleanText(gbShowDefault));
  gfrmMain = newMainForm();
  try {
    gfrmMain->show(forms::ShowMode::Modeless);
  } catch (const std::exception&) {
    // The caller gets the error; a main window that never appeared must not keep the process alive,
    // nor databases opened ahead for it stay open.
    gfrmMain->discardFailedLoad();
    openingAhead = {};
    throw;
  }
}

bool InitSettings() {
  ReadDatabasePaths();
  ReadPicturePaths();
  ReadLanguageSetting();
  OpenDatabases();
  return true;
}

void QuitProgram(forms::Form& unloadingWindow) {
  // The windows that the sequence unloads run their own unload, which asks for the sequence again (an
  // activation on the way sets gbQuitOnUnload anew): the one already running goes on instead.
  static bool running = false;
  if (running) return;
  struct Running {
    Running() { running = true; }
    ~Running() { running = false; }
  } sequence;
  forms::Application& app = forms::Application::current();
  for (size_t i = app.forms().size(); i-- > 1;)
    if (i < app.forms().size() && app.forms()[i] != &unloadingWindow) app.forms()[i]->unload();
  if (gdbData) gdbData.close();
  gdbData = {};
  app.End();
}

}  // namespace modQuorix
