// SPDX-License-Identifier: MIT
// The bus names of one program's servers, which go together: a host that reaches one class by its name
// reaches the other in the same process. The names are handed from an ending process to a new one as
// one, so that no interleaving leaves them with two processes:
//   - the first server's name (the lead) is taken first and given up last; a later name is taken only
//     by the lead's owner, so whoever owns a later name owns the lead as well;
//   - a new process waits in line behind the lead's owner instead of giving up, and takes the later
//     names when it wins the lead;
//   - an ending process that finds a host's call among those that reached it takes all names back, or
//     none, and then passes the call on (AutomationServer::setTakeBack).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/bus/AutomationServer.h"

namespace bus {

class NameHandOver {
 public:
  // The lead first; the servers must outlive this.
  explicit NameHandOver(std::vector<AutomationServer*> servers);
  NameHandOver(const NameHandOver&) = delete;
  NameHandOver& operator=(const NameHandOver&) = delete;

  // Publishes every server and claims the lead, waiting in line while another process owns it. False,
  // with the reason, when the bus cannot be reached or a later name is owned by a process that does not
  // own the lead (no server of this program).
  bool start(std::string& error);

  // Later names first, the lead last; also leaves the line.
  void releaseNames();
  // All names or none: the lead when nobody owns it, then the others. False when the lead is taken.
  bool takeNamesBack();

  // Runs when every name was won after waiting in line.
  void setWon(std::function<void()> callback);
  // Runs when a later name is found owned by another program after the lead was won in line; the
  // process then holds no name.
  void setFailed(std::function<void(const std::string&)> callback);

 private:
  bool claimFollowers(std::string& error);
  void leadWon();

  std::vector<AutomationServer*> servers_;
  std::function<void()> won_;
  std::function<void(const std::string&)> failed_;
};

}  // namespace bus
