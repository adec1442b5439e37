// SPDX-License-Identifier: MIT
// A server caught ending: it owns the calculator's name and leaves the bus at the first call it gets,
// without answering, as a calculator does whose last window has just closed.
#include <dbus/dbus.h>

int main() {
  DBusError error;
  dbus_error_init(&error);
  DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
  if (!bus) return 2;
  if (dbus_bus_request_name(bus, "COMQuorix.clsQuorix", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) !=
      DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER)
    return 2;
  while (dbus_connection_read_write(bus, -1)) {
    // One read can bring several messages (the name's signal and the call).
    while (DBusMessage* message = dbus_connection_pop_message(bus)) {
      const bool call = dbus_message_get_type(message) == DBUS_MESSAGE_TYPE_METHOD_CALL;
      dbus_message_unref(message);
      if (call) return 0;
    }
  }
  return 1;
}
