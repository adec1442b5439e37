// SPDX-License-Identifier: MIT
#include "platform/bus/BusNames.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/automation/AutomationError.h"

namespace bus {
namespace {

// Derives the bus names of an automation class from its service name and translates error numbers
// to error names and back. busNamesOf validates first, so its splitting loop can count on at least
// two non-empty elements. errorNameOf and errorNumberOf use the same prefix and letter scheme and
// have to change together.
bool isNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

// Object paths allow letters, digits and "_" only.
std::string pathElement(std::string_view element) {
  std::string out(element);
  for (char& c : out)
    if (c == '-') c = '_';
  return out;
}

}  // namespace

bool isValidServiceName(std::string_view name) {
  if (name.empty() || name.size() > 255) return false;
  int elements = 0;
  size_t start = 0;
  // With <= a trailing dot is still noticed: for "a.b." the last round starts at 4, the size,
  // finds an empty element and refuses the name. With < it would pass with two elements.
  while (start <= name.size()) {
    size_t dot = name.find('.', start);
    std::string_view element = name.substr(start, dot == std::string_view::npos ? name.npos : dot - start);
    if (element.empty() || std::isdigit(static_cast<unsigned char>(element.front()))) return false;
    for (char c : element)
      if (!isNameCharacter(c)) return false;
    ++elements;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return elements >= 2;
}

BusNames busNamesOf(std::string_view service) {
  if (!isValidServiceName(service))
    automation::raise(automation::err::InvalidProcedureCall, std::string(service),
                      "\"" + std::string(service) + "\" is no valid bus name");
  BusNames names;
  names.service = std::string(service);
  size_t start = 0;
  while (true) {
    size_t dot = service.find('.', start);
    // Each element adds "/" and its converted text, so "a-b.c" gives "/a_b/c".
    names.factoryPath +=
        "/" + pathElement(service.substr(start, dot == service.npos ? service.npos : dot - start));
    if (dot == service.npos) break;
    start = dot + 1;
  }
  // Interface names, unlike bus names, allow no "-".
  names.typedInterface = names.service;
  std::replace(names.typedInterface.begin(), names.typedInterface.end(), '-', '_');
  names.factoryInterface = names.typedInterface + ".Factory";
  names.instanceInterface = names.typedInterface + ".Instance";
  names.errorPrefix = std::string(service.substr(0, service.find('.'))) + ".Error.";
  return names;
}

std::string errorNameOf(const BusNames& names, int32_t number) {
  // Widened first because negating the smallest int32_t would overflow; it becomes N2147483648.
  int64_t value = number;
  return names.errorPrefix + (value < 0 ? "N" + std::to_string(-value) : "E" + std::to_string(value));
}

std::optional<int32_t> errorNumberOf(const BusNames& names, std::string_view errorName) {
  if (errorName.substr(0, names.errorPrefix.size()) != names.errorPrefix) return std::nullopt;
  std::string_view code = errorName.substr(names.errorPrefix.size());
  // At least one character has to follow the letter.
  if (code.size() < 2 || (code.front() != 'E' && code.front() != 'N')) return std::nullopt;
  int64_t value = 0;
  auto [end, ec] = std::from_chars(code.data() + 1, code.data() + code.size(), value);
  // The number must reach the end of the name, so "E43x" is refused rather than read as 43.
  if (ec != std::errc() || end != code.data() + code.size()) return std::nullopt;
  if (code.front() == 'N') value = -value;
  // Checked after the sign is applied, so N2147483648 is accepted while E2147483648 is out of
  // range.
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace bus
