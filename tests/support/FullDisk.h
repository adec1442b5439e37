// SPDX-License-Identifier: MIT
// A disk that fills up under a writer, for tests of what a failed write leaves behind: while the object
// lives, a write that would make any file of this process larger than the limit fails (EFBIG), as a
// write on a full disk fails. Unlike a read-only folder it also holds for the administrator. Keep its
// scope to the write itself: a test's own output into a file is limited too.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace testsupport {

class FullDisk {
 public:
  explicit FullDisk(rlim_t bytesPerFile) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limited = old_;
    limited.rlim_cur = bytesPerFile;
    // The writer is to see the failure, not be ended by the signal that comes with it.
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit old_{};
  void (*oldSignal_)(int) = SIG_DFL;
};

}  // namespace testsupport
