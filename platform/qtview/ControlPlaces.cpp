// SPDX-License-Identifier: MIT
#include "platform/qtview/ControlPlaces.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QTextLayout>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/forms/Control.h"
#include "platform/forms/Frame.h"
#include "platform/qtview/FormWindow.h"
#include "platform/qtview/QtView.h"

namespace qtview {

using forms::ControlKind;

MeasuredWindow::MeasuredWindow(QtView& view, forms::Form& form)
    : window_(view.windowFor(form)), wasVisible_(window_.isVisible()) {
  if (!wasVisible_) {
    window_.setAttribute(Qt::WA_DontShowOnScreen);
    window_.show();
  }
  QApplication::processEvents();
}

MeasuredWindow::~MeasuredWindow() {
  if (!wasVisible_) window_.hide();
}

QRect inWindow(const QWidget& widget, const QWidget& window, const QRect& local) {
  return local.translated(widget.mapTo(&window, QPoint(0, 0)));
}

namespace {

// Whether a bar stands right beside a container, along its side: no further from it than its own width.
bool besideEachOther(const QRect& container, const QRect& bar) {
  const int gap = std::max(bar.left() - container.right(), container.left() - bar.right()) - 1;
  return gap <= bar.width() && bar.top() <= container.bottom() && bar.bottom() >= container.top();
}

}  // namespace

bool scrolledByABar(const QWidget& widget, const QWidget& window) {
  const QWidget* parent = widget.parentWidget();
  if (!parent || &widget == &window || qobject_cast<const QScrollBar*>(&widget)) return false;
  const QRect place = widget.geometry();
  if (place.top() >= 0 && place.bottom() < parent->height()) return false;
  for (const QScrollBar* bar : parent->findChildren<const QScrollBar*>(Qt::FindDirectChildrenOnly))
    if (bar->orientation() == Qt::Vertical && bar->isVisibleTo(&window) && place.height() >= bar->height() &&
        besideEachOther(place, bar->geometry()))
      return true;
  return false;
}

const QWidget* scrolledContainerOf(const QWidget& widget, const QWidget& window) {
  for (const QWidget* w = widget.parentWidget(); w && w != &window; w = w->parentWidget())
    if (scrolledByABar(*w, window)) return w;
  return nullptr;
}

QRect seen(const QWidget& widget, const QWidget& window, const QRect& local) {
  QRect r = inWindow(widget, window, local);
  if (!widget.isVisibleTo(&window)) return r & inWindow(widget, window, widget.rect());
  for (const QWidget* w = &widget; w && w != &window; w = w->parentWidget()) {
    r &= inWindow(*w, window, w->rect());
    if (w != &widget && scrolledByABar(*w, window)) break;
  }
  return r;
}

bool isAncestor(const QWidget* ancestor, const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (w == ancestor) return true;
  return false;
}

std::string utf8(const QString& text) {
  return text.toStdString();
}

PixelRect pixels(const QRect& r) {
  return {r.left(), r.top(), r.width(), r.height()};
}

namespace {

// Line breaks as the painter's text layout takes them.
QString laidOut(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  return text;
}

// The pixels the letters of `lines` lines of text drawn in `ink` colour: from the top of the highest
// letter of the first line (its first paragraph, as the label keeps accent room for it) to the foot
// of the lowest of the last.
QRect glyphsOf(const QFontMetrics& metrics, const QString& text, const QRect& ink, int lines) {
  const QString laid = laidOut(text);
  const QRect first =
      metrics.tightBoundingRect(laid.section(QChar::LineSeparator, 0, 0));  // about the baseline
  const QRect last = metrics.tightBoundingRect(laid.section(QChar::LineSeparator, -1));
  if (first.isEmpty() && last.isEmpty()) return {};
  const int firstBaseline = ink.top() + metrics.ascent();
  const int lastBaseline = firstBaseline + (std::max(1, lines) - 1) * metrics.lineSpacing();
  const int top = first.isEmpty() ? 0 : first.top();
  const int bottom = last.isEmpty() ? 0 : last.bottom();
  return QRect(QPoint(ink.left(), firstBaseline + top), QPoint(ink.right(), lastBaseline + bottom));
}

// A wrapped line may end at a blank, a line break or a hyphen; anywhere else it cuts a word or a unit
// ("obr/" above "min").
std::optional<Misfit> brokenWord(const QString& text, const QFont& font, int width) {
  const QString laid = laidOut(text);
  QTextLayout layout(laid, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  std::vector<std::pair<int, int>> lines;  // start, length
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines.emplace_back(line.textStart(), line.textLength());
  }
  layout.endLayout();
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    const int end = lines[i].first + lines[i].second;
    const QChar last = laid.at(end - 1);
    if (last.isSpace() || last == QLatin1Char('-') || last == QChar(0x00AD)) continue;
    int wordEnd = end;
    while (wordEnd < laid.size() && !laid.at(wordEnd).isSpace()) ++wordEnd;
    int wordStart = end;
    while (wordStart > lines[i].first && !laid.at(wordStart - 1).isSpace()) --wordStart;
    const QFontMetrics metrics(font);
    const int need = metrics.horizontalAdvance(laid.mid(lines[i].first, wordEnd - lines[i].first).trimmed());
    const QString word = laid.mid(wordStart, wordEnd - wordStart);
    return Misfit{{}, utf8(text), "breaks inside \"" + utf8(word) + "\"", std::max(1, need - width), {}};
  }
  return std::nullopt;
}

// A line of text `size` big, aligned in `room` (both in the widget's coordinates).
void addLine(Occupant& o, const QWidget& widget, const QWidget& window, const QString& text,
             const QRect& room, const QSize& size, Qt::Alignment align) {
  const QRect ink = inWindow(widget, window, QStyle::alignedRect(Qt::LeftToRight, align, size, room));
  const QRect shown = seen(widget, window, room);
  o.texts.push_back(
      {text, shown, ink, glyphsOf(widget.fontMetrics(), text, ink, 1), 1, size.height(), shown});
}

// A label (QLabel, plain text): the contents less the indent that a framed label keeps from its frame,
// from the top. With word wrap on and room for several lines it wraps at blanks; with room for one line
// a text too wide for it is cut, however the label wraps it ("obr/" above a hidden "min").
void placeLabel(const QLabel& label, const QWidget& window, Occupant& o) {
  const QString text = label.text();
  if (text.trimmed().isEmpty()) return;
  const QFontMetrics metrics(label.font());
  QRect room =
      label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
  int indent = label.indent();
  if (indent < 0 && label.frameWidth() > 0) indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2;
  const Qt::Alignment align = label.alignment();
  if (indent > 0) {
    if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (align & Qt::AlignRight) room.setRight(room.right() - indent);
    if (align & Qt::AlignTop) room.setTop(room.top() + indent);
    if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
  }
  const int lineHeight = metrics.lineSpacing();
  const bool wraps = label.wordWrap() && (room.height() + metrics.leading()) / lineHeight > 1;
  const QRect extent =
      metrics.boundingRect(QRect(0, 0, wraps ? std::max(1, room.width()) : 1 << 20, 1 << 20),
                           int(Qt::AlignLeft | Qt::AlignTop) | (wraps ? int(Qt::TextWordWrap) : 0), text);
  const QRect ink = inWindow(label, window, QStyle::alignedRect(Qt::LeftToRight, align, extent.size(), room));
  const int lines = std::max(1, (extent.height() + metrics.leading()) / lineHeight);
  // The accent room above the text is the label's too: what the letters may use.
  const QRect drawable = room.adjusted(0, -label.contentsMargins().top(), 0, 0);
  const QRect shown = seen(label, window, drawable);
  o.texts.push_back({text, shown, ink, glyphsOf(metrics, text, ink, lines), lines, lineHeight, shown});
  if (wraps)
    if (auto broken = brokenWord(text, label.font(), room.width())) {
      broken->place = pixels(o.texts.back().ink);
      o.ownMisfits.push_back(*broken);
    }
}

// An option button or check box: one line after the indicator, vertically centred.
void placeIndicatorButton(const QAbstractButton& button, bool radio, const QWidget& window, Occupant& o) {
  const QString text = button.text();
  if (text.isEmpty()) return;
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = text;
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  const QRect room = button.style()->subElementRect(
      radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
  addLine(o, button, window, text, room, button.fontMetrics().size(Qt::TextShowMnemonic, text),
          Qt::AlignLeft | Qt::AlignVCenter);
}

// A command button: its caption (after its picture, if any) centred in the contents.
void placePushButton(const QPushButton& button, const QWidget& window, Occupant& o) {
  const QString text = button.text();
  if (text.isEmpty()) return;
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = text;
  if (button.isDefault()) option.features |= QStyleOptionButton::DefaultButton;
  const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  QSize size = button.fontMetrics().size(Qt::TextShowMnemonic, text);
  if (!button.icon().isNull()) size.rwidth() += button.iconSize().width() + 4;
  addLine(o, button, window, text, room, size, Qt::AlignCenter);
}

// A frame's caption stands in its top edge, 6 pixels in from each side (FrameWidget).
void placeFrameCaption(const QWidget& frame, const std::string& caption, const QWidget& window, Occupant& o) {
  const QString text = QString::fromStdString(caption);
  if (text.trimmed().isEmpty()) return;
  const QFontMetrics metrics(frame.font());
  const QRect room(6, 0, frame.width() - 12, metrics.height());
  addLine(o, frame, window, text, room, QSize(metrics.horizontalAdvance(text) + 4, metrics.height()),
          Qt::AlignLeft | Qt::AlignTop);
}

// A text box: one line inside its frame and the line edit's margin of 2 pixels.
void placeLineEdit(const QLineEdit& edit, const QWidget& window, Occupant& o) {
  const QString text = edit.text();
  if (text.isEmpty()) return;
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.lineWidth =
      edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  const QRect room =
      edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit).adjusted(2, 0, -2, 0);
  addLine(o, edit, window, text, room,
          QSize(edit.fontMetrics().horizontalAdvance(text), edit.fontMetrics().height()), edit.alignment());
}

// A list's shown entry, in the edit field beside the arrow.
void placeComboText(const QComboBox& combo, const QWidget& window, Occupant& o) {
  const QString text = combo.currentText();
  if (text.isEmpty()) return;
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = combo.isEditable();
  option.frame = combo.hasFrame();
  option.currentText = text;
  const QRect room = combo.style()
                         ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
                         .adjusted(1, 0, -1, 0);
  addLine(o, combo, window, text, room,
          QSize(combo.fontMetrics().horizontalAdvance(text), combo.fontMetrics().height()),
          Qt::AlignLeft | Qt::AlignVCenter);
}

// A grid's cells, each in its column less the item's margins of 3 pixels a side; a cell that the user
// scrolls to counts as much as one in view.
void placeGridCells(const QTableWidget& table, const QWidget& window, Occupant& o) {
  const QFontMetrics metrics(table.font());
  for (int r = 0; r < table.rowCount(); ++r) {
    for (int c = 0; c < table.columnCount(); ++c) {
      const QTableWidgetItem* item = table.item(r, c);
      if (!item || item->text().isEmpty() || table.columnWidth(c) == 0) continue;
      const QRect cell(table.columnViewportPosition(c), table.rowViewportPosition(r), table.columnWidth(c),
                       table.rowHeight(r));
      const QRect room = cell.adjusted(3, 0, -3, 0).translated(table.viewport()->pos());
      const QSize size(metrics.horizontalAdvance(item->text()), metrics.height());
      const QRect ink =
          inWindow(table, window,
                   QStyle::alignedRect(Qt::LeftToRight, Qt::Alignment(item->textAlignment()), size, room));
      const QRect inView =
          inWindow(table, window, room) & seen(*table.viewport(), window, table.viewport()->rect());
      o.texts.push_back({item->text(), inWindow(table, window, room), ink,
                         glyphsOf(metrics, item->text(), ink, 1), 1, metrics.height(), inView});
    }
  }
}

}  // namespace

Occupant occupantOf(forms::Control& control, QWidget& widget, const QWidget& window) {
  Occupant o;
  o.name = control.displayName();
  o.widget = &widget;
  o.body = seen(widget, window, widget.rect());
  switch (control.kind()) {
    case ControlKind::Label: {
      const auto& label = static_cast<const QLabel&>(widget);
      placeLabel(label, window, o);
      // A transparent label without a frame covers only its text.
      if (!label.autoFillBackground() && label.frameStyle() == QFrame::NoFrame) {
        o.body = o.texts.empty() ? QRect() : o.texts.front().ink & o.texts.front().room;
        o.seeThrough = true;
      }
      break;
    }
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
      placeIndicatorButton(static_cast<const QAbstractButton&>(widget),
                           control.kind() == ControlKind::OptionButton, window, o);
      break;
    case ControlKind::CommandButton:
      placePushButton(static_cast<const QPushButton&>(widget), window, o);
      break;
    case ControlKind::Frame:
      placeFrameCaption(widget, static_cast<forms::Frame&>(control).caption(), window, o);
      break;
    case ControlKind::TextBox:
      placeLineEdit(static_cast<const QLineEdit&>(widget), window, o);
      break;
    case ControlKind::ComboBox:
      placeComboText(static_cast<const QComboBox&>(widget), window, o);
      break;
    case ControlKind::Grid:
      placeGridCells(static_cast<const QTableWidget&>(widget), window, o);
      break;
    case ControlKind::StatusBar: {
      for (const QLabel* label : widget.findChildren<const QLabel*>(Qt::FindDirectChildrenOnly))
        placeLabel(*label, window, o);
      break;
    }
    case ControlKind::Image:
    case ControlKind::PictureBox:
      if (static_cast<const QLabel&>(widget).pixmap().isNull()) {
        o.body = QRect();
        o.seeThrough = control.kind() == ControlKind::Image;
      }
      break;
    case ControlKind::Line:
      o.seeThrough = true;
      break;
    default:
      break;
  }
  return o;
}

}  // namespace qtview
