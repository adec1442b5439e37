// SPDX-License-Identifier: MIT
// The boring windows' feed boxes: the feed the user types is the feed, whatever the focus passes
// through afterwards.
#include "app/calculators/boring/BoringWindow.h"

// A feed box the user types into becomes at once the only one of the three that Tab reaches: the two
// others are computed from it, and a Tab that went on to one of them (the tab stops of leaving it come
// too late for that Tab) would make its rounded value the feed entered last.
void BoringWindow::WireTypedFeeds() {
  for (forms::TextBox* box : FeedBoxes()) {
    box->KeyDown = [this, box](int&, int) { feedKeyDownIn_ = box; };
    box->Change = [this, box, change = box->Change] {
      if (feedKeyDownIn_ == box) KeepFeedTabStop(*box);
      if (change) change();
    };
    box->LostFocus = [this, leave = box->LostFocus] {
      feedKeyDownIn_ = nullptr;
      if (leave) leave();
    };
  }
}

void BoringWindow::KeepFeedTabStop(forms::TextBox& box) {
  for (forms::TextBox* feed : FeedBoxes()) feed->setTabStop(feed == &box);
}
