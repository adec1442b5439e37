// SPDX-License-Identifier: MIT
#include "platform/bus/TypedCalls.h"

#include <QDBusError>
#include <QDBusVariant>
#include <QVariantMap>

#include "platform/automation/AutomationError.h"
#include "platform/bus/BusValue.h"
#include "platform/bus/TypedInterface.h"

namespace bus {
namespace {

using automation::DeclaredType;
using automation::Member;
using automation::Object;
using automation::Variant;

// Answers D-Bus calls that name an instance's members directly by translating them into operations
// on the automation object. isTypedCall decides whether a call belongs here; answerTypedCall then
// hands the Properties interface to callProperties and the rest to callMethod. Both compare the
// call's signature with the expected one before they read its arguments. A call of the wrong shape
// gets a D-Bus error reply, while an unknown member or a failure inside the member is raised for
// the caller to handle.
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

QString q(const std::string& text) {
  return QString::fromStdString(text);
}

// A value in the D-Bus type its member declares, so that a reply always fits the introspected signature.
QVariant typedValue(DeclaredType type, const Variant& value) {
  switch (type) {
    case DeclaredType::Boolean:
      return QVariant(value.toBool());
    case DeclaredType::Integer:
      // fromValue keeps the short, which goes out as D-Bus type n; the plain QVariant constructor
      // would promote it to int, type i.
      return QVariant::fromValue(static_cast<short>(value.toInteger()));
    case DeclaredType::Long:
      return QVariant(static_cast<int>(value.toLong()));
    case DeclaredType::Double:
      return QVariant(value.toDouble());
    case DeclaredType::String:
      return QVariant(q(value.toString()));
    case DeclaredType::None:
    case DeclaredType::Object:
    case DeclaredType::Variant:
      break;
  }
  // The QDBusVariant wrapper makes the D-Bus type v, whatever type the value inside has.
  return QVariant::fromValue(QDBusVariant(toBusValue(value)));
}

const Member& exactMember(Object& object, const QString& name, Member::Kind kind) {
  const Member* m = object.memberTable().findExactly(name.toStdString());
  // The kind must fit too, so a property cannot be called as a method, nor a method read through
  // Get.
  if (!m || m->kind != kind) automation::raise(automation::err::MemberNotSupported, object.progId());
  return *m;
}

QDBusMessage wrongArguments(const QDBusMessage& call, const QString& expected) {
  return call.createErrorReply(QDBusError::InvalidArgs,
                               QStringLiteral("Wrong arguments (%1) for %2, expected (%3)")
                                   .arg(call.signature(), call.member(), expected));
}

QDBusMessage callMethod(Object& object, const QDBusMessage& call) {
  const Member& method = exactMember(object, call.member(), Member::Kind::Method);
  const QString expected = q(inSignatureOf(method));
  // The match is exact, without widening: a call with signature i is refused where n is expected.
  if (call.signature() != expected) return wrongArguments(call, expected);
  automation::Args args;
  for (const QVariant& argument : call.arguments()) args.push_back(fromBusValue(argument));
  // args is a named list because the call can change by-reference entries in it, and the loop
  // below reads them back.
  const Variant result = object.call(method, args);
  QDBusMessage reply = call.createReply();
  if (method.type != DeclaredType::None) reply << typedValue(method.type, result);
  // D-Bus has no by-reference arguments, so their final values follow the return value as extra
  // results, in parameter order. A Long method whose second parameter is by reference replies with
  // the result, then args[1].
  for (size_t i = 0; i < method.parameters.size(); ++i)
    if (method.parameters[i].byReference) reply << typedValue(method.parameters[i].type, args[i]);
  return reply;
}

QVariantMap readableProperties(Object& object) {
  QVariantMap values;
  // Properties without an invoke function are left out. An error raised by one getter leaves the
  // loop, so the caller gets no partial map.
  for (const Member& m : object.memberTable().members())
    if (m.kind == Member::Kind::Property && m.invoke) values.insert(q(m.name), toBusValue(object.get(m)));
  return values;
}

// The arguments of Get, Set and GetAll; a null text for other members.
QString propertiesSignature(const QString& member) {
  if (member == QLatin1String("Get")) return QStringLiteral("ss");
  if (member == QLatin1String("Set")) return QStringLiteral("ssv");
  if (member == QLatin1String("GetAll")) return QStringLiteral("s");
  return {};
}

QDBusMessage callProperties(const BusNames& names, Object& object, const QDBusMessage& call) {
  const QString member = call.member();
  const QString expected = propertiesSignature(member);
  if (expected.isNull())
    return call.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method: ") + member);
  if (call.signature() != expected) return wrongArguments(call, expected);
  const QVariantList in = call.arguments();
  const QString interface = in[0].toString();
  // The generic interface is ours as well, without properties.
  if (member == QLatin1String("GetAll") && interface == q(names.instanceInterface))
    return call.createReply(QVariantMap{});
  // An empty interface name is accepted as the typed one. Get and Set on the generic interface are
  // refused here, since the test above lets only GetAll through.
  if (!interface.isEmpty() && interface != q(names.typedInterface))
    return call.createErrorReply(QDBusError::UnknownInterface,
                                 QStringLiteral("No properties on the interface ") + interface);
  if (member == QLatin1String("GetAll")) return call.createReply(readableProperties(object));
  const Member& property = exactMember(object, in[1].toString(), Member::Kind::Property);
  if (member == QLatin1String("Get"))
    return call.createReply(QVariant::fromValue(QDBusVariant(toBusValue(object.get(property)))));
  // The signature ssv says nothing about the type inside the variant, so the signature check above
  // cannot catch a value of the wrong type.
  object.let(property, fromBusValue(in[2]));
  return call.createReply();
}

bool isGenericMember(const QString& member) {
  for (const char* name : {"Get", "Let", "Call", "Release"})
    if (member == QLatin1String(name)) return true;
  return false;
}

}  // namespace

bool isTypedCall(const BusNames& names, const QDBusMessage& call) {
  const QString interface = call.interface();
  // D-Bus lets a caller omit the interface. The generic names then win: a class member called Get
  // is reached only when the typed interface is named.
  if (interface.isEmpty()) return !isGenericMember(call.member());
  return interface == PropertiesInterface || interface == q(names.typedInterface);
}

QDBusMessage answerTypedCall(const BusNames& names, Object& object, const QDBusMessage& call) {
  // Needs the interface to be named: a bare GetAll counts as typed but goes to callMethod, as a
  // method of the class.
  if (call.interface() == PropertiesInterface) return callProperties(names, object, call);
  return callMethod(object, call);
}

}  // namespace bus
