// SPDX-License-Identifier: MIT
// The recipients of a mail: plain addresses that no program on the way to the mail program can read as
// anything but one recipient.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mail {

class Recipient {
 public:
  // An address of the form name@domain: one "@", the name of letters, digits and "._+-", the domain of
  // letters, digits and ".-" (letters beyond ASCII in both). Anything else (a display name, a blank, a
  // quote, a comma, a percent or backslash escape, "?", "&", a control character) is no recipient.
  static std::optional<Recipient> parse(std::string_view address);

  const std::string& address() const { return address_; }
  bool operator==(const Recipient&) const = default;

 private:
  explicit Recipient(std::string address) : address_(std::move(address)) {}
  std::string address_;
};

// The recipients of an address text: split at "," and ";", blanks around each piece dropped, empty pieces
// skipped ("" gives none). Nothing when one piece is no recipient.
std::optional<std::vector<Recipient>> parseRecipients(std::string_view text);

}  // namespace mail
