// SPDX-License-Identifier: MIT
// What the bus tests share: a temporary folder, a session bus of the test's own, a Qt application
// for the in-process server, and running programs and client calls beside the event loop.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/automation/Object.h"

#include "support/TemporaryFolder.h"

namespace bustest {

namespace fs = std::filesystem;

class TemporaryFolder : public testsupport::TemporaryFolder {
 public:
  TemporaryFolder() : testsupport::TemporaryFolder("bus-test") {}
};

// A session bus daemon of the test's own, looking for service files in dataHome/dbus-1/services.
class PrivateBus {
 public:
  explicit PrivateBus(const fs::path& dataHome);
  ~PrivateBus();
  const std::string& address() const { return address_; }
  // The environment of a program on this bus: the session bus and XDG_DATA_HOME of the test, and
  // no display, so that no program opens a window.
  QProcessEnvironment environment() const;
  // What the daemon and the programs it started have written to their error output so far.
  std::string errorOutput() const;
  void stop();

 private:
  QProcess daemon_;
  fs::path dataHome_;
  fs::path errorFile() const;

  std::string address_;
};

void ensureApplication();

// Spins the event loop until the condition holds or the time is over; returns the condition.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeLimit = std::chrono::seconds(10));

// Runs blocking client calls on a thread of their own while this thread serves the bus.
template <class F>
auto onClientThread(F&& work) -> decltype(work()) {
  auto future = std::async(std::launch::async, std::forward<F>(work));
  waitUntil([&] { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            std::chrono::seconds(60));
  return future.get();
}

struct ProgramRun {
  bool finished = false;
  int exitCode = -1;
  std::string output;
  std::string errors;
};

ProgramRun runProgram(const fs::path& program, const QStringList& arguments,
                      const QProcessEnvironment& environment,
                      std::chrono::milliseconds timeLimit = std::chrono::seconds(30));

// Copies a file, keeping its permissions.
void copyProgram(const fs::path& from, const fs::path& to);

// One interface of an object as its introspection data gives it.
struct IntrospectedMember {
  bool isProperty = false;
  std::string in;      // a method's in-arguments, or a property's type
  std::string out;     // a method's out-arguments
  std::string access;  // a property's: read, write or readwrite
  std::vector<std::string> argumentNames;  // a method's in-arguments
};
struct Introspection {
  std::map<std::string, std::map<std::string, IntrospectedMember>> interfaces;
  std::vector<std::string> children;
};

// The in- and out-signature (a property: its type, "") that a member of a table should show, from the
// D-Bus type of each declared C++ type, written out here on its own.
std::pair<std::string, std::string> expectedSignatures(const automation::Member& member);

// Asks the object for its introspection data over the given bus, as a generic tool does.
Introspection introspect(const std::string& busAddress, const QString& service, const QString& path);

}  // namespace bustest
