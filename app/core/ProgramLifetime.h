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
  // Watches the application's windows; `endProcess` runs when neither windows nor instances are left.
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
  forms::Application& app_;
  std::function<void()> endProcess_;
  std::map<std::string, int> held_;
  bool ended_ = false;
};

}  // namespace modQuorix
