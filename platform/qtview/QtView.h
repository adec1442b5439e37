// SPDX-License-Identifier: MIT
// Shows the runtime's forms with Qt widgets: one window per shown form, every property change mirrored,
// every user input handed back to the runtime. It holds no window-specific code.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>

#include <QObject>

#include "platform/forms/Application.h"
#include "platform/forms/Display.h"
#include "platform/qtview/Scale.h"

namespace qtview {

class FormWindow;
class PicturePreparation;

class QtView : public forms::Display {
 public:
  // dotsPerInch 0: the primary screen's logical resolution.
  explicit QtView(forms::Application& app, double dotsPerInch = 0);
  ~QtView() override;
  QtView(const QtView&) = delete;
  QtView& operator=(const QtView&) = delete;

  forms::Application& app() const { return app_; }
  const Scale& scale() const { return scale_; }
  FormWindow* windowOf(const forms::Form& form) const;
  // The window of the active form, as the parent of dialogs.
  FormWindow* activeWindow() const;
  // Builds the window of a loaded form without showing it (renders of hidden forms).
  FormWindow& windowFor(forms::Form& form);

  // While the view writes into widgets, their signals and focus events are not user input.
  bool applying() const { return applying_ > 0; }
  class Applying {
   public:
    explicit Applying(QtView& view) : view_(view) { ++view_.applying_; }
    ~Applying() { --view_.applying_; }
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;

   private:
    QtView& view_;
  };

  // Told when a form's window goes away (hidden or unloaded): modal loops end on it.
  std::function<void(forms::Form&)> whenFormGone;

  void formLoading(forms::Form& form) override;
  void formShown(forms::Form& form) override;
  void formHidden(forms::Form& form) override;
  void formUnloaded(forms::Form& form) override;
  void formChanged(forms::Form& form, forms::Property property) override;
  void controlChanged(forms::Control& control, forms::Property property) override;
  void focusChanged(forms::Form& form, forms::Control* control) override;
  void activated(forms::Form& form) override;
  forms::FrameMetrics frameMetrics(const forms::Form& form) const override;
  void chainsEnded() override;

  // Shows the list entries and grid cells that handlers changed: a handler that adds thousands of
  // entries or rows has them shown once, after it, not rebuilt at every entry or cell. Runs when the
  // handlers end, before the next input, and from the event loop (so also under a message box that a
  // handler opened).
  void applyPendingContents();

 private:
  void deferContent(forms::Control& control, forms::Property property);

  forms::Application& app_;
  Scale scale_;
  std::map<const forms::Form*, std::unique_ptr<FormWindow>> windows_;
  int applying_ = 0;
  // A control's pending content and the property that shows it (a list's entries or a grid's cells).
  struct PendingContent {
    const forms::Form* form;
    forms::Property property;
  };
  std::map<forms::Control*, PendingContent> pendingContents_;
  std::unique_ptr<QObject> timerContext_;  // ends a scheduled application when the view goes
  std::unique_ptr<PicturePreparation> pictures_;
  std::future<void> fontsListed_;
};

}  // namespace qtview
