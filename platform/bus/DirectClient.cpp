// SPDX-License-Identifier: MIT
#include "platform/bus/DirectClient.h"

#include <dbus/dbus.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <new>

#include "platform/automation/AutomationError.h"
#include "platform/bus/ServerStart.h"

namespace bus {
namespace {

// How often a wait for the server's name looks whether the started program is still coming.
constexpr int CheckMilliseconds = 50;

// unique_ptr skips the deleter for null, so a Message can take the null reply of a failed call.
// Unref gives up one reference only; the library may still hold its own.
struct MessageUnref {
  void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, MessageUnref>;

// Owns a DBusError and frees what the bus library put into it.
struct Error {
  // The library requires an initialised, unset error for each call that may fill it, so the
  // methods below make a fresh one instead of reusing one that is set.
  Error() { dbus_error_init(&value); }
  ~Error() { dbus_error_free(&value); }
  Error(const Error&) = delete;
  Error& operator=(const Error&) = delete;
  bool isSet() const { return dbus_error_is_set(&value); }
  std::string name() const { return value.name ? value.name : ""; }
  std::string message() const { return value.message ? value.message : ""; }
  DBusError value;
};

Message busDaemonCall(const char* member) {
  return Message(dbus_message_new_method_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                              "org.freedesktop.DBus", member));
}

Message newCall(const std::string& service, const std::string& path, const std::string& interface,
                const char* member) {
  Message call(dbus_message_new_method_call(service.c_str(), path.c_str(), interface.c_str(), member));
  if (!call) throw std::bad_alloc();
  return call;
}

// The append functions report lack of memory only by returning false; this turns it into the
// exception newCall raises as well.
void requireMemory(bool appended) {
  if (!appended) throw std::bad_alloc();
}

}  // namespace

DirectClient::DirectClient(std::string serviceName) : names_(busNamesOf(serviceName)) {
  // The bus library writes with MSG_NOSIGNAL; left alone, it would ignore SIGPIPE for the whole process,
  // and so for the server this program starts.
  dbus_connection_set_change_sigpipe(false);
  Error error;
  // A private connection, because the library forbids closing a shared one, and the destructor
  // closes it. On failure the reason is kept for ensureRunning, so constructing a client does not
  // raise for an unreachable bus.
  connection_ = dbus_bus_get_private(DBUS_BUS_SESSION, &error.value);
  if (!connection_) {
    connectError_ = error.message();
    return;
  }
  // The program ends by its own rule, never inside the bus library.
  dbus_connection_set_exit_on_disconnect(connection_, false);
}

DirectClient::~DirectClient() {
  if (!connection_) return;
  // The order matters: flush sends what is still queued, close ends the private connection, and
  // only then may its last reference go.
  dbus_connection_flush(connection_);
  dbus_connection_close(connection_);
  dbus_connection_unref(connection_);
}

// Goes from the cheapest way to the dearest: a server already there, then activation by the bus,
// then the program in the given folder. Without a folder, the reason the bus gave is what the
// caller gets.
void DirectClient::ensureRunning(const StartOptions& options) {
  if (!connection_) raiseBusUnreachable(names_.service, connectError_);
  if (nameHasOwner()) return;
  const std::string activationError = startByName(options);
  // A start the bus reports as done counts only if the name has an owner now; otherwise the folder
  // is tried as well.
  if (activationError.empty() && nameHasOwner()) return;
  if (options.programFolder.empty()) raiseNoActivation(names_.service, activationError);
  ServerStart start(names_.service, options, activationError);
  waitForOwner(start);
}

bool DirectClient::nameHasOwner() {
  Message call = busDaemonCall("NameHasOwner");
  const char* service = names_.service.c_str();
  requireMemory(dbus_message_append_args(call.get(), DBUS_TYPE_STRING, &service, DBUS_TYPE_INVALID));
  Error error;
  Message reply(dbus_connection_send_with_reply_and_block(connection_, call.get(), DBUS_TIMEOUT_USE_DEFAULT,
                                                          &error.value));
  dbus_bool_t owned = false;
  // The error can be used again here because a non-null reply means the call left it unset. A
  // missing reply, a reply of another type and an unowned name all give false.
  return reply &&
         dbus_message_get_args(reply.get(), &error.value, DBUS_TYPE_BOOLEAN, &owned, DBUS_TYPE_INVALID) &&
         owned;
}

std::string DirectClient::startByName(const StartOptions& options) {
  Message call = busDaemonCall("StartServiceByName");
  const char* service = names_.service.c_str();
  const dbus_uint32_t flags = 0;
  requireMemory(dbus_message_append_args(call.get(), DBUS_TYPE_STRING, &service, DBUS_TYPE_UINT32, &flags,
                                         DBUS_TYPE_INVALID));
  Error error;
  // Clamped before the cast: a limit of 3000000000 ms becomes INT_MAX, which the library takes as
  // no limit, where a bare cast would change the value.
  const int timeout = static_cast<int>(std::min<long long>(options.timeLimit.count(), INT_MAX));
  Message reply(dbus_connection_send_with_reply_and_block(connection_, call.get(), timeout, &error.value));
  return reply ? std::string() : error.message();
}

void DirectClient::waitForOwner(const ServerStart& start) {
  // Watching first, then asking: an owner that arrives in between is not missed.
  const std::string rule =
      "type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',"
      "member='NameOwnerChanged',arg0='" + names_.service + "'";
  // With a null error the library does not wait for the bus to confirm the rule. The bus handles
  // messages of one connection in order, so the rule is in place before the next NameHasOwner is
  // answered.
  dbus_bus_add_match(connection_, rule.c_str(), nullptr);
  // The loop has no time limit of its own. It ends when the name has an owner, or by an exception
  // from one of the steps inside.
  while (!nameHasOwner()) {
    start.checkStillComing();
    // Woken by the signal, or after a while to look at the program again; what came is not needed.
    if (!dbus_connection_read_write(connection_, CheckMilliseconds))
      raiseBusUnreachable(names_.service, "the connection was closed");
    while (DBusMessage* message = dbus_connection_pop_message(connection_)) dbus_message_unref(message);
  }
  dbus_bus_remove_match(connection_, rule.c_str(), nullptr);
}

// The library turns an error reply into a null result with the error filled in, so a server's
// error and a bus failure both arrive here as null and are told apart by name. The call stays the
// caller's; the reply is handed over with one reference, which callers put into a Message at once.
DBusMessage* DirectClient::send(DBusMessage* call, int timeoutMilliseconds) {
  Error error;
  DBusMessage* reply =
      dbus_connection_send_with_reply_and_block(connection_, call, timeoutMilliseconds, &error.value);
  if (reply) return reply;
  if (auto number = errorNumberOf(names_, error.name()))
    throw automation::AutomationError(*number, names_.service, error.message());
  throw automation::AutomationError(AutomationFailure, names_.service, error.name() + ": " + error.message());
}

std::string DirectClient::createInstance() {
  Message call = newCall(names_.service, names_.factoryPath, names_.factoryInterface, "CreateInstance");
  Message reply(send(call.get(), DBUS_TIMEOUT_INFINITE));
  Error error;
  const char* path = nullptr;
  if (!dbus_message_get_args(reply.get(), &error.value, DBUS_TYPE_OBJECT_PATH, &path, DBUS_TYPE_INVALID))
    throw automation::AutomationError(AutomationFailure, names_.service, error.name() + ": " + error.message());
  // path points into the reply's memory. The returned string is built from it before the reply is
  // released at the end of the scope.
  return path;
}

void DirectClient::call(const std::string& instancePath, const std::string& member) {
  Message call = newCall(names_.service, instancePath, names_.instanceInterface, "Call");
  DBusMessageIter arguments, none;
  const char* name = member.c_str();
  dbus_message_iter_init_append(call.get(), &arguments);
  requireMemory(dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &name));
  // The empty array has to be written although the member takes no arguments: the server accepts
  // Call only with the signature sav and answers a lone s with an error. The element type is given
  // here because there are no elements to show it.
  requireMemory(dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, DBUS_TYPE_VARIANT_AS_STRING, &none));
  requireMemory(dbus_message_iter_close_container(&arguments, &none));
  Message reply(send(call.get(), DBUS_TIMEOUT_INFINITE));
}

// Once released, the path no longer names an instance and further calls to it come back as errors.
// Instances not released go when the server sees this connection leave the bus.
void DirectClient::release(const std::string& instancePath) {
  Message call = newCall(names_.service, instancePath, names_.instanceInterface, "Release");
  Message reply(send(call.get(), DBUS_TIMEOUT_INFINITE));
}

}  // namespace bus
