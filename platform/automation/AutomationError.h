// SPDX-License-Identifier: MIT
// The run-time errors of the automation platform, with the numbers the system's code tests.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace automation {

// Error numbers kept from the platform because callers compare them.
namespace err {
inline constexpr int32_t InvalidProcedureCall = 5;
inline constexpr int32_t Overflow = 6;
inline constexpr int32_t OutOfMemory = 7;
inline constexpr int32_t SubscriptOutOfRange = 9;
inline constexpr int32_t DivisionByZero = 11;
inline constexpr int32_t TypeMismatch = 13;
inline constexpr int32_t DllLoadError = 48;
inline constexpr int32_t FileNotFound = 53;
inline constexpr int32_t PathFileAccess = 75;
inline constexpr int32_t ObjectNotSet = 91;
inline constexpr int32_t InvalidUseOfNull = 94;
inline constexpr int32_t InvalidPropertyValue = 380;
inline constexpr int32_t PropertyReadOnly = 383;
inline constexpr int32_t ObjectRequired = 424;
inline constexpr int32_t CannotCreateObject = 429;
inline constexpr int32_t MemberNotSupported = 438;
inline constexpr int32_t WrongNumberOfArguments = 450;
inline constexpr int32_t FileNotFoundDb = 3024;
inline constexpr int32_t TableNotFound = 3078;
inline constexpr int32_t ItemNotFound = 3265;
inline constexpr int32_t ObjectClosed = 3704;
inline constexpr int32_t DialogCancelled = 32755;

// Validation errors of the system's own components: the automation base plus a code.
inline constexpr int32_t ObjectErrorBase = static_cast<int32_t>(0x80040000u);
constexpr int32_t objectError(int32_t code) { return ObjectErrorBase + code; }
}  // namespace err

// The platform's standard text for an error number; "Application-defined or object-defined error"
// for numbers it has no text of its own for.
std::string standardErrorText(int32_t number);

class AutomationError : public std::runtime_error {
 public:
  explicit AutomationError(int32_t number, std::string source = {}, std::string description = {});

  int32_t number() const { return number_; }
  const std::string& source() const { return source_; }
  const std::string& description() const { return description_; }

 private:
  int32_t number_;
  std::string source_;
  std::string description_;
};

[[noreturn]] void raise(int32_t number, std::string source = {}, std::string description = {});

}  // namespace automation
