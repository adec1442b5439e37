// SPDX-License-Identifier: MIT
#include "platform/bus/ServiceFile.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/automation/AutomationError.h"
#include "platform/automation/Object.h"
#include "platform/bus/BusNames.h"
#include "platform/files/FileReplacement.h"

namespace bus {
namespace {

namespace fs = std::filesystem;
using automation::err::InvalidProcedureCall;
using automation::err::PathFileAccess;

// Writes and removes the D-Bus service file that lets the session bus start a program by name.
// handleRegistrationArguments picks the action from the command line; registerServer checks the
// path, quotes it for the Exec line and writes the file, and unregisterServer deletes it. Both
// take the location from serviceFilePath, so removal finds what registration wrote only while the
// environment gives the same base folder.
fs::path homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid())) return entry->pw_dir;
  automation::raise(PathFileAccess, "bus", "The home folder is not known.");
}

bool isPlainPathCharacter(char c) {
  // A byte of a UTF-8 character can be negative as a plain char, and isalnum is undefined for such
  // values, hence the cast.
  return std::isalnum(static_cast<unsigned char>(c)) ||
         std::string_view("/._+-").find(c) != std::string_view::npos;
}

// The bus splits the Exec line like a shell, so a path with blanks or quotes is quoted.
std::string execArgument(const std::string& path) {
  bool plain = true;
  for (char c : path) plain = plain && isPlainPathCharacter(c);
  if (plain) return path;
  // Inside single quotes everything is literal, so /opt/My App/run becomes '/opt/My App/run'. A
  // path that itself holds a single quote needs the double-quoted form below, where /opt/it's $1
  // becomes "/opt/it's \$1".
  if (path.find('\'') == std::string::npos) return "'" + path + "'";
  std::string quoted = "\"";
  for (char c : path) {
    if (std::string_view("\"\\$`").find(c) != std::string_view::npos) quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

void writeAtomically(const fs::path& file, const std::string& text) {
  std::error_code ec;
  // The error code keeps this from throwing; if the folder is still not there, the write below
  // fails and supplies the reason.
  fs::create_directories(file.parent_path(), ec);
  std::string reason;
  if (!files::writeWholeFileText(file, text, reason))
    automation::raise(PathFileAccess, "bus", "Cannot write " + file.string() + ": " + reason);
}

}  // namespace

fs::path userServiceFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  fs::path base =
      dataHome && fs::path(dataHome).is_absolute() ? fs::path(dataHome) : homeFolder() / ".local/share";
  return base / "dbus-1" / "services";
}

fs::path serviceFilePath(std::string_view serviceName) {
  BusNames names = busNamesOf(serviceName);
  return userServiceFolder() / (names.service + ".service");
}

fs::path runningProgram() {
  return fs::read_symlink("/proc/self/exe");
}

void registerServer(std::string_view serviceName, const fs::path& program) {
  const std::string path = program.string();
  // Quoting would not help against a line break: it ends the Exec value, and the rest would be
  // read as another line of the service file.
  if (!program.is_absolute() || path.find_first_of("\r\n") != std::string::npos)
    automation::raise(InvalidProcedureCall, "bus",
                      "The program path must be absolute and on one line: " + path);
  fs::path file = serviceFilePath(serviceName);
  writeAtomically(
      file, "[D-BUS Service]\nName=" + std::string(serviceName) + "\nExec=" + execArgument(path) + "\n");
}

void unregisterServer(std::string_view serviceName) {
  fs::path file = serviceFilePath(serviceName);
  std::error_code ec;
  // A missing file makes remove return false without setting ec, so unregistering twice succeeds.
  fs::remove(file, ec);
  if (ec) automation::raise(PathFileAccess, "bus", "Cannot remove " + file.string() + ": " + ec.message());
}

std::optional<int> handleRegistrationArguments(int argc, char** argv, std::string_view serviceName,
                                               std::ostream& errors) {
  // The first matching argument decides and later ones are not looked at; other arguments are
  // skipped, so "--verbose --regserver" still registers.
  for (int i = 1; i < argc; ++i) {
    const bool doRegister = automation::equalsNoCase(argv[i], "--regserver");
    if (!doRegister && !automation::equalsNoCase(argv[i], "--unregserver")) continue;
    try {
      if (doRegister)
        registerServer(serviceName, runningProgram());
      else
        unregisterServer(serviceName);
      return 0;
    } catch (const std::exception& e) {
      errors << e.what() << "\n";
      return 1;
    }
  }
  return std::nullopt;
}

}  // namespace bus
