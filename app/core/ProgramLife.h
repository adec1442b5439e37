// SPDX-License-Identifier: MIT
// The program's life around the module state: the stand-alone start, the settings every start reads,
// the opening of the two databases, and the one shutdown sequence.
#pragma once

#include <functional>
#include <memory>

namespace forms {
class Form;
}

namespace modQuorix {

// Creates the main window of a stand-alone start. Until the program sets one, StartMainMenu creates
// the core's own least main window (frmMainPlaceholder), which keeps the core testable without the menus.
using MainFormFactory = std::function<std::shared_ptr<forms::Form>()>;
void SetMainFormFactory(MainFormFactory factory);

// Names the settings file in the program folder, reads DataDB and LangDB (defaults Calculate.db and
// Lang.db in the program folder) and writes them back at once.
void ReadDatabasePaths();
// gsPicPath := key PicPath (default the folder Help), gsInfoIcon := key InfoIcon (default
// InfoIcon.ico), both in the program folder; nothing is written back.
void ReadPicturePaths();
// gsLanguage := key Lang (default "ENG"), only while it is empty.
void ReadLanguageSetting();
// Opens each database read-only while its reference is empty. Raises the database's error (3024 for a
// missing file; 3343 for a file without the program's tables, or a language database without texts in
// gsLanguage). A database opened ahead from the same file is taken, with the error its opening gave.
void OpenDatabases();
// Starts opening both databases named in the settings file on a worker, beside the program's start:
// whichever window comes first opens them. Writes nothing; reports nothing until OpenDatabases.
void OpenDatabasesAhead();

// The stand-alone start of the windows: settings file, database paths, the flags ShowTooltip,
// ShowIntro and ShowDefault (ShowDefault written back), then a new main window shown modeless in
// gfrmMain. Traps nothing.
void StartMainMenu();

// The first step of every host entry: settings file, database paths, picture paths, language, both
// databases open. Returns True; a failure is raised to the entry, which reports it.
bool InitSettings();

// The shutdown sequence that the unload of the main window and of the calculators runs while
// gbQuitOnUnload is set: unloads the loaded windows from the last down to the second (the unloading
// window itself is left to finish its own unload), closes the material database (the language database
// stays open) and ends the program at once. Asked for again by a window that the sequence unloads, it
// returns at once: that window's unload finishes, then the sequence goes on with the next window.
void QuitProgram(forms::Form& unloadingWindow);

}  // namespace modQuorix
