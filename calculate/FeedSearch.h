// SPDX-License-Identifier: MIT
// The search of the chip thickness that gives a wanted feed per tooth in circular interpolation.
#pragma once

#include <functional>
#include <optional>

namespace Rennick {

// The chip thickness h (mm) for which feedOf(h) lies within 1e-6 mm of the wanted feed, searched from the
// interval wanted / 2 .. wanted: an interval that brackets the wanted feed is halved, the upper half
// first; one that does not moves down to lo / 2 .. lo. nullopt when no interval gets there within the
// search's bounds, for example when the wanted feed lies above every feed of the descending intervals.
// A chip thickness of exactly 0 counts as not found.
std::optional<double> SearchChipThickness(double wanted, const std::function<double(double)>& feedOf);

}  // namespace Rennick
