// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "BusTestSupport.h"
#include "platform/automation/AutomationError.h"
#include "platform/bus/ServiceFile.h"

using namespace bustest;

namespace {

// Sets variables for one test and puts the old values back.
class EnvironmentGuard {
 public:
  // Saves the old value only at the first call for a name. A second call in the same test would
  // otherwise save the test's own value and restore that. A null value removes the variable.
  void set(const char* name, const char* value) {
    if (!saved_.count(name)) {
      // The text is copied at once, because the pointer from getenv may no longer hold after
      // setenv.
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // A variable that did not exist is removed again, not set to an empty text.
  ~EnvironmentGuard() {
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

 private:
  // Old values by name; nullopt means the variable was not set, which differs from set but empty.
  std::map<std::string, std::optional<std::string>> saved_;
};

// Gives the whole file, or an empty text when it cannot be opened.
std::string contentOf(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The error number of the action, 0 when it throws none.
int errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const automation::AutomationError& e) {
    return e.number();
  }
  return 0;
}

class ServiceFileTest : public ::testing::Test {
 protected:
  TemporaryFolder folder_;
  EnvironmentGuard environment_;
};

TEST_F(ServiceFileTest, TheUserServiceFolder) {
  // The cases keep a pointer into `data`, so these strings have to live as long as the table.
  const std::string home = (folder_.path() / "home").string();
  const std::string data = (folder_.path() / "data").string();
  // In dataHome, null removes the variable. Unset, empty and relative values all fall back to the
  // folder below HOME.
  struct Case {
    const char* name;
    const char* dataHome;
    fs::path expected;
  } cases[] = {
      {"XDG_DATA_HOME set", data.c_str(), fs::path(data) / "dbus-1/services"},
      {"XDG_DATA_HOME unset", nullptr, fs::path(home) / ".local/share/dbus-1/services"},
      {"XDG_DATA_HOME empty", "", fs::path(home) / ".local/share/dbus-1/services"},
      {"XDG_DATA_HOME relative", "relative/data", fs::path(home) / ".local/share/dbus-1/services"},
  };
  // Without this the fallback would depend on the real home folder of whoever runs the test.
  environment_.set("HOME", home.c_str());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    environment_.set("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(bus::userServiceFolder(), c.expected);
  }
}

TEST_F(ServiceFileTest, RegisterWritesTheProgramPathAndUnregisterRemovesIt) {
  environment_.set("XDG_DATA_HOME", folder_.path().c_str());
  // Quoting depends on the path: a blank calls for single quotes; a path that contains a single
  // quote is put in double quotes, with a backslash before its inner double quotes.
  struct Case {
    const char* name;
    fs::path program;
    std::string exec;
  } cases[] = {
      {"plain path", "/opt/calc/COMQuorix", "/opt/calc/COMQuorix"},
      {"path with a blank", "/opt/cutting data/COMQuorix", "'/opt/cutting data/COMQuorix'"},
      {"path with a quote", "/opt/it's \"here\"/COMQuorix", "\"/opt/it's \\\"here\\\"/COMQuorix\""},
  };
  const fs::path file = folder_.path() / "dbus-1/services/COMQuorix.clsQuorix.service";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bus::registerServer("COMQuorix.clsQuorix", c.program);
    EXPECT_EQ(contentOf(file), "[D-BUS Service]\nName=COMQuorix.clsQuorix\nExec=" + c.exec + "\n");
    bus::unregisterServer("COMQuorix.clsQuorix");
    EXPECT_FALSE(fs::exists(file));
  }
  // The loop has already removed the file, so this second removal meets a missing one.
  EXPECT_EQ(errorOf([] { bus::unregisterServer("COMQuorix.clsQuorix"); }), 0) << "a missing file is no error";
  // Counts the entries left in the service folder, which would include a leftover from writing.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 0)
      << "no temporary file is left";
}

TEST_F(ServiceFileTest, RefusesWhatWouldEscapeOrBreakTheFile) {
  environment_.set("XDG_DATA_HOME", folder_.path().c_str());
  const fs::path blocker = folder_.path() / "blocked";
  // A plain file at this path means that no folder can be made below it. The stream is a temporary
  // and closes at the end of the statement.
  std::ofstream(blocker) << "a file where a folder should be";
  // Number 5 stands for arguments refused beforehand, 75 for a folder that cannot be made. The
  // line break is refused because it would add a second Exec line to the service file.
  struct Case {
    const char* name;
    std::function<void()> action;
    int error;
  } cases[] = {
      {"name leaving the folder", [] { bus::registerServer("../../evil.x", "/bin/true"); }, 5},
      {"name without a dot", [] { bus::registerServer("evil", "/bin/true"); }, 5},
      {"relative program", [] { bus::registerServer("Test.Demo", "bin/demo"); }, 5},
      {"program with a line break", [] { bus::registerServer("Test.Demo", "/bin/x\nExec=/bin/evil"); }, 5},
      {"folder cannot be made",
       [&] {
         // Set directly, yet still undone: the guard saved the variable at the start of the test.
         // It stays changed for what follows, so this case has to be the last.
         setenv("XDG_DATA_HOME", blocker.c_str(), 1);
         bus::registerServer("Test.Demo", "/bin/true");
       },
       75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(errorOf(c.action), c.error);
  }
}

}  // namespace
