// SPDX-License-Identifier: MIT
// Start-up and resident memory under a display (Xvfb) and a session bus: from starting VeltraneModule
// to the calculator's main window mapped, against a bare Qt window of this build from its start to its
// map; the resident memory of each once its window is up, and of the turning window's process.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/core/clsIniFile.h"
#include "bench/support/BenchMain.h"
#include "bench/support/Calculator.h"
#include "bench/support/MappedWindows.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr auto TimeLimit = std::chrono::seconds(30);
constexpr auto Settle = std::chrono::milliseconds(300);  // the first paint done before memory is read

constexpr const char* MainWindowTitle = "Veltrane Module";

// Starts the program as the leader of a process group of its own: what it starts (VeltraneModule
// starts the calculator) stays in that group.
int spawn(const fs::path& program, std::vector<std::string> arguments) {
  pid_t pid = 0;
  std::string path = program.string();
  std::vector<char*> argv{path.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  const bool started = posix_spawn(&pid, path.c_str(), nullptr, &attributes, argv.data(), environ) == 0;
  posix_spawnattr_destroy(&attributes);
  return started ? pid : 0;
}

// A process that has ended but is not reaped yet (a zombie) counts as gone.
bool alive(int pid) {
  if (pid <= 0 || kill(pid, 0) != 0) return false;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const size_t close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() || line[close + 2] != 'Z';
}

// Ends the process group this benchmark started and waits until its window's process is gone.
void end(int group, int windowPid) {
  if (group <= 0) return;
  killpg(group, SIGTERM);
  if (windowPid > 0) kill(windowPid, SIGTERM);  // in the group unless it left it
  for (int i = 0; i < 500 && (alive(windowPid) || alive(group)); ++i) {
    waitpid(group, nullptr, WNOHANG);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  killpg(group, SIGKILL);
  waitpid(group, nullptr, 0);
}

// Starts `program`, waits for the wanted window, reads the memory of the window's process, ends it.
void measureStart(benchmark::State& state, const fs::path& program, const std::vector<std::string>& arguments,
                  const std::function<bool(const bench::MappedWindow&, int started)>& wanted) {
  // One connection for the whole run: an X server with no client left resets itself.
  static bench::MappedWindows windows;
  int64_t resident = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const int started = spawn(program, arguments);
    const bench::MappedWindow window =
        windows.waitFor([&](const bench::MappedWindow& w) { return wanted(w, started); }, TimeLimit);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (window.pid == 0) {
      end(started, 0);
      state.SkipWithError(("no window of " + program.filename().string() + " appeared").c_str());
      break;
    }
    std::this_thread::sleep_for(Settle);
    resident = bench::residentKiB(window.pid);
    end(started, window.pid);
  }
  state.counters["rss_kib"] = static_cast<double>(resident);
}

// The bare window at the size of the calculator's main window (600 x 357 pixels at 96 dpi), and at
// the turning window's (757 x 541): the drawing surface of a window grows with its size.
void BM_BareWindowStart(benchmark::State& state) {
  measureStart(state, BENCH_OUTPUT_FOLDER "/bench_bare_window", {"600", "357"},
               [](const bench::MappedWindow& w, int started) { return w.pid == started; });
}

void BM_BareTurningSizedWindow(benchmark::State& state) {
  measureStart(state, BENCH_OUTPUT_FOLDER "/bench_bare_window", {"757", "541"},
               [](const bench::MappedWindow& w, int started) { return w.pid == started; });
}

// The calculator's settings for the run: no introduction window before the main window (the user's
// "Do not show this message again"); the settings file is given back as it was afterwards.
class NoIntroduction {
 public:
  NoIntroduction() : file_(settingsFilePath(bench::programFolder())) {
    std::error_code missing;
    had_ = fs::copy_file(file_, kept_ / "COMQuorix.ini", missing);
    clsIniFile settings;
    settings.setINIFile(file_.string());
    settings.WriteFile("Settings", "ShowIntro", "False");
  }
  ~NoIntroduction() {
    std::error_code ignored;
    if (had_)
      fs::copy_file(kept_ / "COMQuorix.ini", file_, fs::copy_options::overwrite_existing, ignored);
    else
      fs::remove(file_, ignored);
  }

 private:
  fs::path file_;
  testsupport::TemporaryFolder kept_{"quorix-bench-settings"};
  bool had_ = false;
};

void BM_CalculatorStart(benchmark::State& state) {
  NoIntroduction settings;
  measureStart(state, bench::programFolder() / "VeltraneModule", {},
               [](const bench::MappedWindow& w, int) { return w.title == MainWindowTitle; });
}

void BM_TurningWindowProcess(benchmark::State& state) {
  measureStart(state, BENCH_OUTPUT_FOLDER "/bench_turning_window", {},
               [](const bench::MappedWindow& w, int started) { return w.pid == started; });
}
// Each start counts once: 15 starts of the calculator and its bare window, 5 of the turning window and
// its bare window; one of each in a smoke run.
void registerStarts() {
  const int starts = bench::smoke() ? 1 : 15;
  using Function = void (*)(benchmark::State&);
  for (auto [name, function, count] :
       {std::tuple<const char*, Function, int>{"BM_BareWindowStart", BM_BareWindowStart, starts},
        {"BM_CalculatorStart", BM_CalculatorStart, starts},
        {"BM_BareTurningSizedWindow", BM_BareTurningSizedWindow, bench::smoke() ? 1 : 5},
        {"BM_TurningWindowProcess", BM_TurningWindowProcess, bench::smoke() ? 1 : 5}})
    benchmark::RegisterBenchmark(name, function)
        ->UseManualTime()
        ->Iterations(count)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithRatios(argc, argv,
                              {{"start-up, VeltraneModule to main window mapped / bare window",
                                "BM_CalculatorStart", "BM_BareWindowStart", 1.5},
                               {"resident memory, main window / bare window", "BM_CalculatorStart#rss_kib",
                                "BM_BareWindowStart#rss_kib", 1.5},
                               {"resident memory, turning window / bare window",
                                "BM_TurningWindowProcess#rss_kib", "BM_BareTurningSizedWindow#rss_kib", 1.5}},
                              registerStarts);
}
