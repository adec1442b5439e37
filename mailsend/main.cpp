// SPDX-License-Identifier: MIT
// Postrel: prepares a mail described in a command file in the user's mail program, for the user to
// check and send there.
//   Postrel FILE   one mail from FILE, then the program ends (0: the mail program was started)
//   Postrel        the window, for one mail after another
// POSTREL_MAIL_WAIT_MS (0 to 10000) shortens the wait for a mail program that keeps xdg-email running,
// for tests.
#include <QApplication>
#include <QLocale>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "mailsend/Module1.h"
#include "platform/forms/Application.h"
#include "platform/mail/XdgEmail.h"
#include "platform/qtview/QtServices.h"
#include "platform/qtview/QtTranslations.h"
#include "platform/qtview/QtView.h"

namespace {

constexpr const char* ProgramTitle = "Postrel";

// The wait for xdg-email: the platform's, or a shorter one from POSTREL_MAIL_WAIT_MS.
std::chrono::milliseconds mailWait() {
  const char* text = std::getenv("POSTREL_MAIL_WAIT_MS");
  const std::string_view wait = text ? text : "";
  long milliseconds = 0;
  const auto [end, error] = std::from_chars(wait.data(), wait.data() + wait.size(), milliseconds);
  if (wait.empty() || error != std::errc() || end != wait.data() + wait.size() || milliseconds < 0 ||
      milliseconds > mail::XdgEmailWait.count())
    return mail::XdgEmailWait;
  return std::chrono::milliseconds(milliseconds);
}

bool displayAvailable() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(variable); value && *value) return true;
  return false;
}

// Without a display the messages go to standard error, and only a command file can be sent.
int runWithoutDisplay(const std::vector<std::string>& arguments) {
  if (Module1::ArgumentText(arguments).empty()) {
    std::cerr << ProgramTitle << ": the window needs a display (DISPLAY or WAYLAND_DISPLAY); "
              << "to send without one, name a command file: Postrel FILE\n";
    return EXIT_FAILURE;
  }
  forms::Application app;
  app.setTitle(ProgramTitle);
  Module1 module([](const std::string& text, int) { std::cerr << ProgramTitle << ": " << text << "\n"; });
  module.setMailWait(mailWait());
  return module.Main(app, arguments).value_or(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char** argv) {
  // Taken before Qt removes the options it knows from argv: the whole text is the path.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (!displayAvailable()) return runWithoutDisplay(arguments);

  QApplication qt(argc, argv);
  // The mail sender's own texts are English; what Qt draws (the message box's button) speaks the
  // desktop's language.
  qtview::useQtTranslations(QLocale::system().name());
  forms::Application app;
  app.setTitle(ProgramTitle);
  qtview::QtView view(app);
  qtview::QtServices services(view);
  app.setServices(services);
  app.whenNoFormLoaded = [] { QCoreApplication::exit(EXIT_SUCCESS); };

  Module1 module([&app](const std::string& text, int style) { app.msgBox(text, style); });
  module.setMailWait(mailWait());
  std::optional<int> status = EXIT_FAILURE;
  app.dispatch([&] { status = module.Main(app, arguments); });
  if (status) return *status;
  return QApplication::exec();
}
