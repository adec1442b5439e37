// SPDX-License-Identifier: MIT
// The typed interface of an automation class, generated from its member table: each member's C++
// type gives its D-Bus signature, names keep the table's spelling.
#pragma once

#include <string>
#include <string_view>

#include "platform/automation/Object.h"

namespace bus {

// Double "d", Long "i", Integer "n", Boolean "b", String "s", anything else "v"; None "".
std::string busTypeOf(automation::DeclaredType type);

// A method's in-arguments, and its out-arguments: the result, then each by-reference parameter.
std::string inSignatureOf(const automation::Member& method);
std::string outSignatureOf(const automation::Member& method);

// The interface's introspection element: properties with their access ("read" for read-only, "write"
// for write-only), methods with their arguments, in the table's order. No property sends
// PropertiesChanged, and each says so.
std::string typedInterfaceXml(const automation::MemberTable& table, std::string_view interfaceName);

}  // namespace bus
