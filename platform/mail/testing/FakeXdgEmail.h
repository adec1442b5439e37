// SPDX-License-Identifier: MIT
// A stand-in xdg-email for tests: a script first on PATH that records the arguments of each call and
// then exits with a chosen status, or sleeps. Header only, for test executables.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace mail::testing {

struct FakeBehaviour {
  int exitStatus = 0;
  std::string errorOutput;  // written to standard error before the exit
  int sleepSeconds = 0;     // sleeps this long instead of exiting (0: exits at once)
};

// An environment variable set to another value, or unset, until destroyed.
class ScopedVariable {
 public:
  ScopedVariable(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) saved_ = old;
    set(value);
  }
  ~ScopedVariable() { set(saved_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void set(const std::optional<std::string>& value) const {
    if (value)
      ::setenv(name_.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name_.c_str());
  }

  std::string name_;
  std::optional<std::string> saved_;
};

// PATH set to another value until destroyed.
class ScopedPath : public ScopedVariable {
 public:
  explicit ScopedPath(const std::string& value) : ScopedVariable("PATH", value) {}
};

class FakeXdgEmail {
 public:
  // Writes the script into `folder` and puts the folder first on PATH until destroyed.
  explicit FakeXdgEmail(std::filesystem::path folder, const FakeBehaviour& behaviour = {})
      : folder_(std::move(folder)), path_(folder_.string() + ":" + currentPath()) {
    std::filesystem::create_directories(folder_);
    write(behaviour);
  }
  FakeXdgEmail(const FakeXdgEmail&) = delete;
  FakeXdgEmail& operator=(const FakeXdgEmail&) = delete;

  // Changes what the next calls do.
  void write(const FakeBehaviour& behaviour) {
    const auto script = folder_ / "xdg-email";
    std::ofstream out(script, std::ios::trunc);
    out << "#!/bin/sh\n"
        << "n=$(/bin/cat '" << counter() << "' 2>/dev/null || echo 0)\n"
        << "n=$((n + 1))\n"
        << "echo $n > '" << counter() << "'\n"
        << "printf '%s\\0' \"$@\" > '" << (folder_ / "call-").string() << "'$n\n"
        << "echo $$ > '" << (folder_ / "pid").string() << "'\n";
    if (!behaviour.errorOutput.empty()) out << "printf '%s\\n' '" << behaviour.errorOutput << "' >&2\n";
    if (behaviour.sleepSeconds > 0) out << "exec /bin/sleep " << behaviour.sleepSeconds << "\n";
    out << "exit " << behaviour.exitStatus << "\n";
    out.close();
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  }

  int calls() const {
    std::ifstream in(counter());
    int n = 0;
    in >> n;
    return n;
  }

  // The arguments of call n (1 is the first).
  std::vector<std::string> arguments(int n) const {
    std::ifstream in(folder_ / ("call-" + std::to_string(n)), std::ios::binary);
    std::vector<std::string> args;
    for (std::string arg; std::getline(in, arg, '\0');) args.push_back(arg);
    return args;
  }
  std::vector<std::string> lastArguments() const { return arguments(calls()); }

  // The process id of the last call, once it has written it.
  pid_t lastPid() const {
    pid_t pid = 0;
    std::ifstream(folder_ / "pid") >> pid;
    return pid;
  }

  // True while the process of the last call is alive.
  bool running() const {
    const pid_t pid = lastPid();
    return pid > 0 && ::kill(pid, 0) == 0;
  }

  // Ends the process of the last call and waits up to a few seconds until it is gone.
  void endLast() const {
    const pid_t pid = lastPid();
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    for (int i = 0; i < 300 && ::kill(pid, 0) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  const std::filesystem::path& folder() const { return folder_; }

 private:
  static std::string currentPath() {
    const char* path = std::getenv("PATH");
    return path ? path : "/usr/bin:/bin";
  }
  std::string counter() const { return (folder_ / "count").string(); }

  std::filesystem::path folder_;
  ScopedPath path_;
};

}  // namespace mail::testing
