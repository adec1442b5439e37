// SPDX-License-Identifier: MIT
// Opens a new mail in the desktop's mail program through xdg-email: started without a shell, from an
// argument vector, and never waited on for long.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mail/Attachment.h"
#include "platform/mail/Recipients.h"

namespace mail {

// A new mail. Its recipients and its attachment can only be made by their checks, so whatever outside
// text they came from, the mail program receives exactly these recipients and this file.
struct MailRequest {
  std::vector<Recipient> recipients;
  std::string subject;
  std::string body;
  std::optional<Attachment> attachment;
};

// The arguments after the program's name: --utf8 [--attach PATH] URI (mailtoUri); PATH is absolute, so
// it always starts with "/".
std::vector<std::string> xdgEmailArguments(const MailRequest& request);

enum class MailOutcome {
  Opened,         // xdg-email ended with 0, or still ran when the wait was over
  NoMailProgram,  // xdg-email is not on PATH, or found no way to open a mailto: URI (status 3)
  Failed,         // any other status, or xdg-email could not be started
};

struct MailLaunch {
  MailOutcome outcome = MailOutcome::Opened;
  // Failed: the exit status (128 + the signal when a signal ended it), or the system's error number
  // when it could not be started.
  int status = 0;
  // Failed: the first line of its error output, else a fixed text for the status.
  std::string description;
  // Opened while still running: its process id. It runs on in a session of its own and is reaped in the
  // background when it ends.
  std::optional<pid_t> stillRunning;
};

// Some mail programs keep xdg-email waiting until their window closes: this long, then it runs on.
inline constexpr std::chrono::milliseconds XdgEmailWait{10000};

// Starts xdg-email (found on PATH) with xdgEmailArguments in a session of its own, standard input from
// /dev/null, and waits at most `wait` for its status.
MailLaunch openMail(const MailRequest& request, std::chrono::milliseconds wait = XdgEmailWait);

// What xdg-email's exit statuses mean, for a status whose error output said nothing.
std::string xdgEmailStatusText(int status);

}  // namespace mail
