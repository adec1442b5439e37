// SPDX-License-Identifier: MIT
// Postrel's code module: the start, reading a command file, and handing its mail to the desktop's mail
// program (xdg-email) for the user to check and send.
#include "mailsend/Module1.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <variant>

#include "mailsend/CommandFile.h"
#include "mailsend/Form1.h"
#include "mailsend/MessageText.h"
#include "platform/forms/Application.h"
#include "platform/mail/XdgEmail.h"

namespace {

// Turns a command file, or four values passed directly, into one mail request, and reports
// refusals and failures through showMessage_. Main joins the arguments into a path and either
// sends that file's mail or shows Form1, whose Send button calls ReadCommandFile. ReadCommandFile
// reads, decodes and parses the file; like SendWithOutlook it ends in send, which checks the
// recipients, then the attachment, and only then opens the mail program. The file reader and the
// wait are members with defaults, so setFileReader and setMailWait must run before the call they
// are to affect.
constexpr int OpenedStatus = 0;
constexpr int NoMailStatus = 1;

std::string_view messageFor(mail::Attachment::Problem problem) {
  using Problem = mail::Attachment::Problem;
  switch (problem) {
    case Problem::Missing:
      return Module1::AttachmentNotFound;
    case Problem::Folder:
      return Module1::AttachmentIsFolder;
    case Problem::Hidden:
      return Module1::AttachmentIsHidden;
    case Problem::NoFile:
      return Module1::AttachmentIsNoFile;
    // Leaves the switch for the final return, which also serves a value that has no case here.
    case Problem::Unsafe:
      break;
  }
  return Module1::AttachmentRefused;
}

std::string errorText(int number, const std::string& description) {
  return std::string(Module1::ErrorPrefix) + std::to_string(number) + " " + description;
}

}  // namespace

Module1::Module1(ShowMessage showMessage)
    : showMessage_(std::move(showMessage)), readFile_(ReadWholeFile), mailWait_(mail::XdgEmailWait) {}

std::optional<int> Module1::Main(forms::Application& app, const std::vector<std::string>& arguments) {
  const std::string path = ArgumentText(arguments);
  // An empty text means no arguments or a single empty one; both lead to the window.
  if (!path.empty()) {
    // A calling script learns why nothing happened, as the window's user does.
    if (!IsNormalFile(path)) {
      refuse(FileNotFound, path, forms::msgbox::OKOnly);
      return NoMailStatus;
    }
    return ReadCommandFile(path) ? OpenedStatus : NoMailStatus;
  }
  app.create<Form1>(*this)->show();
  // The empty result sends main into Qt's event loop, where a number would end the process.
  return std::nullopt;
}

bool Module1::ReadCommandFile(const std::string& path) {
  // Silent, because Main and Form1 report such a path themselves before they call.
  if (path.empty() || !IsNormalFile(path)) return false;
  std::string bytes;
  try {
    // Only the read stands inside the try: an exception from decoding or parsing would pass to the
    // caller.
    bytes = readFile_(path);
  } catch (const std::system_error& error) {
    showMessage_(errorText(error.code().value(),
                           "The command file " + path + " cannot be read: " + error.code().message()),
                 forms::msgbox::Critical);
    return false;
  }
  return send(postrel::parseCommandFile(postrel::decodeCommandFile(bytes)));
}

bool Module1::SendWithOutlook(const std::string& subject, const std::string& attachment,
                              const std::string& address, const std::string& body) {
  // The braces follow a different order from the parameters; all four are strings, so a swap would
  // compile unnoticed.
  return send({address, subject, body, attachment});
}

bool Module1::send(const postrel::MailValues& values) {
  // Several recipients are allowed, each a plain address: no character of the text reaches beyond them.
  auto recipients = mail::parseRecipients(values.address);
  // Comes before the attachment check, so a file with both at fault reports the address alone.
  if (!recipients) return refuse(values.addressLine, AddressRefused, values.address);
  // A read receipt has no counterpart in a mailto: URI.
  mail::MailRequest request{std::move(*recipients), values.subject, values.body, std::nullopt};
  if (!values.attachment.empty()) {
    auto resolved = mail::Attachment::resolve(values.attachment);
    // Null unless the variant holds a Problem.
    if (const auto* problem = std::get_if<mail::Attachment::Problem>(&resolved))
      return refuse(values.attachmentLine, messageFor(*problem), values.attachment);
    request.attachment = std::get<mail::Attachment>(std::move(resolved));
  }
  const mail::MailLaunch launch = mail::openMail(request, mailWait_);
  switch (launch.outcome) {
    case mail::MailOutcome::Opened:
      return true;
    case mail::MailOutcome::NoMailProgram:
      showMessage_(std::string(NotInstalledMessage), forms::msgbox::Critical);
      return false;
    case mail::MailOutcome::Failed:
      showMessage_(errorText(launch.status, launch.description), forms::msgbox::Critical);
      return false;
  }
  return false;
}

bool Module1::refuse(std::string_view message, const std::string& concerning, int style) {
  // A text of 250 characters appears as its first 200 and an ellipsis.
  showMessage_(std::string(message) + postrel::quotedInMessage(concerning), style);
  return false;
}

bool Module1::refuse(int line, std::string_view message, const std::string& concerning) {
  // Zero or less means that no line is known, and the message then starts without one.
  const std::string where = line > 0 ? LineOfCommandFile(line) : std::string();
  return refuse(where + std::string(message), concerning, forms::msgbox::Critical);
}

std::string Module1::LineOfCommandFile(int line) {
  return "Line " + std::to_string(line) + " of the command file: ";
}

bool Module1::IsNormalFile(const std::string& path) {
  // The system call would stop at an embedded NUL and test a shorter path than the text holds.
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  const std::filesystem::path file(path);
  // Only the last component counts: "/x/.cfg/a.txt" passes, "/x/.a.txt" does not.
  if (file.filename().string().starts_with('.')) return false;
  std::error_code error;
  // With the error_code a missing or unreachable file gives false instead of an exception.
  return std::filesystem::is_regular_file(file, error);
}

std::string Module1::ArgumentText(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) {
    // Compared by address, not by value: {"a", "a"} becomes "a a", where comparing texts would
    // give "aa".
    if (&argument != &arguments.front()) text += ' ';
    text += argument;
  }
  return text;
}

std::string Module1::ReadWholeFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::system_error(errno, std::generic_category());
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      // A signal came before any data, so the read is simply repeated.
      if (errno == EINTR) continue;
      // Saved first, since close may overwrite errno.
      const int error = errno;
      ::close(fd);
      throw std::system_error(error, std::generic_category());
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}
