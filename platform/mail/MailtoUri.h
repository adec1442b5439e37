// SPDX-License-Identifier: MIT
// The mailto: URI of a new mail, encoded here so that no text of it can start another field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/mail/Recipients.h"

namespace mail {

// Every byte of the UTF-8 text that is not unreserved (letters, digits, "-", ".", "_", "~", and the
// characters of `keep`) as %XX, upper-case hex: a blank is %20, "?", "&", "#", "%", "=" never survive.
std::string percentEncode(std::string_view text, std::string_view keep = {});

// A body's text with every line end (CR LF, CR alone, LF alone) as %0D%0A, the line break of a mailto:
// body; everything else as percentEncode.
std::string percentEncodeBody(std::string_view body);

// "mailto:" + the address (its "@" kept), then "?subject=...&body=..." with an empty part left out;
// everything empty gives "mailto:". The URI always starts with "mailto:", so it can never be taken for an
// option of the program that receives it.
std::string mailtoUri(std::string_view address, std::string_view subject, std::string_view body);

// The same with the recipients, each encoded, separated by "," (the separator of a mailto: URI's
// addresses).
std::string mailtoUri(const std::vector<Recipient>& recipients, std::string_view subject,
                      std::string_view body);

}  // namespace mail
