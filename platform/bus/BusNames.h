// SPDX-License-Identifier: MIT
// The names under which one automation class is published on the bus, and the error names that
// carry the platform's error numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bus {

// For the service "COMQuorix.clsQuorix":
//   factory object  /COMQuorix/clsQuorix      interface COMQuorix.clsQuorix.Factory
//   instances       /COMQuorix/clsQuorix/<n>  interface COMQuorix.clsQuorix.Instance (by name)
//                                             interface COMQuorix.clsQuorix (typed, from the member
//                                             table) and org.freedesktop.DBus.Properties
//   errors          COMQuorix.Error.E438, COMQuorix.Error.N2147221499 (a negative number)
// "Automation error": a member that fails with something other than an automation error, or a
// failure of the bus itself (no reply, the server gone).
inline constexpr int32_t AutomationFailure = 440;

struct BusNames {
  std::string service;
  std::string factoryPath;
  std::string factoryInterface;
  std::string instanceInterface;
  std::string typedInterface;
  std::string errorPrefix;
};

// A well-known bus name: two or more dot-separated elements of letters, digits, "_" and "-",
// none starting with a digit, 255 characters at most.
bool isValidServiceName(std::string_view name);

// Raises 5 (invalid procedure call) for a name that is no valid well-known bus name.
BusNames busNamesOf(std::string_view service);

// An error name cannot hold an element that starts with a digit, hence the letter before the number.
std::string errorNameOf(const BusNames& names, int32_t number);
std::optional<int32_t> errorNumberOf(const BusNames& names, std::string_view errorName);

}  // namespace bus
