// SPDX-License-Identifier: MIT
// Variants on the bus. Boolean, Integer, Long, Double and String travel as the D-Bus types b, n, i, d
// and s inside a D-Bus variant; Empty travels as an empty array of variants (av). Null and objects
// have no form on the bus and raise 13 (type mismatch).
#pragma once

#include <QVariant>
#include <QVariantList>

#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"

namespace bus {

// The value to put inside a D-Bus variant.
QVariant toBusValue(const automation::Variant& value);

// A received D-Bus variant (QDBusVariant) or its contents. Whole numbers of other widths become
// Long, or Double when they do not fit; any other type raises 13.
automation::Variant fromBusValue(const QVariant& value);

// Arguments as an array of variants (av), and back.
QVariantList toBusList(const automation::Args& args);
automation::Args fromBusList(const QVariant& list);

}  // namespace bus
