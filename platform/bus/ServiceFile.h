// SPDX-License-Identifier: MIT
// Registration of an automation server for the user: a D-Bus service file that lets the session bus
// start the program when a host asks for its name (--regserver), and its removal (--unregserver).
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>

namespace bus {

// $XDG_DATA_HOME/dbus-1/services, or ~/.local/share/dbus-1/services when XDG_DATA_HOME is unset or
// not absolute.
std::filesystem::path userServiceFolder();

// <folder>/<name>.service; raises 5 for a name that is no valid bus name.
std::filesystem::path serviceFilePath(std::string_view serviceName);

// The absolute path of the running executable.
std::filesystem::path runningProgram();

// Writes the service file (atomically) with the program's absolute path. Raises 5 for an invalid
// name or a path that is not absolute or holds a line break, 75 when the file cannot be written.
void registerServer(std::string_view serviceName, const std::filesystem::path& program);

// Removes the service file; a file that is not there is no error. Raises 75 when it cannot be removed.
void unregisterServer(std::string_view serviceName);

// A program's "--regserver" and "--unregserver" (without regard to case): does it for the running
// program and gives the exit status (0, or 1 after a message on errors). Nothing when neither is given.
std::optional<int> handleRegistrationArguments(int argc, char** argv, std::string_view serviceName,
                                               std::ostream& errors);

}  // namespace bus
