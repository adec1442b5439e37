// SPDX-License-Identifier: MIT
// The threading part of the hand-over, which the other calculators lack: the thread values an opener
// sets on the threading calculator, and the header rule of the thread choice that the calculator asks
// its choice window for when a host opened it.
#pragma once

#include <cstdint>
#include <string>

namespace forms {
class Label;
}

class ChoiceWindow;

// Reached with FamilyPart<ThreadingHandOver>(calculator, "threading").
class ThreadingHandOver {
 public:
  virtual ~ThreadingHandOver() = default;
  virtual void setThreadType(std::string sThreadType) = 0;  // Thread_Profile_ID of the profile
  virtual void setPitch(double dPitch) = 0;                 // mm, or threads per inch
  virtual void setTPI(bool bTPI) = 0;                       // dPitch holds threads per inch
  virtual void setInternal(bool bInternal) = 0;
  virtual void setNoOfPoints(int32_t lNoOfPoints) = 0;  // a host's number of insert points; 0: none
  virtual forms::Label& codeLabel() = 0;                // lblCode: the profile code
};

// A choice window that offers the thread choice.
class ThreadChoice {
 public:
  virtual ~ThreadChoice() = default;
  // The header token text of a thread: the threading and direction option tags, the profile's name
  // (from the choice's grid, else from the material database, else the id), the pitch as plain text
  // and its unit (" t.p.i", or " mm/" and the marker of text 1250).
  virtual std::string ThreadHeaderTokens(const std::string& threadType, bool internal, double pitch,
                                         bool tpi) = 0;
};

namespace modQuorix {

// The choice window's thread choice; 438 naming the window when it has none.
ThreadChoice& ThreadChoiceOf(ChoiceWindow& menu);

}  // namespace modQuorix
