// SPDX-License-Identifier: MIT
#include "platform/bus/CallQueue.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusSignature>
#include <QDBusVariant>

namespace bus {
namespace {

// Declared ahead because the two overloads call each other: an argument yields variants, and a
// variant may hold another argument.
qsizetype bytesOf(const QVariant& value);

// Walks the argument to its end without throwing: a reader left open would keep the whole message.
qsizetype bytesOf(const QDBusArgument& argument) {
  qsizetype total = 0;
  switch (argument.currentType()) {
    case QDBusArgument::BasicType:
    case QDBusArgument::VariantType:
      // asVariant takes one element and moves the reader past it, which is what brings the atEnd
      // loops below to their end.
      return bytesOf(argument.asVariant());
    case QDBusArgument::ArrayType:
      argument.beginArray();
      while (!argument.atEnd()) total += bytesOf(argument);
      argument.endArray();
      return total;
    case QDBusArgument::StructureType:
      argument.beginStructure();
      while (!argument.atEnd()) total += bytesOf(argument);
      argument.endStructure();
      return total;
    case QDBusArgument::MapType:
      argument.beginMap();
      while (!argument.atEnd()) {
        argument.beginMapEntry();
        // The key first, then the value; each call consumes one of the two.
        total += bytesOf(argument);
        total += bytesOf(argument);
        argument.endMapEntry();
      }
      argument.endMap();
      return total;
    case QDBusArgument::MapEntryType:
    case QDBusArgument::UnknownType:
      break;
  }
  return total;
}

qsizetype bytesOf(const QVariant& value) {
  const QMetaType type = value.metaType();
  if (type == QMetaType::fromType<QDBusVariant>())
    return bytesOf(qvariant_cast<QDBusVariant>(value).variant());
  // A copy of the call's own argument: reading it leaves the call's argument unread for its answer.
  if (type == QMetaType::fromType<QDBusArgument>()) return bytesOf(qvariant_cast<QDBusArgument>(value));
  // Counted in UTF-8, the form texts have on the bus: "é" is one QChar but counts 2.
  if (type == QMetaType::fromType<QString>()) return value.toString().toUtf8().size();
  if (type == QMetaType::fromType<QByteArray>()) return value.toByteArray().size();
  if (type == QMetaType::fromType<QDBusObjectPath>())
    return qvariant_cast<QDBusObjectPath>(value).path().size();
  if (type == QMetaType::fromType<QDBusSignature>())
    return qvariant_cast<QDBusSignature>(value).signature().size();
  if (type == QMetaType::fromType<QStringList>()) {
    qsizetype total = 0;
    for (const QString& text : value.toStringList()) total += text.toUtf8().size();
    return total;
  }
  if (type == QMetaType::fromType<QVariantList>()) {
    qsizetype total = 0;
    for (const QVariant& item : value.toList()) total += bytesOf(item);
    return total;
  }
  // Fixed-size types count their C++ size, 4 for an int and 8 for a double; a type that reports no
  // size counts 8, so that no argument is free.
  return type.sizeOf() > 0 ? type.sizeOf() : 8;
}

}  // namespace

// For path "/a/b", interface "x.y", member "Get" and the one argument "abc" the result is 4 + 3 +
// 3 + 3 = 13.
qsizetype callBytes(const QDBusMessage& call) {
  qsizetype total = call.path().size() + call.interface().size() + call.member().size();
  for (const QVariant& argument : call.arguments()) total += bytesOf(argument);
  return total;
}

// The count is tested first, so a full queue refuses without measuring the call. A call may fill
// the byte bound exactly, but one larger than the bound is refused even by an empty queue. bytes_
// stays the sum of the sizes stored with the waiting calls.
bool CallQueue::push(const QDBusMessage& call) {
  if (calls_.size() >= MostCalls) return false;
  const qsizetype bytes = callBytes(call);
  if (bytes_ + bytes > MostBytes) return false;
  calls_.push_back({call, bytes});
  bytes_ += bytes;
  return true;
}

QDBusMessage CallQueue::pop() {
  Waiting first = std::move(calls_.front());
  calls_.pop_front();
  // Subtracts the size stored by push instead of measuring again, so bytes_ is back at 0 when the
  // last call leaves.
  bytes_ -= first.bytes;
  return first.call;
}

}  // namespace bus
