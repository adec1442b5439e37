// SPDX-License-Identifier: MIT
#include "platform/bus/TypedInterface.h"

namespace bus {
namespace {

using automation::DeclaredType;
using automation::Member;
using automation::Parameter;

// Builds the D-Bus introspection XML of an interface from a member table, and the signature
// strings that go with it. typedInterfaceXml takes the members in table order and hands each one
// to propertyXml or methodXml. The XML and the signatures both get their type letters from
// busTypeOf and list arguments in the same order, so a change to one has to be made in the other.
std::string argumentXml(std::string_view name, DeclaredType type, std::string_view direction) {
  std::string xml = "<arg";
  if (!name.empty()) xml += " name=\"" + std::string(name) + "\"";
  return xml + " type=\"" + busTypeOf(type) + "\" direction=\"" + std::string(direction) + "\"/>";
}

std::string methodXml(const Member& method) {
  std::string xml = "<method name=\"" + method.name + "\">";
  for (const Parameter& p : method.parameters) xml += argumentXml(p.name, p.type, "in");
  // The result precedes the by-reference parameters, as in outSignatureOf. A Long method with one
  // by-reference String has the in-signature "s" and the out-signature "is".
  if (method.type != DeclaredType::None) xml += argumentXml("result", method.type, "out");
  for (const Parameter& p : method.parameters)
    if (p.byReference) xml += argumentXml(p.name, p.type, "out");
  return xml + "</method>";
}

std::string propertyXml(const Member& property) {
  // A property without assign is "read" whatever invoke holds, since assign is tested first.
  const char* access = !property.assign ? "read" : !property.invoke ? "write" : "readwrite";
  // Each property says it itself: not every tool reads the annotation at the interface.
  return "<property name=\"" + property.name + "\" type=\"" + busTypeOf(property.type) + "\" access=\"" +
         access +
         "\"><annotation name=\"org.freedesktop.DBus.Property.EmitsChangedSignal\" value=\"false\"/>" +
         "</property>";
}

}  // namespace

std::string busTypeOf(DeclaredType type) {
  switch (type) {
    case DeclaredType::None:
      return "";
    case DeclaredType::Boolean:
      return "b";
    case DeclaredType::Integer:
      return "n";
    case DeclaredType::Long:
      return "i";
    case DeclaredType::Double:
      return "d";
    case DeclaredType::String:
      return "s";
    case DeclaredType::Object:
    case DeclaredType::Variant:
      break;
  }
  // Object and Variant leave the switch to end here.
  return "v";
}

std::string inSignatureOf(const Member& method) {
  std::string signature;
  for (const Parameter& p : method.parameters) signature += busTypeOf(p.type);
  return signature;
}

std::string outSignatureOf(const Member& method) {
  // For None this is an empty string, so a method without a result needs no test of its own.
  std::string signature = busTypeOf(method.type);
  for (const Parameter& p : method.parameters)
    if (p.byReference) signature += busTypeOf(p.type);
  return signature;
}

std::string typedInterfaceXml(const automation::MemberTable& table, std::string_view interfaceName) {
  std::string xml = "<interface name=\"" + std::string(interfaceName) + "\">";
  for (const Member& m : table.members())
    xml += m.kind == Member::Kind::Property ? propertyXml(m) : methodXml(m);
  return xml + "</interface>";
}

}  // namespace bus
