// SPDX-License-Identifier: MIT
// Calls on an instance's typed interface (its members by their exact names and D-Bus types) and on
// org.freedesktop.DBus.Properties, answered through the class's member table with the conversions and
// errors of the generic interface: an unknown name is 438, a text given to a number property 13.
#pragma once

#include <QDBusMessage>

#include "platform/automation/Object.h"
#include "platform/bus/BusNames.h"

namespace bus {

// A call for the typed interface or the properties; with no interface named, every member that is
// not one of the generic interface's (Get, Let, Call, Release).
bool isTypedCall(const BusNames& names, const QDBusMessage& call);

// The reply, or a bus error for a call that does not fit the interface; errors of the member raise
// AutomationError.
QDBusMessage answerTypedCall(const BusNames& names, automation::Object& object, const QDBusMessage& call);

}  // namespace bus
