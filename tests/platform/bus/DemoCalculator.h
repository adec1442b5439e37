// SPDX-License-Identifier: MIT
// A small automation class for the bus tests, shaped like the calculator's public class: plain
// properties, a by-reference method, and ShowMainForm, which "loads a window" that keeps the
// process alive after its host has gone.
#pragma once

#include <atomic>

#include <QEventLoop>
#include <QTimer>
#include <functional>

#include "platform/automation/AutomationError.h"
#include "platform/automation/MemberTableBuilder.h"

// Process-wide state, as the calculator keeps it in its module.
struct DemoModule {
  static inline int mainFormShown = 0;
  static inline bool windowLoaded = false;
  static inline std::function<void()> windowsChanged;
  // Set while a Hold call waits, so that a test can send its second call only then.
  static inline std::atomic<bool> holding = false;
  // Adds that ran while a Hold call waited: a call must wait for the call that holds the program.
  static inline std::atomic<int> addsWhileHolding = 0;
  static inline std::atomic<int> adds = 0;
  // A message box that a call shows: open until the test answers it with this value.
  static inline std::atomic<bool> boxOpen = false;
  static inline std::atomic<int32_t> boxAnswer = 0;
  // ShowMainForm fails, as a window that cannot load does.
  static inline bool refuseWindow = false;
};

class DemoCalculator : public automation::Object {
 public:
  double vc = 0;
  int32_t NoOfPoints = 0;
  int16_t Formula = 0;
  bool Metric = false;
  std::string Language;

  double Add(double a, double b) {
    ++DemoModule::adds;
    if (DemoModule::holding) ++DemoModule::addsWhileHolding;
    return a + b;
  }
  void Twice(double& x) { x *= 2; }

  // Arguments by reference as a host passes them; none is changed. Stores nothing here.
  bool Populate_QRGM_Struct(int32_t& Index, int32_t& QRGM_ID, double& hex, std::string& Grade, double& ap) {
    (void)QRGM_ID, (void)hex, (void)Grade, (void)ap;
    return Index >= 0;
  }

  void ShowMainForm() {
    if (DemoModule::refuseWindow)
      automation::raise(automation::err::objectError(7), progId(), "The main window cannot be loaded.");
    ++DemoModule::mainFormShown;
    setWindowLoaded(true);
  }
  void CloseMainForm() { setWindowLoaded(false); }
  int32_t MainFormShown() { return DemoModule::mainFormShown; }

  // Waits in a local event loop, as a call held by a message box does.
  void Hold(int32_t milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    DemoModule::holding = true;
    loop.exec();
    DemoModule::holding = false;
  }

  // Waits in a local event loop until the box is answered, as a call that shows a message box does.
  int32_t AskUser() {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (!DemoModule::boxOpen) loop.quit();
    });
    DemoModule::boxOpen = true;
    poll.start(5);
    loop.exec();
    return DemoModule::boxAnswer;
  }

  // Write-only: hosts can put it, nobody reads it back.
  void setRemark(std::string text) { remark_ = std::move(text); }

  // A validation error of a component: the object error base plus a code.
  void Fail() { automation::raise(automation::err::objectError(5), progId(), "Feed out of range"); }

  std::string progId() const override { return "COMQuorix.clsQuorix"; }
  const automation::MemberTable& memberTable() const override {
    static const automation::MemberTable table =
        automation::MemberTableBuilder<DemoCalculator>()
            .property("vc", &DemoCalculator::vc)
            .property("NoOfPoints", &DemoCalculator::NoOfPoints)
            .property("Formula", &DemoCalculator::Formula)
            .property("Metric", &DemoCalculator::Metric)
            .property("Language", &DemoCalculator::Language)
            .method("Add", &DemoCalculator::Add)
            .method("Twice", &DemoCalculator::Twice)
            .method("Populate_QRGM_Struct", &DemoCalculator::Populate_QRGM_Struct,
                    {"Index", "QRGM_ID", "hex", "Grade", "ap"})
            .method("ShowMainForm", &DemoCalculator::ShowMainForm)
            .method("CloseMainForm", &DemoCalculator::CloseMainForm)
            .property<int32_t, int32_t>("MainFormShown", &DemoCalculator::MainFormShown, nullptr)
            .method("Hold", &DemoCalculator::Hold)
            .method("Fail", &DemoCalculator::Fail)
            .method("AskUser", &DemoCalculator::AskUser)
            .property<std::string, std::string>("Remark", nullptr, &DemoCalculator::setRemark)
            .build();
    return table;
  }

 private:
  std::string remark_;

  static void setWindowLoaded(bool loaded) {
    DemoModule::windowLoaded = loaded;
    if (DemoModule::windowsChanged) DemoModule::windowsChanged();
  }
};
