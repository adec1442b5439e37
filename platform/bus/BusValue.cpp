// SPDX-License-Identifier: MIT
#include "platform/bus/BusValue.h"

#include <QDBusArgument>
#include <QDBusVariant>
#include <utility>

#include "platform/automation/AutomationError.h"

namespace bus {
namespace {

using automation::Variant;
using automation::VarType;

// Never returns, which lets a switch case or a whole function end in it without a return statement
// or a fall into the next case.
[[noreturn]] void typeMismatch(const char* what) {
  automation::raise(automation::err::TypeMismatch, {}, std::string("Type mismatch: ") + what);
}

// std::in_range compares by value whatever the sign of T, so a uint of 5 becomes a Long while
// 3000000000 becomes a Double instead of wrapping to a negative number. 64-bit values beyond 2^53
// may be rounded in the Double.
template <class T>
Variant wholeNumber(T value) {
  if (std::in_range<int32_t>(value)) return Variant(static_cast<int32_t>(value));
  return Variant(static_cast<double>(value));
}

// An array received inside a variant stays a QDBusArgument; only an empty array of variants is Empty.
bool isEmptyMarker(const QVariant& value) {
  if (value.metaType() == QMetaType::fromType<QVariantList>()) return value.toList().isEmpty();
  if (value.metaType() != QMetaType::fromType<QDBusArgument>()) return false;
  // Must stay const: on a const QDBusArgument endArray closes a read, on a non-const one it is the
  // writing overload.
  const auto argument = qvariant_cast<QDBusArgument>(value);
  // The signature decides, not emptiness alone: an empty array of strings is no Empty and ends as
  // a type mismatch in fromBusValue.
  if (argument.currentSignature() != QLatin1String("av")) return false;
  argument.beginArray();
  bool empty = argument.atEnd();
  argument.endArray();
  return empty;
}

}  // namespace

QVariant toBusValue(const Variant& value) {
  switch (value.type()) {
    case VarType::Empty:
      return QVariant::fromValue(QVariantList{});
    case VarType::Boolean:
      return QVariant(value.toBool());
    case VarType::Integer:
      // fromValue keeps the type short. Passed to the QVariant constructor it would be promoted to
      // int and travel as i, and the receiver would see a Long.
      return QVariant::fromValue(static_cast<short>(value.toInteger()));
    case VarType::Long:
      return QVariant(static_cast<int>(value.toLong()));
    case VarType::Double:
      return QVariant(value.toDouble());
    case VarType::String:
      return QVariant(QString::fromStdString(value.toString()));
    case VarType::Null:
      typeMismatch("Null cannot be passed over the bus");
    case VarType::Object:
      break;
  }
  typeMismatch("an object cannot be passed over the bus");
}

// Unwraps nested variants by calling itself, so a variant within a variant yields its innermost
// value. The test for Empty has to come before the switch, where an array of either form falls to
// the default and raises.
Variant fromBusValue(const QVariant& received) {
  if (received.metaType() == QMetaType::fromType<QDBusVariant>())
    return fromBusValue(qvariant_cast<QDBusVariant>(received).variant());
  if (isEmptyMarker(received)) return Variant();
  switch (received.metaType().id()) {
    case QMetaType::Bool:
      return Variant(received.toBool());
    case QMetaType::Short:
      return Variant::integer(static_cast<int16_t>(received.value<short>()));
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::Int:
      // The widest of these three, int, still fits a Long, and a ushort reaches 65535 at most, so
      // no range check is needed.
      return Variant(static_cast<int32_t>(received.toInt()));
    case QMetaType::UInt:
      return wholeNumber(received.toUInt());
    case QMetaType::LongLong:
      return wholeNumber(received.toLongLong());
    case QMetaType::ULongLong:
      return wholeNumber(received.toULongLong());
    case QMetaType::Double:
      return Variant(received.toDouble());
    case QMetaType::QString:
      return Variant(received.toString().toStdString());
    default:
      typeMismatch("the bus type has no Variant of its own");
  }
}

QVariantList toBusList(const automation::Args& args) {
  QVariantList list;
  for (const Variant& arg : args) list.append(toBusValue(arg));
  return list;
}

// Takes both forms a list can have: a ready QVariantList, or the unread array a received message
// holds. Order is kept, an empty array gives empty arguments, and one element that cannot be
// converted raises for the whole list.
automation::Args fromBusList(const QVariant& received) {
  automation::Args args;
  if (received.metaType() == QMetaType::fromType<QVariantList>()) {
    for (const QVariant& item : received.toList()) args.push_back(fromBusValue(item));
    return args;
  }
  if (received.metaType() != QMetaType::fromType<QDBusArgument>()) typeMismatch("arguments must be an array");
  // Read the whole array before converting anything: a conversion that raises between beginArray and
  // endArray would leave the reader open, and with it the whole received message, for ever.
  const auto argument = qvariant_cast<QDBusArgument>(received);
  QList<QDBusVariant> items;
  argument.beginArray();
  while (!argument.atEnd()) {
    QDBusVariant item;
    argument >> item;
    items.append(item);
  }
  argument.endArray();
  for (const QDBusVariant& item : items) args.push_back(fromBusValue(item.variant()));
  return args;
}

}  // namespace bus
