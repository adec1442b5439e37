// SPDX-License-Identifier: MIT
// Watches the X display for top-level windows being mapped, as a window manager sees them: the moment a
// program's window appears, and which process it belongs to.
#pragma once

#include <chrono>
#include <functional>
#include <string>

struct xcb_connection_t;

namespace bench {

struct MappedWindow {
  std::string title;
  int pid = 0;  // 0 when the window does not say
};

class MappedWindows {
 public:
  MappedWindows();  // on $DISPLAY; raises std::runtime_error without one
  ~MappedWindows();
  MappedWindows(const MappedWindows&) = delete;
  MappedWindows& operator=(const MappedWindows&) = delete;

  // The first window mapped from now on for which `wanted` holds; nullopt-like (pid 0, no title)
  // after the time limit.
  MappedWindow waitFor(const std::function<bool(const MappedWindow&)>& wanted,
                       std::chrono::milliseconds limit);

 private:
  MappedWindow describe(unsigned window);
  unsigned atom(const char* name);

  xcb_connection_t* connection_ = nullptr;
  unsigned pidAtom_ = 0;
  unsigned nameAtom_ = 0;
};

}  // namespace bench
