// SPDX-License-Identifier: MIT
// A host's side of the bus on the bus library itself, without Qt, for a program whose whole work is
// to start the server and call a member or two: loading Qt's core and bus modules would take longer
// than that work. Same rules as AutomationClient: activation by name first, then the program of the
// given folder; errors of the server come back with their numbers, failures of the bus as 440.
#pragma once

#include <string>

#include "platform/bus/BusNames.h"
#include "platform/bus/StartOptions.h"

struct DBusConnection;
struct DBusMessage;

namespace bus {

class DirectClient {
 public:
  // The user's session bus; its own connection, closed when the client goes.
  explicit DirectClient(std::string serviceName);
  ~DirectClient();
  DirectClient(const DirectClient&) = delete;
  DirectClient& operator=(const DirectClient&) = delete;

  // The server's name has an owner when this returns; raises 429 with the reasons otherwise.
  void ensureRunning(const StartOptions& options);

  // An instance's object path.
  std::string createInstance();
  // Calls a member of the instance by name without arguments; its result is not read.
  void call(const std::string& instancePath, const std::string& member);
  void release(const std::string& instancePath);
  // Whether a server owns the name now.
  bool nameHasOwner();

 private:
  // Empty when the bus started the server, else the bus's reason.
  std::string startByName(const StartOptions& options);
  void waitForOwner(const class ServerStart& start);
  // Sends and waits without a time limit (the server may hold a call behind a message box); an error
  // reply raises. The reply is the caller's to unref.
  DBusMessage* send(DBusMessage* call, int timeoutMilliseconds);

  BusNames names_;
  DBusConnection* connection_ = nullptr;
  std::string connectError_;
};

}  // namespace bus
