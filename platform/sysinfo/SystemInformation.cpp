// SPDX-License-Identifier: MIT
// Starts a system-information program of this machine, chosen from a fixed list, without a shell.
#include "platform/sysinfo/SystemInformation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace sysinfo {
namespace {

// Held in a function-local static, so the list exists at its first use whatever the order of
// static initialization; it stays empty until setSearchFoldersForTests fills it.
std::vector<std::filesystem::path>& testFolders() {
  static std::vector<std::filesystem::path> folders;
  return folders;
}

// A directory usually has execute permission too, so access alone would accept one. stat follows
// symbolic links, so a link to a regular file counts.
bool isExecutableFile(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  return ::access(file.c_str(), X_OK) == 0;
}

// Reads the errno that the started program's process wrote before it failed; 0 when exec succeeded
// (the pipe closed on exec without data).
int readExecError(int fd) {
  int error = 0;
  ssize_t got;
  do {
    got = ::read(fd, &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  // An int is far below the size up to which a pipe write is atomic, so the read gets the whole
  // number or end of file, never a part.
  return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

// In the intermediate child: only async-signal-safe calls until exec or _exit.
[[noreturn]] void runGrandchild(const char* file, const char* argv0, int errorFd) {
  ::setsid();
  // The second fork orphans the program: its parent exits at once and the system adopts it, so
  // this process never has to reap it.
  const pid_t grandchild = ::fork();
  if (grandchild == 0) {
    char* const argv[] = {const_cast<char*>(argv0), nullptr};
    ::execv(file, argv);
    const int error = errno;
    [[maybe_unused]] ssize_t ignored = ::write(errorFd, &error, sizeof error);
    ::_exit(127);
  }
  // A failed fork goes through the same pipe; otherwise the end of file would read as a successful
  // start.
  if (grandchild < 0) {
    const int error = errno;
    [[maybe_unused]] ssize_t ignored = ::write(errorFd, &error, sizeof error);
  }
  ::_exit(0);
}

}  // namespace

const std::vector<std::string>& knownPrograms() {
  static const std::vector<std::string> programs = {
      "gnome-system-monitor", "kinfocenter",       "hardinfo2", "hardinfo",
      "mate-system-monitor",  "xfce4-taskmanager", "lxtask",
  };
  return programs;
}

std::vector<std::filesystem::path> searchFolders() {
  if (!testFolders().empty()) return testFolders();
  return {"/usr/bin", "/bin", "/usr/local/bin"};
}

void setSearchFoldersForTests(std::vector<std::filesystem::path> folders) {
  testFolders() = std::move(folders);
}

std::optional<std::filesystem::path> findSystemInformationProgram() {
  const auto folders = searchFolders();
  // The program's rank outweighs the folder's: the first name in /usr/local/bin wins over the
  // second in /usr/bin.
  for (const std::string& program : knownPrograms())
    for (const auto& folder : folders)
      if (isExecutableFile(folder / program)) return folder / program;
  return std::nullopt;
}

bool startDetached(const std::filesystem::path& program) {
  // Both strings are built before the fork, because allocating memory in the child is not
  // async-signal-safe.
  const std::string file = program.string();
  const std::string argv0 = program.filename().string();
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    runGrandchild(file.c_str(), argv0.c_str(), fds[1]);
  }
  ::close(fds[1]);
  if (child < 0) {
    ::close(fds[0]);
    return false;
  }
  int status = 0;
  // Waits only for the intermediate child, which exits right after its fork, not for the program
  // itself.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // The parent's write end must be closed by now, or this read would never see end of file after a
  // successful exec.
  const int error = readExecError(fds[0]);
  ::close(fds[0]);
  return error == 0;
}

bool startSystemInformation() {
  const auto program = findSystemInformationProgram();
  return program && startDetached(*program);
}

}  // namespace sysinfo
