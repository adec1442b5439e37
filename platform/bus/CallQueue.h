// SPDX-License-Identifier: MIT
// The calls that wait while another call holds the program (in a message box's loop, say), bounded by
// their number and by the bytes they hold, so that hosts calling on and on cannot fill the memory.
#pragma once

#include <QDBusMessage>
#include <cstddef>
#include <deque>

namespace bus {

class CallQueue {
 public:
  static constexpr size_t MostCalls = 500;
  static constexpr qsizetype MostBytes = 4 * 1024 * 1024;

  // Keeps the call at the end; false, keeping nothing, when it would pass either bound.
  bool push(const QDBusMessage& call);
  bool empty() const { return calls_.empty(); }
  // The first call kept; the queue must not be empty.
  QDBusMessage pop();
  size_t size() const { return calls_.size(); }
  qsizetype bytes() const { return bytes_; }

 private:
  struct Waiting {
    QDBusMessage call;
    qsizetype bytes = 0;
  };
  std::deque<Waiting> calls_;
  qsizetype bytes_ = 0;
};

// The bytes a call holds: its path, interface and member, its texts and byte arrays by their length,
// every other value by its size on the bus, arrays, structures and variants counted through.
qsizetype callBytes(const QDBusMessage& call);

}  // namespace bus
