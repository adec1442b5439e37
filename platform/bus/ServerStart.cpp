// SPDX-License-Identifier: MIT
#include "platform/bus/ServerStart.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "platform/automation/AutomationError.h"

extern char** environ;

namespace bus {
namespace {

namespace fs = std::filesystem;
using automation::err::CannotCreateObject;

// A started program that has ended (or is left as a zombie) can no longer take the name.
bool processGone(pid_t pid) {
  if (kill(pid, 0) != 0) return errno == ESRCH;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

// Started twice removed, in a session of its own, as a detached program is: the host's terminal and
// process group can end without taking the server along, and no ended server is left for the host to
// reap. Between fork and exec only async-signal-safe calls.
pid_t spawnDetached(const fs::path& program) {
  const std::string path = program.string();
  const std::string folder = program.parent_path().string();
  char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
  int pidPipe[2];
  if (pipe2(pidPipe, O_CLOEXEC) != 0) return 0;
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    const pid_t server = fork();
    if (server == 0) {
      // A host may ignore SIGPIPE; the server starts as the bus would start it.
      struct sigaction standard = {};
      standard.sa_handler = SIG_DFL;
      sigaction(SIGPIPE, &standard, nullptr);
      if (chdir(folder.c_str()) == 0) execve(path.c_str(), argv, environ);
      _exit(127);
    }
    (void)!write(pidPipe[1], &server, sizeof server);
    _exit(0);
  }
  close(pidPipe[1]);
  pid_t server = 0;
  if (child < 0 || read(pidPipe[0], &server, sizeof server) != sizeof server) server = 0;
  close(pidPipe[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return server > 0 ? server : 0;
}

}  // namespace

void raiseBusUnreachable(const std::string& service, const std::string& busError) {
  automation::raise(CannotCreateObject, service, "The session bus cannot be reached: " + busError);
}

void raiseNoActivation(const std::string& service, const std::string& activationError) {
  automation::raise(CannotCreateObject, service, "The session bus cannot start " + service + ": " + activationError);
}

ServerStart::ServerStart(const std::string& service, const StartOptions& options,
                         const std::string& activationError)
    : service_(service),
      program_(fs::absolute(options.programFolder) / options.programName),
      timeLimit_(options.timeLimit),
      deadline_(std::chrono::steady_clock::now() + options.timeLimit) {
  const std::string why = " (the session bus cannot start " + service + ": " + activationError + ")";
  if (!fs::is_regular_file(program_))
    automation::raise(CannotCreateObject, service, "The program " + program_.string() + " is missing" + why + ".");
  if (access(program_.c_str(), X_OK) == 0) pid_ = spawnDetached(program_);
  if (pid_ == 0)
    automation::raise(CannotCreateObject, service,
                      "The program " + program_.string() + " cannot be started" + why + ".");
}

void ServerStart::checkStillComing() const {
  if (processGone(pid_))
    automation::raise(CannotCreateObject, service_, program_.string() + " ended before it reached the session bus.");
  if (std::chrono::steady_clock::now() >= deadline_)
    automation::raise(CannotCreateObject, service_,
                      program_.string() + " did not reach the session bus within " +
                          std::to_string(timeLimit_.count() / 1000) + " seconds.");
}

}  // namespace bus
