// SPDX-License-Identifier: MIT
// The fine boring window's own input behaviour: the completion of the three feed boxes from the one
// entered last.
#include "app/calculators/boringfine/frmBoringFine.h"

// Runs with a feed, an entering angle and a depth of cut; the component is created only then. The
// tool has one edge: the feed per revolution is the feed per edge.
void frmBoringFine::CalcFeedFields() {
  try {
    const int feed = CompanionFeed();
    if (feed == 0 || ValueOf(txtKr) == 0 || !(ValueOf(txtap) > 0)) return;
    auto component = CreateComponent<Rennick::TurningComponent>();
    CompleteFeeds(*component, feed, 1, InMillimetres(txtap));
  } catch (const std::exception& e) {
    ReportError(e);
  }
}
