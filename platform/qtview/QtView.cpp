// SPDX-License-Identifier: MIT
#include "platform/qtview/QtView.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/qtview/ControlWidgets.h"
#include "platform/qtview/FormWindow.h"
#include "platform/qtview/OwnedDialogs.h"
#include "platform/qtview/PicturePreparation.h"

namespace qtview {

namespace {
double screenDpi() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInch() : 96.0;
}

// A list's entries and a grid's cells: showing either rewrites the whole content of the widget.
bool isContent(forms::Property property) {
  return property == forms::Property::List || property == forms::Property::Cells;
}
}  // namespace

QtView::QtView(forms::Application& app, double dotsPerInch)
    : app_(app),
      scale_(dotsPerInch > 0 ? dotsPerInch : screenDpi()),
      timerContext_(std::make_unique<QObject>()),
      pictures_(std::make_unique<PicturePreparation>()) {
  app_.setDisplay(this);
  PicturePreparation::setCurrent(pictures_.get());
  // A window lays its menu bar out inside itself, as designed; a desktop's global menu would take it
  // away, and asking the bus for one delays the first window.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  // Listing the installed fonts takes longer than anything else in a first window's build; it runs
  // beside the program's start and the first window finds the list made.
  fontsListed_ = std::async(std::launch::async, [] { QFontDatabase::families(); });
}

QtView::~QtView() {
  if (fontsListed_.valid()) fontsListed_.wait();
  if (app_.display() == this) app_.setDisplay(nullptr);
}

void QtView::formLoading(forms::Form& form) {
  preparePictures(form);
}

FormWindow* QtView::windowOf(const forms::Form& form) const {
  auto it = windows_.find(&form);
  return it != windows_.end() ? it->second.get() : nullptr;
}

FormWindow* QtView::activeWindow() const {
  forms::Form* active = app_.activeForm();
  return active ? windowOf(*active) : nullptr;
}

FormWindow& QtView::windowFor(forms::Form& form) {
  if (FormWindow* existing = windowOf(form)) return *existing;
  Applying applying(*this);
  auto& window = windows_[&form];
  window = std::make_unique<FormWindow>(form, *this);
  return *window;
}

void QtView::formShown(forms::Form& form) {
  FormWindow& window = windowFor(form);
  Applying applying(*this);
  window.placeForFirstShow();
  if (form.isShownModal()) window.setWindowModality(Qt::ApplicationModal);
  window.show();
  window.raise();
  window.activateWindow();
  cachePreparedPictures();
}

void QtView::formHidden(forms::Form& form) {
  if (FormWindow* window = windowOf(form)) {
    Applying applying(*this);
    // Qt lets go of a modal window only when it hides while still modal: made non-modal first, it
    // would go on blocking every other window.
    window->hide();
    window->setWindowModality(Qt::NonModal);
  }
  if (whenFormGone) whenFormGone(form);
}

void QtView::formUnloaded(forms::Form& form) {
  std::erase_if(pendingContents_, [&form](const auto& entry) { return entry.second.form == &form; });
  auto it = windows_.find(&form);
  if (it != windows_.end()) {
    Applying applying(*this);
    FormWindow* window = it->second.release();
    letOwnedDialogsGo(*window);
    window->detach();
    window->hide();
    window->deleteLater();  // its own handlers may still be on the stack
    windows_.erase(it);
  }
  if (whenFormGone) whenFormGone(form);
}

void QtView::formChanged(forms::Form& form, forms::Property property) {
  if (FormWindow* window = windowOf(form)) {
    Applying applying(*this);
    window->applyForm(property);
  }
}

void QtView::controlChanged(forms::Control& control, forms::Property property) {
  FormWindow* window = windowOf(control.form());
  if (!window) return;
  if (isContent(property) && app_.handlerRunning()) {
    deferContent(control, property);
    return;
  }
  Applying applying(*this);
  // The content first: a new index or look refers to the entries as they are now.
  if (auto pending = pendingContents_.extract(&control))
    window->applyControl(control, pending.mapped().property);
  window->applyControl(control, property);
}

void QtView::deferContent(forms::Control& control, forms::Property property) {
  const bool scheduled = !pendingContents_.empty();
  pendingContents_.emplace(&control, PendingContent{&control.form(), property});
  if (!scheduled) QTimer::singleShot(0, timerContext_.get(), [this] { applyPendingContents(); });
}

void QtView::applyPendingContents() {
  auto pending = std::exchange(pendingContents_, {});
  Applying applying(*this);
  for (const auto& [control, content] : pending)
    if (FormWindow* window = windowOf(*content.form)) window->applyControl(*control, content.property);
}

void QtView::chainsEnded() {
  if (!pendingContents_.empty()) applyPendingContents();
}

void QtView::focusChanged(forms::Form& form, forms::Control*) {
  if (FormWindow* window = windowOf(form)) {
    Applying applying(*this);
    window->syncFocus();
  }
}

// A window the window system has just activated is not asked again: answering its activation with a
// request would make two shown windows, each with an activation still queued, take turns for ever.
void QtView::activated(forms::Form& form) {
  if (FormWindow* window = windowOf(form); window && window->isVisible() && !window->isActiveWindow()) {
    Applying applying(*this);
    window->raise();
    window->activateWindow();
  }
}

forms::FrameMetrics QtView::frameMetrics(const forms::Form& form) const {
  return forms::defaultFrameMetrics(form.borderStyle());
}

}  // namespace qtview
