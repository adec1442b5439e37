// SPDX-License-Identifier: MIT
// Postrel's code module: the start, reading a command file, and handing its mail to the desktop's mail
// program (xdg-email) for the user to check and send.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {
class Application;
}
namespace postrel {
struct MailValues;
}

class Module1 {
 public:
  static constexpr std::string_view NotInstalledMessage = "No mail program is set up on this desktop!";
  static constexpr std::string_view ErrorPrefix = "Error: ";
  // What keeps a mail from being prepared, each followed by the path or the address concerned.
  static constexpr std::string_view FileNotFound = "File not found: ";
  static constexpr std::string_view AddressRefused =
      "The address is none of the form name@domain (several separated by \",\" or \";\"), which the mail "
      "program takes as it stands: ";
  static constexpr std::string_view AttachmentNotFound = "Attachment not found: ";
  static constexpr std::string_view AttachmentIsFolder = "The attachment is a folder: ";
  static constexpr std::string_view AttachmentIsHidden = "The attachment is a hidden file: ";
  static constexpr std::string_view AttachmentIsNoFile = "The attachment is no normal file: ";
  static constexpr std::string_view AttachmentRefused =
      "The attachment's path, links resolved, holds a character other than letters, digits, blanks and "
      "/._+-~@(), which the mail program could take for another file: ";
  // Before the message when the value came from a command file: "Line 6 of the command file: ".
  static std::string LineOfCommandFile(int line);

  // Shows a message: a message box where there is a display, else a line on standard error.
  using ShowMessage = std::function<void(const std::string& text, int style)>;
  // The whole content of a file; raises std::system_error when it cannot be opened or read.
  using FileReader = std::function<std::string(const std::filesystem::path& file)>;

  explicit Module1(ShowMessage showMessage);

  // The start. With arguments (joined by single blanks, the whole text is the path): one mail from that
  // file, and the exit status (0 when xdg-email was started, 1 when no mail was opened; a path that names
  // no normal file is reported). Without: shows Form1 and returns nothing; the program runs until the
  // window closes.
  std::optional<int> Main(forms::Application& app, const std::vector<std::string>& arguments);

  // Reads the command file and opens its mail. Does nothing for an empty path or one that names no normal
  // file; a file that cannot be read is reported. True when the mail was opened.
  bool ReadCommandFile(const std::string& path);

  // Opens one mail in the mail program. An address text that is not plain recipients
  // (mail::parseRecipients), or an attachment that is missing, hidden (also behind a link), a folder, no
  // regular file or under a path the mail program could misread (mail::Attachment), is reported and no
  // mail is opened: the mail program receives exactly the recipients and the file named. A mail program
  // that is missing or fails is reported. True when the mail was opened.
  bool SendWithOutlook(const std::string& subject, const std::string& attachment, const std::string& address,
                       const std::string& body);

  // A file the program takes: a regular file (links followed) whose name does not start with "." (a hidden
  // file does not count), not a directory.
  static bool IsNormalFile(const std::string& path);
  // The command line's arguments as one path: joined by single blanks, quotes kept as they arrive.
  static std::string ArgumentText(const std::vector<std::string>& arguments);
  // The file reader the program uses: the bytes of the file.
  static std::string ReadWholeFile(const std::filesystem::path& file);

  // For tests: another reader, and another wait for a mail program that keeps xdg-email running.
  void setFileReader(FileReader reader) { readFile_ = std::move(reader); }
  void setMailWait(std::chrono::milliseconds wait) { mailWait_ = wait; }

 private:
  // SendWithOutlook for the values of a command file: a refusal names the line at fault.
  bool send(const postrel::MailValues& mail);
  // Shows the message followed by the outside text it concerns; no mail: false.
  bool refuse(std::string_view message, const std::string& concerning, int style);
  bool refuse(int line, std::string_view message, const std::string& concerning);

  ShowMessage showMessage_;
  FileReader readFile_;
  std::chrono::milliseconds mailWait_;
};
