// SPDX-License-Identifier: MIT
// The recipients of a mail: plain addresses that no program on the way to the mail program can read as
// anything but one recipient.
#include "platform/mail/Recipients.h"

#include "platform/mail/PlainCharacters.h"

namespace mail {
namespace {

constexpr std::string_view NamePunctuation = "._+-";
constexpr std::string_view DomainPunctuation = ".-";

// Only blanks are dropped; a tab or line end stays on the piece and makes Recipient::parse refuse
// it.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<Recipient> Recipient::parse(std::string_view address) {
  const std::size_t at = address.find('@');
  if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return std::nullopt;
  const std::string_view name = address.substr(0, at);
  const std::string_view domain = address.substr(at + 1);
  // The split is at the first "@", so a second one lands in the domain, whose punctuation lacks
  // it: "a@b@c" leaves "b@c" and is refused.
  if (!holdsOnlyPlainCharacters(name, NamePunctuation) ||
      !holdsOnlyPlainCharacters(domain, DomainPunctuation))
    return std::nullopt;
  return Recipient(std::string(address));
}

std::optional<std::vector<Recipient>> parseRecipients(std::string_view text) {
  std::vector<Recipient> recipients;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of(",;");
    const std::string_view piece = trimmed(text.substr(0, end));
    if (!piece.empty()) {
      auto recipient = Recipient::parse(piece);
      // One bad piece discards the recipients already collected, so a caller never gets a partial
      // list.
      if (!recipient) return std::nullopt;
      recipients.push_back(std::move(*recipient));
    }
    // This has to come before the removal: npos + 1 wraps to 0, nothing would be removed, and the
    // loop would read the last piece forever.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return recipients;
}

}  // namespace mail
