// SPDX-License-Identifier: MIT
// The fixture of every calculator window's tests: a program folder of its own (settings file, info
// icon, a material database made from SQL text or the program's own), the real language texts and
// components, the window runtime's doubles, a choice-window stand-in registered under the window's
// choice window's name, and the steps an opener takes.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/calculators/skeleton/CalculatorForm.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmUtskr.h"
#include "platform/forms/Application.h"
#include "platform/forms/testing/FormsTest.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/sheet/SheetDocument.h"
#include "support/ChoiceWindowStandIn.h"
#include "support/TemporaryFolder.h"

namespace calculatortest {

namespace fs = std::filesystem;

class CalculatorTest : public forms::testing::FormsTest {
 protected:
  // The language ENG, the area list `area`, no database yet.
  explicit CalculatorTest(const std::string& area = "'VN', 'VH'");
  ~CalculatorTest() override;

  // The material database: the program's schema with `contentSql`, open as gdbData.
  void useDatabase(const std::string& contentSql);
  // The program's own material database.
  void useProgramDatabase();

  using HeaderTokens = std::function<std::optional<std::string>(int32_t)>;
  // A stand-in of the choice window `name` is created whenever a window asks for one by that name (the
  // last one created is `choiceWindow`); `tokens` gives its header tokens by application code.
  void registerChoiceWindow(const std::string& name, HeaderTokens tokens = {});
  // The same, with one created at once into `reference`, as its opener leaves it.
  std::shared_ptr<testsupport::ChoiceWindowStandIn> installChoiceWindow(
      const std::string& name, std::shared_ptr<forms::Form>& reference, HeaderTokens tokens = {});
  std::shared_ptr<testsupport::ChoiceWindowStandIn> choiceWindow;

  // Created and loaded as an opener does: the load runs before the public variables are set.
  template <class Window>
  std::shared_ptr<Window> loadWindow() {
    auto window = app.create<Window>();
    window->load();
    return window;
  }
  // Loaded, given its application code and units (and what `beforeShow` sets), then shown: the first
  // activation.
  template <class Window>
  std::shared_ptr<Window> openWindow(int32_t iFormel, bool inch = false,
                                     const std::function<void(Window&)>& beforeShow = {}) {
    auto window = loadWindow<Window>();
    window->iFormel = iFormel;
    window->bInch = inch;
    if (beforeShow) beforeShow(*window);
    window->show();
    return window;
  }
  // The loaded window of that class created last; nullptr when none is loaded.
  template <class Window>
  Window* loaded() {
    Window* found = nullptr;
    for (forms::Form* form : app.forms())
      if (auto* window = dynamic_cast<Window*>(form); window && window->isLoaded()) found = window;
    return found;
  }
  // Unloads the window with neither navigation flag set: it only closes.
  static void dismiss(forms::Form& window);

  void writeSetting(const std::string& section, const std::string& key, const std::string& value) const;
  std::string setting(const std::string& section, const std::string& key) const;
  // The sheet of a print preview requested through the window's File menu, as the preview holds it.
  sheet::SheetDocument printPreview(CalculatorForm& window);
  // The report text that Save as writes, built in a report holder of the test's own; `Window` is a
  // test's window that makes WriteReportText reachable.
  template <class Window>
  richtext::RichTextBox reportBox(Window& window) {
    auto holder = app.create<frmUtskr>();
    holder->load();
    holder->ParentForm = window;
    window.WriteReportText(*holder);
    richtext::RichTextBox box = holder->rtxtPrint;
    holder->unload();
    return box;
  }
  // A report's text split at its line breaks (CR LF).
  static std::vector<std::string> lines(const std::string& text);
  // Today as the reports write it: "yyyy-mm-dd".
  static std::string today();

  // The prompts of the message boxes shown so far.
  std::vector<std::string> prompts() const;
  // The text of a text id in the current language, from the program's language database.
  std::string text(int id) const;

  const fs::path& folder() const { return folder_.path(); }

 private:
  testsupport::TemporaryFolder folder_{"calculator-test"};
  // The program folder of the test: the built program's files, linked, and a settings file of its own
  // (a host entry or a start names the settings file in the program folder; tests run side by side).
  testsupport::TemporaryFolder program_{"calculator-program"};
  std::vector<std::string> registered_;
};

}  // namespace calculatortest
