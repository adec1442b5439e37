// SPDX-License-Identifier: MIT
// Which of the input-box handler families a numeric box of a calculator window runs, event by event.
#pragma once

enum class OnChange {
  Nothing,
  ClearsResults,        // ChangeClearsResults: ClearResults while bClear is True
  AlwaysClearsResults,  // ChangeAlwaysClearsResults
};

enum class OnLeave {
  Nothing,
  RecalcFeed,   // LeaveRecalcFeed: the feed boxes follow a changed geometry
  FeedBox,      // LeaveFeedBox: the other feed values follow this one
  FeedBoxOnly,  // LeaveFeedBoxOnly: the other feed boxes are emptied, nothing is computed
};

struct BoxHandlers {
  OnChange change = OnChange::Nothing;
  // 0: SelectAllOnFocus; 1 to 3: SelectFeedBoxOnFocus with this feed code.
  int feedCode = 0;
  OnLeave leave = OnLeave::Nothing;
  // ValidateNumberBox; false when the window wires a validation of its own.
  bool validateNumber = true;
};
