// SPDX-License-Identifier: MIT
// The frame of the host entries of clsQuorix (ShowFormMilling, ShowFormTurning, ShowFormHolemaking):
// each entry is a body of steps that HostEntry::Run runs with the start, the error handling and the
// clean-up the three share.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CalculatorHandOver;

namespace forms {
class Form;
}

namespace modQuorix {

class HostEntry {
 public:
  using Body = std::function<void(HostEntry& entry)>;

  // Runs one entry as a host call (errors of the windows reach the host, End stops the chain), under
  // the hourglass: InitSettings (its False is the entry's), gbFromHost := True, the body; True at its
  // end. An error of the body (but 383 inside a Step) shows the error box, unloads every window the
  // entry created (both navigation flags cleared first, their references emptied), gives gbFromHost its
  // former value back and answers False. An error numbered `silentError` (not 0) does the same
  // without the error box.
  static bool Run(const Body& body, int32_t silentError = 0);

  // A step whose error 383 (a property that cannot be set) is skipped: the entry goes on with the next.
  void Step(const std::function<void()>& step);

  // A new window of that name into the module reference, remembered as created by this entry.
  forms::Form& Create(std::string_view name, std::shared_ptr<forms::Form>& reference);

  // The host's product names on the window it opened: two blanks and Product1 (untrimmed), then ", "
  // and Product2 when Product1 has text; gsProduct1 and gsProduct2 := the trimmed names, both empty when
  // Product1 has none, so that no earlier call's names are printed with this host's window.
  void ProductNames(forms::Form& window, const std::string& product1, const std::string& product2);

  // The calculator's banner from its choice window `choiceName`: created into `reference`, loaded
  // hidden, its Image1 copied, unloaded with both navigation flags False (so that it neither ends the
  // program nor shows another window), the reference emptied.
  void Banner(CalculatorHandOver& calculator, std::string_view choiceName,
              std::shared_ptr<forms::Form>& reference);

  // The host values written with the calculator's bClear False, and True again after them, also when
  // writing them fails.
  void WithoutClear(CalculatorHandOver& calculator, const std::function<void()>& presets);

 private:
  HostEntry() = default;
  void UnloadCreated();

  std::vector<std::shared_ptr<forms::Form>> created_;
};

}  // namespace modQuorix
