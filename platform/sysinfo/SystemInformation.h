// SPDX-License-Identifier: MIT
// Starts a system-information program of this machine, chosen from a fixed list, without a shell.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sysinfo {

// The programs tried, in this order; the first one found in a search folder is started.
const std::vector<std::string>& knownPrograms();

// The folders searched for them: the system's program folders, never the PATH of the environment or
// the working directory, so that nothing placed there can be started in their stead.
std::vector<std::filesystem::path> searchFolders();
// Tests search other folders; an empty list restores the system's.
void setSearchFoldersForTests(std::vector<std::filesystem::path> folders);

// The first known program that exists as an executable regular file in a search folder.
std::optional<std::filesystem::path> findSystemInformationProgram();

// Starts the program detached from this process (it outlives it and leaves no zombie), with no
// arguments and without a shell. False when it could not be started.
bool startDetached(const std::filesystem::path& program);

// Finds and starts a system-information program; false when none is found or it cannot be started.
bool startSystemInformation();

}  // namespace sysinfo
