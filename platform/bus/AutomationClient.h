// SPDX-License-Identifier: MIT
// A host's side of the bus: makes sure an automation server runs, creates an instance and reaches
// its members by name.
#pragma once

#include <memory>
#include <string>

#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "platform/bus/StartOptions.h"

namespace bus {

class ClientConnection;

// One instance on the server. Calls wait for their answer without a time limit (the server may hold
// a call behind a message box); a server that ends or leaves the bus ends the wait with an error.
// An instance not released explicitly is released when the object goes.
class RemoteObject {
 public:
  RemoteObject(std::shared_ptr<ClientConnection> connection, std::string path);
  RemoteObject(RemoteObject&& other) noexcept;
  RemoteObject& operator=(RemoteObject&& other) noexcept;
  ~RemoteObject();

  const std::string& path() const { return path_; }

  // Errors of the server come back as AutomationError with their number and description; a failure
  // of the bus itself as 440 with the bus's message.
  automation::Variant get(const std::string& name);
  void let(const std::string& name, const automation::Variant& value);
  // Every argument is passed by reference: the server's values are written back into args.
  automation::Variant call(const std::string& name, automation::Args& args);
  automation::Variant call(const std::string& name, automation::Args&& args = {});
  void release();

 private:
  void releaseQuietly() noexcept;

  std::shared_ptr<ClientConnection> connection_;
  std::string path_;
};

class AutomationClient {
 public:
  // busAddress empty: the user's session bus. The client has a connection of its own: when the
  // client goes, the server releases every instance it still holds.
  explicit AutomationClient(std::string serviceName, std::string busAddress = {});
  ~AutomationClient();

  // The server's name has an owner when this returns. Asks the bus to start the server by its name;
  // when the bus cannot, starts programFolder/programName (absolute path, no shell, no search path)
  // and waits up to the time limit. Raises 429 with the reasons when the server cannot be reached.
  void ensureRunning(const StartOptions& options = {});

  RemoteObject createInstance();

 private:
  std::shared_ptr<ClientConnection> connection_;
};

}  // namespace bus
