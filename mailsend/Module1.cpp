// SPDX-License-Identifier: MIT
// Postrel's code module: the start, reading a command file, and handing its mail to the desktop's mail
// program (xdg-email) for the user to check and send.
#include "mailsend/Module1.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "mailsend/CommandFile.h"
#include "mailsend/Form1.h"
#include "mailsend/MessageText.h"
#include "platform/forms/Application.h"
#include "platform/mail/MailtoUri.h"
#include "platform/mail/XdgEmail.h"

namespace {

constexpr int OpenedStatus = 0;
constexpr int NoMailStatus = 1;

// Why the file cannot be attached; nothing when it can.
std::optional<std::string_view> attachmentProblem(const std::string& attachment) {
  namespace fs = std::filesystem;
  if (!mail::fitsComposeString(attachment)) return Module1::AttachmentRefused;
  const fs::path file(attachment);
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (!fs::exists(status)) return Module1::AttachmentNotFound;
  if (fs::is_directory(status)) return Module1::AttachmentIsFolder;
  if (file.filename().string().starts_with('.')) return Module1::AttachmentIsHidden;
  if (!fs::is_regular_file(status)) return Module1::AttachmentIsNoFile;
  return std::nullopt;
}

std::string errorText(int number, const std::string& description) {
  return std::string(Module1::ErrorPrefix) + std::to_string(number) + " " + description;
}

}  // namespace

Module1::Module1(ShowMessage showMessage)
    : showMessage_(std::move(showMessage)), readFile_(ReadWholeFile), mailWait_(mail::XdgEmailWait) {}

std::optional<int> Module1::Main(forms::Application& app, const std::vector<std::string>& arguments) {
  const std::string path = ArgumentText(arguments);
  if (!path.empty()) {
    // A calling script learns why nothing happened, as the window's user does.
    if (!IsNormalFile(path)) {
      refuse(FileNotFound, path, forms::msgbox::OKOnly);
      return NoMailStatus;
    }
    return ReadCommandFile(path) ? OpenedStatus : NoMailStatus;
  }
  app.create<Form1>(*this)->show();
  return std::nullopt;
}

bool Module1::ReadCommandFile(const std::string& path) {
  if (path.empty() || !IsNormalFile(path)) return false;
  std::string bytes;
  try {
    bytes = readFile_(path);
  } catch (const std::system_error& error) {
    showMessage_(errorText(error.code().value(),
                           "The command file " + path + " cannot be read: " + error.code().message()),
                 forms::msgbox::Critical);
    return false;
  }
  const postrel::MailValues mail = postrel::parseCommandFile(postrel::decodeCommandFile(bytes));
  return SendWithOutlook(mail.subject, mail.attachment, mail.address, mail.body);
}

bool Module1::SendWithOutlook(const std::string& subject, const std::string& attachment,
                              const std::string& address, const std::string& body) {
  // Several recipients are whatever the mail program makes of the one address text, but no character
  // of it may reach beyond the address.
  if (!mail::fitsComposeString(address)) return refuse(AddressRefused, address, forms::msgbox::Critical);
  std::optional<std::filesystem::path> file;
  if (!attachment.empty()) {
    if (const auto problem = attachmentProblem(attachment))
      return refuse(*problem, attachment, forms::msgbox::Critical);
    std::error_code error;
    file = std::filesystem::canonical(attachment, error);
    if (error) return refuse(AttachmentNotFound, attachment, forms::msgbox::Critical);
  }
  // A read receipt has no counterpart in a mailto: URI.
  const mail::MailRequest request{mail::mailtoUri(address, subject, body), std::move(file)};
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
  showMessage_(std::string(message) + postrel::quotedInMessage(concerning), style);
  return false;
}

bool Module1::IsNormalFile(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  const std::filesystem::path file(path);
  if (file.filename().string().starts_with('.')) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

std::string Module1::ArgumentText(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) {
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
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      throw std::system_error(error, std::generic_category());
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}
