// SPDX-License-Identifier: MIT
// Opens a new mail in the desktop's mail program through xdg-email: started without a shell, from an
// argument vector, and never waited on for long.
#include "platform/mail/XdgEmail.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/mail/MailtoUri.h"

extern char** environ;

namespace mail {
namespace {

constexpr const char* XdgEmail = "xdg-email";
constexpr int NoMethodStatus = 3;
constexpr std::size_t ErrorOutputRead = 4096;
constexpr std::chrono::milliseconds PollInterval{10};

// The owner of a file descriptor.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Spawn attributes: a session of its own (the mail program outlives this one and its terminal), default
// signal handling and no blocked signals, whatever this program set up.
class SpawnSetup {
 public:
  explicit SpawnSetup(int errorOutput) {
    ::posix_spawnattr_init(&attributes_);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    ::posix_spawnattr_setsigmask(&attributes_, &none);
    ::posix_spawnattr_setsigdefault(&attributes_, &all);
    ::posix_spawnattr_setflags(&attributes_,
                               POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    ::posix_spawn_file_actions_init(&actions_);
    ::posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_adddup2(&actions_, errorOutput, STDERR_FILENO);
  }
  ~SpawnSetup() {
    ::posix_spawn_file_actions_destroy(&actions_);
    ::posix_spawnattr_destroy(&attributes_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  // 0, or the error number of the start.
  int spawn(pid_t& pid, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(XdgEmail));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    return ::posix_spawnp(&pid, XdgEmail, &actions_, &attributes_, argv.data(), environ);
  }

 private:
  posix_spawnattr_t attributes_;
  posix_spawn_file_actions_t actions_;
};

// The exit status once the process ended within the wait; nothing while it still runs.
std::optional<int> waitForStatus(pid_t pid, std::chrono::milliseconds wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    int status = 0;
    const pid_t got = ::waitpid(pid, &status, WNOHANG);
    if (got == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (got < 0 && errno != EINTR) return std::nullopt;
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(PollInterval);
  }
}

// The process runs on; its status is collected when it ends, so that it leaves no zombie behind.
void reapInBackground(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

// The first non-empty line of what the process wrote to its error output. The output is a file in
// memory, not a pipe: the mail program that xdg-email starts inherits it and may write to it long after
// this program has stopped reading, which would kill it through a broken pipe.
std::string firstErrorLine(int fd) {
  std::array<char, ErrorOutputRead> buffer{};
  const ssize_t got = ::pread(fd, buffer.data(), buffer.size(), 0);
  if (got <= 0) return {};
  std::string_view output(buffer.data(), static_cast<std::size_t>(got));
  while (!output.empty()) {
    const std::size_t end = output.find_first_of("\r\n");
    std::string_view line = output.substr(0, end);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    if (!line.empty()) return std::string(line);
    if (end == std::string_view::npos) break;
    output.remove_prefix(end + 1);
  }
  return {};
}

MailLaunch failed(int status, std::string description) {
  return {MailOutcome::Failed, status, std::move(description), std::nullopt};
}

MailLaunch fromStatus(int status, int errorOutput) {
  if (status == 0) return {};
  if (status == NoMethodStatus) return {MailOutcome::NoMailProgram, status, {}, std::nullopt};
  std::string description = firstErrorLine(errorOutput);
  return failed(status, description.empty() ? xdgEmailStatusText(status) : std::move(description));
}

}  // namespace

std::vector<std::string> xdgEmailArguments(const MailRequest& request) {
  std::vector<std::string> args{"--utf8"};
  if (request.attachment) {
    args.emplace_back("--attach");
    args.push_back(request.attachment->path().string());
  }
  args.push_back(mailtoUri(request.recipients, request.subject, request.body));
  return args;
}

MailLaunch openMail(const MailRequest& request, std::chrono::milliseconds wait) {
  const Descriptor errorOutput(::memfd_create("xdg-email-errors", MFD_CLOEXEC));
  if (errorOutput.get() < 0)
    return failed(errno, std::string("cannot start xdg-email: ") + std::strerror(errno));
  SpawnSetup setup(errorOutput.get());
  pid_t pid = 0;
  if (const int error = setup.spawn(pid, xdgEmailArguments(request)); error != 0) {
    if (error == ENOENT) return {MailOutcome::NoMailProgram, 0, {}, std::nullopt};
    return failed(error, std::string("cannot start xdg-email: ") + std::strerror(error));
  }
  if (const auto status = waitForStatus(pid, wait)) return fromStatus(*status, errorOutput.get());
  reapInBackground(pid);
  MailLaunch launch;
  launch.stillRunning = pid;
  return launch;
}

std::string xdgEmailStatusText(int status) {
  switch (status) {
    case 1:
      return "Error in the command line of xdg-email.";
    case 2:
      return "A file passed to xdg-email does not exist.";
    case 3:
      return "A required tool could not be found.";
    case 4:
      return "The mail program could not open the mail.";
    case 5:
      return "No permission to read a file passed to xdg-email.";
    default:
      if (status > 128) return "xdg-email was ended by signal " + std::to_string(status - 128) + ".";
      return "xdg-email ended with status " + std::to_string(status) + ".";
  }
}

}  // namespace mail
