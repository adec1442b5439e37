// SPDX-License-Identifier: MIT
// Publishes one automation class on the user's session bus: hosts create instances through a
// factory object and reach their members by name (Get, Let, Call, Release).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/automation/Object.h"

namespace bus {

class ServerPublisher;

using ObjectFactory = std::function<std::shared_ptr<automation::Object>()>;

enum class NameClaim { Owned, InLine, Taken, Failed };

// Bus interface (names from BusNames):
//   factory   CreateInstance() -> o
//   instance  Get(s name) -> v;  Let(s name, v value);  Call(s name, av args) -> (v result, av args);
//             Release()
// Names are matched without regard to case by the object's member table; every argument of Call is
// passed by reference and comes back in the second result. An automation error becomes a bus error
// named after its number (BusNames) with its description as the message.
//
// Everything runs on the thread of the program's Qt event loop; calls are answered one after another,
// so a call that arrives while another one waits in a message box is answered after it.
class AutomationServer {
 public:
  // busAddress empty: the user's session bus, the only bus the programs use; tests give the address
  // of a bus of their own.
  AutomationServer(std::string serviceName, ObjectFactory factory, std::string busAddress = {});
  ~AutomationServer();
  AutomationServer(const AutomationServer&) = delete;
  AutomationServer& operator=(const AutomationServer&) = delete;

  // Connects, publishes the factory and takes the name. False, with the reason, when the bus cannot
  // be reached or another process owns the name.
  bool start(std::string& error);

  // The same in two steps, for servers whose names go together (NameHandOver): publish connects and
  // publishes the factory; claimName asks for the name, and with waitInLine a server whose name is
  // owned waits behind the owner and gets it when the owner gives it up (the name-won callback then
  // runs). The reason in `error` unless Owned or InLine.
  bool publish(std::string& error);
  NameClaim claimName(bool waitInLine, std::string& error);
  bool ownsName() const;
  void setNameWon(std::function<void()> callback);

  // Gives up the bus name (or the place in line) and returns once the bus has taken it: from then on
  // the bus sends calls by the name to a new server (it starts one when the name is registered). Calls
  // that reached this server before are still answered, as the objects stay until the server goes.
  void releaseName();
  // Owns the name again after releaseName, when no other process took it meanwhile; false otherwise.
  bool takeNameBack();

  // A CreateInstance that reached the server before it gave its name up is served only with the name
  // back (by default takeNameBack; servers whose names go together take all of them back), since the
  // host's further calls go by the name. Without it the call is passed on to the name's owner, which
  // creates the instance for the host (the bus starts a server when the name is registered), and the
  // host gets its answer.
  void setTakeBack(std::function<bool()> takeBack);

  // Instances held by hosts. The callback runs after each change, with the instances held and the
  // calls passed on that are not answered yet (the process is needed until they are); an instance
  // whose host leaves the bus is released as if the host had released it.
  int instanceCount() const;
  void setInstanceCountChanged(std::function<void(int)> callback);

  // Calls that arrive while another call holds the program wait for it, up to CallQueue's bounds
  // (500 calls, 4 MB of arguments); a call beyond them is answered at once with the error
  // <prefix>.Error.Busy and this message.
  void setBusyMessage(std::string message);

  // Runs once when the bus connection goes away; the program then ends.
  void setConnectionLost(std::function<void()> callback);

 private:
  std::unique_ptr<ServerPublisher> publisher_;
};

}  // namespace bus
