// SPDX-License-Identifier: MIT
#include "platform/bus/NameHandOver.h"

#include <ranges>

namespace bus {
namespace {

constexpr int ClaimAttempts = 3;

}  // namespace

// The callbacks hold this, which is why the object cannot be copied. Each server can ask for the
// names back, but only the lead waits in line, so only it reports a name won.
NameHandOver::NameHandOver(std::vector<AutomationServer*> servers) : servers_(std::move(servers)) {
  for (AutomationServer* server : servers_) server->setTakeBack([this] { return takeNamesBack(); });
  if (!servers_.empty()) servers_.front()->setNameWon([this] { leadWon(); });
}

void NameHandOver::setWon(std::function<void()> callback) {
  won_ = std::move(callback);
}

void NameHandOver::setFailed(std::function<void(const std::string&)> callback) {
  failed_ = std::move(callback);
}

// Everything is published before the first name is claimed, so a host that finds a name also finds
// its objects. True does not yet mean owned: in line, leadWon takes the later names. Needs at
// least one server.
bool NameHandOver::start(std::string& error) {
  for (AutomationServer* server : servers_)
    if (!server->publish(error)) return false;
  switch (servers_.front()->claimName(true, error)) {
    case NameClaim::Owned:
      if (claimFollowers(error)) return true;
      releaseNames();
      return false;
    case NameClaim::InLine:
      return true;
    default:
      return false;
  }
}

// Nobody who does not own the lead owns a later name, unless another program took it.
bool NameHandOver::claimFollowers(std::string& error) {
  for (AutomationServer* server : servers_ | std::views::drop(1))
    if (server->claimName(false, error) != NameClaim::Owned) return false;
  return true;
}

void NameHandOver::leadWon() {
  // A bus too busy to answer in time is asked again, twice.
  std::string error;
  for (int attempt = 0; attempt < ClaimAttempts; ++attempt)
    if (claimFollowers(error)) {
      if (won_) won_();
      return;
    }
  // Gives up the lead too, so that the next process in line can win the whole set.
  releaseNames();
  if (failed_) failed_(error);
}

void NameHandOver::releaseNames() {
  for (AutomationServer* server : servers_ | std::views::reverse) server->releaseName();
}

bool NameHandOver::takeNamesBack() {
  // The lead comes first; if a later name then fails, all are released, even a lead owned on
  // entry.
  if (!servers_.front()->ownsName() && !servers_.front()->takeNameBack()) return false;
  std::string error;
  if (claimFollowers(error)) return true;
  releaseNames();
  return false;
}

}  // namespace bus
