// SPDX-License-Identifier: MIT
#include "platform/qtview/QtServices.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "platform/automation/AutomationError.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextLines.h"
#include "platform/forms/Timer.h"
#include "platform/qtview/FormWindow.h"
#include "platform/qtview/Look.h"
#include "platform/qtview/MenuBuilder.h"
#include "platform/qtview/OwnedDialogs.h"
#include "platform/qtview/Printing.h"
#include "platform/qtview/QtTranslations.h"
#include "platform/qtview/QtView.h"

namespace qtview {

namespace {

// Answers the runtime's requests for desktop services with Qt's widgets, timers and event loops.
// The constructor registers the object with the application and takes the view's hook for forms
// that go, which ends the modal loops of such a form. Dialogs run on the caller's stack over the
// window that parentFor picks, and message and file boxes whose window went meanwhile count as
// unanswered. Between calls the object keeps the printer, one clock for each running timer, the
// list of modal loops being run and whether it has set the override cursor.
QString q(const std::string& text) {
  return QString::fromStdString(text);
}

struct ButtonSpec {
  QMessageBox::StandardButton button;
  forms::MsgResult result;
};

// The order of the entries matters: the default-button flags index this list, and its first entry
// is the last resort when no other answer fits. An unlisted button style gives a lone OK.
std::vector<ButtonSpec> buttonsOf(int style) {
  using B = QMessageBox;
  using R = forms::MsgResult;
  switch (style & forms::msgbox::ButtonMask) {
    case forms::msgbox::OKCancel:
      return {{B::Ok, R::OK}, {B::Cancel, R::Cancel}};
    case forms::msgbox::AbortRetryIgnore:
      return {{B::Abort, R::Abort}, {B::Retry, R::Retry}, {B::Ignore, R::Ignore}};
    case forms::msgbox::YesNoCancel:
      return {{B::Yes, R::Yes}, {B::No, R::No}, {B::Cancel, R::Cancel}};
    case forms::msgbox::YesNo:
      return {{B::Yes, R::Yes}, {B::No, R::No}};
    case forms::msgbox::RetryCancel:
      return {{B::Retry, R::Retry}, {B::Cancel, R::Cancel}};
    default:
      return {{B::Ok, R::OK}};
  }
}

// The answer of a box whose window went while it waited: nobody answered, so nobody agreed to anything.
forms::MsgResult refusalAmong(const std::vector<ButtonSpec>& specs) {
  // Cancel is sought before No: YesNoCancel gives Cancel and YesNo gives No. AbortRetryIgnore has
  // neither and gives its first entry, Abort.
  for (forms::MsgResult refusal : {forms::MsgResult::Cancel, forms::MsgResult::No})
    for (const auto& spec : specs)
      if (spec.result == refusal) return refusal;
  return specs.front().result;
}

QMessageBox::Icon iconOf(int style) {
  switch (style & forms::msgbox::IconMask) {
    case forms::msgbox::Critical:
      return QMessageBox::Critical;
    case forms::msgbox::Question:
      return QMessageBox::Question;
    case forms::msgbox::Exclamation:
      return QMessageBox::Warning;
    case forms::msgbox::Information:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

Qt::CursorShape cursorOf(forms::MousePointer pointer) {
  switch (pointer) {
    case forms::MousePointer::Cross:
      return Qt::CrossCursor;
    case forms::MousePointer::IBeam:
      return Qt::IBeamCursor;
    case forms::MousePointer::Hourglass:
      return Qt::WaitCursor;
    case forms::MousePointer::NoDrop:
      return Qt::ForbiddenCursor;
    // Default and every pointer without a case above show the arrow.
    default:
      return Qt::ArrowCursor;
  }
}

}  // namespace

// Example: "Text|*.txt;*.log|All (*.*)|*.*" becomes "Text (*.txt *.log);;All (*.*)". The second
// description already has a parenthesis, so its patterns are not appended again.
QString qtFilter(const std::string& filter) {
  QStringList parts = q(filter).split('|');
  QStringList out;
  // Takes the parts in pairs and stops before an odd last one, so a description without a pattern
  // is dropped and an empty filter gives an empty string.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    QString description = parts[i];
    out << (description.contains('(') ? description : description + " (" + patterns + ")");
  }
  return out.join(";;");
}

QtServices::QtServices(QtView& view) : view_(view) {
  view_.app().setServices(*this);
  view_.whenFormGone = [this](forms::Form& form) { formGone(form); };
}

QtServices::~QtServices() {
  // The hook captures this object, so it must be cleared before the object goes, or the view would
  // call into freed memory.
  view_.whenFormGone = nullptr;
  // Qt keeps override cursors on a stack; only the one entry set by this object is popped.
  if (overrideCursor_) QApplication::restoreOverrideCursor();
}

QPrinter& QtServices::printer() {
  if (!printer_) printer_ = printing().newPrinter();
  return *printer_;
}

// A form without a visible window falls back to the active window. The choice also decides which
// window's end closes the dialog, because letOwnedDialogsGo goes by the dialog's parent.
QWidget* QtServices::parentFor(forms::Form* form) const {
  if (form)
    if (FormWindow* window = view_.windowOf(*form); window && window->isVisible()) return window;
  return view_.activeWindow();
}

forms::MsgResult QtServices::messageBox(const forms::MessageBoxRequest& request) {
  QMessageBox box(iconOf(request.style), q(request.title), q(request.prompt), QMessageBox::NoButton,
                  parentFor(request.owner));
  auto specs = buttonsOf(request.style);
  for (const auto& spec : specs) box.addButton(spec.button);
  size_t defaultIndex = (request.style & forms::msgbox::DefaultButton3)   ? 2
                        : (request.style & forms::msgbox::DefaultButton2) ? 1
                                                                          : 0;
  // DefaultButton3 on a two-button box gives index 2, which is past the list; the default is then
  // left to Qt.
  if (defaultIndex < specs.size()) box.setDefaultButton(specs[defaultIndex].button);
  box.exec();
  // Must come before the search for the clicked button: a YesNo box rejected because its window
  // went has none, and would fall through to its first entry, Yes.
  if (ownerWentAway(box)) return refusalAmong(specs);
  for (const auto& spec : specs)
    if (box.clickedButton() == box.button(spec.button)) return spec.result;
  // Closed without a button: the platform answers Cancel where there is one, else the only button.
  for (const auto& spec : specs)
    if (spec.result == forms::MsgResult::Cancel) return spec.result;
  return specs.front().result;
}

void QtServices::beep() {
  QApplication::beep();
}

std::optional<std::string> QtServices::fileDialog(const forms::FileDialogRequest& request) {
  QFileDialog dialog(parentFor(request.owner), q(request.title), q(request.initDir),
                     qtFilter(request.filter));
  dialog.setAcceptMode(request.kind == forms::FileDialogKind::Save ? QFileDialog::AcceptSave
                                                                   : QFileDialog::AcceptOpen);
  // Saving has to accept a name that does not exist yet; opening accepts only a file that does.
  dialog.setFileMode(request.kind == forms::FileDialogKind::Save ? QFileDialog::AnyFile
                                                                 : QFileDialog::ExistingFile);
  // The runtime's common dialog adds the default extension and asks before a file is replaced, the
  // same way with every desktop dialog and with the tests' doubles.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters = dialog.nameFilters();
  // The runtime counts filters from 1, so index 2 selects filters[1]. An index outside the list
  // leaves the dialog's initial filter.
  if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
    dialog.selectNameFilter(filters[request.filterIndex - 1]);
  if (!request.fileName.empty()) dialog.selectFile(q(request.fileName));
  // Cancelling, losing the owner window and accepting with nothing selected all give nullopt.
  if (dialog.exec() != QDialog::Accepted || ownerWentAway(dialog) || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

bool QtServices::printerDialog(forms::PrinterDialogKind kind, forms::Form* owner) {
  return printing().printerDialog(kind, printer(), parentFor(owner));
}

forms::Menu* QtServices::popupMenu(forms::Form& form, forms::Menu& menu) {
  QMenu popup(parentFor(&form));
  forms::Menu* chosen = nullptr;
  // The callback only notes the item while the menu is open; the caller gets it once exec has
  // returned, or null when the user dismissed the menu.
  fillMenu(popup, menu, [&](forms::Menu& item) { chosen = &item; });
  if (popup.isEmpty()) return nullptr;
  popup.exec(QCursor::pos());
  return chosen;
}

// Each change of the override cursor is a round trip to the display for every window: only real
// changes are made (a calculation sets the hourglass that is already there, and back).
void QtServices::mousePointerChanged(forms::MousePointer pointer) {
  const bool wanted = pointer != forms::MousePointer::Default;
  if (!wanted) {
    if (overrideCursor_) QApplication::restoreOverrideCursor();
  } else if (!overrideCursor_ || !QApplication::overrideCursor()) {
    // Also reached when the flag is set but Qt's stack is empty, because something else popped the
    // entry: changeOverrideCursor needs an existing one to change.
    QApplication::setOverrideCursor(QCursor(cursorOf(pointer)));
  } else if (QApplication::overrideCursor()->shape() != cursorOf(pointer)) {
    QApplication::changeOverrideCursor(QCursor(cursorOf(pointer)));
  }
  overrideCursor_ = wanted;
}

void QtServices::timerChanged(forms::Timer& timer) {
  if (!timer.running()) {
    // Erasing destroys the clock and its connection. A runtime timer has to be reported as stopped
    // before it is destroyed, since the clock holds its bare address.
    timers_.erase(&timer);
    return;
  }
  auto& clock = timers_[&timer];
  if (!clock) {
    clock = std::make_unique<QTimer>();
    forms::Timer* t = &timer;
    QObject::connect(clock.get(), &QTimer::timeout,
                     [this, t] { view_.app().dispatch([t] { t->elapse(); }); });
  }
  // Starting a clock that already runs restarts it, so a new interval counts in full from now.
  clock->start(timer.interval());
}

namespace {
// A function static, so a viewer can be installed before any QtServices exists. While it is empty,
// showHelp turns to the desktop.
HelpViewer& installedHelpViewer() {
  static HelpViewer viewer;
  return viewer;
}
}  // namespace

void setHelpViewer(HelpViewer viewer) {
  installedHelpViewer() = std::move(viewer);
}

void QtServices::showHelp(const forms::HelpRequest& request) {
  if (const HelpViewer& viewer = installedHelpViewer()) {
    viewer(request);
    return;
  }
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(request.file.string()))))
    automation::raise(automation::err::FileNotFound, {},
                      "No program on this computer can show the help file " + request.file.string() + ".");
}

void QtServices::languageChanged(const std::string& locale) {
  useQtTranslations(QString::fromStdString(locale));
}

void QtServices::runModal(forms::Form& form) {
  QEventLoop loop;
  // The entry points to a loop on this stack frame, so it must leave the list before the method
  // returns. Nested modal forms each add their own entry.
  loops_.push_back({&form, &loop});
  forms::Application& app = view_.app();
  // Once the program is asked to end (the session bus went away), a loop entered again returns at once
  // (-1): the window gives way, so that the end is not held up by a loop that never waits.
  while (!app.ended() && form.isLoaded() && form.visible() && form.isShownModal())
    if (loop.exec() < 0) break;
  // Matched by the loop's address, not by the form, so that only this run's entry goes.
  std::erase_if(loops_, [&](const ModalLoop& l) { return l.loop == &loop; });
}

void QtServices::formGone(forms::Form& form) {
  // quit only makes exec return; runModal then reads the form's state again, so the form object
  // must still exist. An outer loop returns only after the loops nested in it have.
  for (const ModalLoop& l : loops_)
    if (l.form == &form) l.loop->quit();
}

void QtServices::programEnded() {
  // The clocks go first, so that no tick runs a handler while the modal loops unwind.
  timers_.clear();
  for (const ModalLoop& l : loops_) l.loop->quit();
  QCoreApplication::exit(0);
}

void QtServices::unhandledError(const std::string& message) {
  // Waits in an event loop of its own until the box is closed, so timers and other events can
  // still run handlers meanwhile.
  QMessageBox::critical(view_.activeWindow(), q(view_.app().title()), q(message));
}

forms::TextExtent QtServices::textExtent(const forms::Font& font, std::string_view text) {
  return measureText(font, text, view_.scale());
}

}  // namespace qtview
