// SPDX-License-Identifier: MIT
// When the calculator process ends on its own: no window is loaded and no host holds an instance of
// one of its classes. (The shutdown sequence ends it at once, whatever hosts still hold.)
#pragma once

#include <functional>
#include <map>
#include <string>

namespace forms {
class Application;
}

namespace modQuorix {

class ProgramLifetime {
 public:
  // How an idle process ends. Its bus names go first, so that a host calling at once reaches a new
  // calculator instead of objects that are going; the calls that reached the old names before are
  // answered; then the process ends, unless one of those calls made it busy again (a host's new
  // instance, for which the names came back, or one passed on to their new owner and not answered
  // yet): it then takes its names back, when nobody has them, and lives on.
  struct Ending {
    std::function<void()> releaseNames;  // returns once the bus has taken them
    // Runs the function once the calls that have reached the program so far are answered.
    std::function<void(std::function<void()>)> afterArrivedCalls;
    std::function<void()> takeNamesBack;
    std::function<void()> endProcess;
  };

  // Watches the application's windows and ends the process as `ending` says.
  ProgramLifetime(forms::Application& app, Ending ending);
  // The same for a process without bus names: `endProcess` runs when neither windows nor instances are
  // left.
  ProgramLifetime(forms::Application& app, std::function<void()> endProcess);
  ProgramLifetime(const ProgramLifetime&) = delete;
  ProgramLifetime& operator=(const ProgramLifetime&) = delete;
  ~ProgramLifetime();

  // The instances that hosts hold of one class, as its server counts them.
  void setHeldInstances(const std::string& progId, int count);
  // Ends the process when it is idle (also for a process that was started but never used).
  void endWhenIdle();
  bool idle() const;

 private:
  void endUnlessBusyAgain();

  forms::Application& app_;
  Ending ending_;
  std::map<std::string, int> held_;
  bool namesReleased_ = false;
  bool ended_ = false;
};

}  // namespace modQuorix
