// SPDX-License-Identifier: MIT
// The state that more than one window needs, kept for the life of the process: language, area list,
// settings store, the two databases, navigation flags, host values and the open menu windows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/clsIniFile.h"
#include "platform/dao/Database.h"

namespace forms {
class Form;
}

class clsPropertys;

// One host preset per material main group (Populate_QRGM_Struct).
struct QrgmPreset {
  int32_t QRGM_ID = 0;
  std::string Grade;
  double hex = 0;
  double ap = 0;
  bool operator==(const QrgmPreset&) const = default;
};

namespace modQuorix {

// Current language code, also the text column of the language database. Any text until
// CheckLanguageMenu maps an unknown code to "ENG"; GetText never pastes an unknown code into a query.
inline std::string gsLanguage;
// Area list: comma-separated, single-quoted area codes, e.g. "'VN', 'VH'".
inline std::string gsArea;
// The one settings store; names no file until CreateIni.
inline clsIniFile gIni;
inline std::string gsDataDB;
inline std::string gsLangDB;
// The folder the user last saved a report, workbook or PDF file in; empty before the first save.
inline std::string gsReportFolder;
// Opened read-only at most once per process; gdbData is closed by the shutdown sequence, gdbLang never.
inline dao::Database gdbData;
inline dao::Database gdbLang;

// The main window and the milling, holemaking and turning choice windows.
inline std::shared_ptr<forms::Form> gfrmMain;
inline std::shared_ptr<forms::Form> gfrmMain2;
inline std::shared_ptr<forms::Form> gfrmMainDr;
inline std::shared_ptr<forms::Form> gfrmMainTr;
// Calculator windows just created by a choice window or a host entry.
inline std::shared_ptr<forms::Form> gfrmDrilling;
inline std::shared_ptr<forms::Form> gfrmBoringRough;
inline std::shared_ptr<forms::Form> gfrmBoringFine;
inline std::shared_ptr<forms::Form> gfrmTurningFamily;

// The host's values carried to a choice window; a new bag for each menu path of a host entry.
inline std::shared_ptr<clsPropertys> gProps;

inline bool gbShowTooltip = false;
// Navigation: the unload of a window tests gbQuitOnUnload first (end the program), then gbBackToMenu
// (show the window it came from).
inline bool gbBackToMenu = false;
inline bool gbQuitOnUnload = false;
inline std::string gsPicPath;
inline std::string gsInfoIcon;
inline bool gbShowIntro = false;
inline bool gbShowDefault = false;
// Set by the host entries, never back to False in the life of the process.
inline bool gbFromHost = false;
// No elements until the first Populate_QRGM_Struct.
inline std::vector<QrgmPreset> gPresets;
// The host's grade and product names, trimmed.
inline std::string gsGrade;
inline std::string gsProduct1;
inline std::string gsProduct2;

// The program's title: the settings file's name and every message box's title.
inline constexpr const char* ProgramTitle = "COMQuorix";

// Every variable back to its start value (windows released, databases closed): a new process, for tests.
void ResetModuleState();

}  // namespace modQuorix
