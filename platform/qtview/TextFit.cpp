// SPDX-License-Identifier: MIT
#include "platform/qtview/TextFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QTextLayout>
#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/qtview/FormWindow.h"
#include "platform/qtview/QtView.h"

namespace qtview {

using forms::ControlKind;

namespace {

// A text as its widget places it: the room it may use and where it is drawn, both in the window's
// coordinates. The room is cut by every container around the widget; the ink is not.
struct PlacedText {
  QString text;
  QRect room;
  QRect ink;
  int lines = 1;
  int lineHeight = 0;
};

// What one control shows and covers.
struct Occupant {
  std::string name;
  const QWidget* widget = nullptr;
  std::vector<PlacedText> texts;
  std::vector<TextMisfit> ownMisfits;  // found while placing (a label broken inside a word)
  QRect body;                          // what it covers of its neighbours, window coordinates
};

QRect inWindow(const QWidget& widget, const QWidget& window, const QRect& local) {
  return local.translated(widget.mapTo(&window, QPoint(0, 0)));
}

// Whether a bar stands right beside a container, along its side: no further from it than its own width.
bool besideEachOther(const QRect& container, const QRect& bar) {
  const int gap = std::max(bar.left() - container.right(), container.left() - bar.right()) - 1;
  return gap <= bar.width() && bar.top() <= container.bottom() && bar.bottom() >= container.top();
}

// A container that a shown vertical scroll bar beside it moves: one at least as tall as the bar that
// reaches past what shows it (else there is nothing to scroll). Any other container cuts what it holds
// as the window does, and what lies over it covers its texts.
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

// The scrolled container that holds the widget, if any.
const QWidget* scrolledContainerOf(const QWidget& widget, const QWidget& window) {
  for (const QWidget* w = widget.parentWidget(); w && w != &window; w = w->parentWidget())
    if (scrolledByABar(*w, window)) return w;
  return nullptr;
}

// What of a rectangle of the widget the window shows: cut by the widget and each container around it.
// What a scrolled container holds the user scrolls into view: it is cut by that container only. A
// hidden control shows in a later state, laid out for it: it is measured in its own rectangle.
QRect seen(const QWidget& widget, const QWidget& window, const QRect& local) {
  QRect r = inWindow(widget, window, local);
  if (!widget.isVisibleTo(&window)) return r & inWindow(widget, window, widget.rect());
  for (const QWidget* w = &widget; w && w != &window; w = w->parentWidget()) {
    r &= inWindow(*w, window, w->rect());
    if (w != &widget && scrolledByABar(*w, window)) break;
  }
  return r;
}

std::string utf8(const QString& text) {
  return text.toStdString();
}

PixelRect pixels(const QRect& r) {
  return {r.left(), r.top(), r.width(), r.height()};
}

// Line breaks as the painter's text layout takes them.
QString laidOut(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  return text;
}

// A wrapped line may end at a blank, a line break or a hyphen; anywhere else it cuts a word or a unit
// ("obr/" above "min").
std::optional<TextMisfit> brokenWord(const QString& text, const QFont& font, int width) {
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
    return TextMisfit{{}, utf8(text), "breaks inside \"" + utf8(word) + "\"", std::max(1, need - width), {}};
  }
  return std::nullopt;
}

// A line of text `size` big, aligned in `room` (both in the widget's coordinates).
void addLine(Occupant& o, const QWidget& widget, const QWidget& window, const QString& text,
             const QRect& room, const QSize& size, Qt::Alignment align) {
  const QRect ink = QStyle::alignedRect(Qt::LeftToRight, align, size, room);
  o.texts.push_back({text, seen(widget, window, room), inWindow(widget, window, ink)});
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
  const QRect ink = QStyle::alignedRect(Qt::LeftToRight, align, extent.size(), room);
  o.texts.push_back({text, seen(label, window, room), inWindow(label, window, ink),
                     std::max(1, (extent.height() + metrics.leading()) / lineHeight), lineHeight});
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
          QStyle::alignedRect(Qt::LeftToRight, Qt::Alignment(item->textAlignment()), size, room);
      o.texts.push_back({item->text(), inWindow(table, window, room), inWindow(table, window, ink)});
    }
  }
}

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
      if (!label.autoFillBackground() && label.frameStyle() == QFrame::NoFrame)
        o.body = o.texts.empty() ? QRect() : o.texts.front().ink & o.texts.front().room;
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
      if (static_cast<const QLabel&>(widget).pixmap().isNull()) o.body = QRect();
      break;
    default:
      break;
  }
  return o;
}

// The parts of the ink that lie outside the room, across and down.
int overWidth(const PlacedText& t) {
  return std::max(0, t.ink.right() - t.room.right()) + std::max(0, t.room.left() - t.ink.left());
}
int overHeight(const PlacedText& t) {
  return std::max(0, t.ink.bottom() - t.room.bottom()) + std::max(0, t.room.top() - t.ink.top());
}

void ownRoomMisfits(const Occupant& o, std::vector<TextMisfit>& misfits) {
  for (const PlacedText& t : o.texts) {
    if (t.room.isEmpty()) {
      misfits.push_back({o.name, utf8(t.text), "has no room at all", t.ink.width(), pixels(t.ink)});
      continue;
    }
    if (int across = overWidth(t); across > 0)
      misfits.push_back({o.name, utf8(t.text), "is cut: wider than its room", across, pixels(t.ink)});
    if (int down = overHeight(t); down > 0) {
      const std::string problem = t.lines > 1
                                      ? "is cut: wraps to " + std::to_string(t.lines) + " lines, room for " +
                                            std::to_string(t.room.height() / t.lineHeight)
                                      : "is cut: taller than its room";
      misfits.push_back({o.name, utf8(t.text), problem, down, pixels(t.ink)});
    }
  }
  for (TextMisfit m : o.ownMisfits) {
    m.control = o.name;
    misfits.push_back(std::move(m));
  }
}

bool isAncestor(const QWidget* ancestor, const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (w == ancestor) return true;
  return false;
}

// Texts of shown controls that run over another shown control. A control that holds the whole of the
// text's control is what it was placed on (a header on its banner, a caption box on its picture
// button), not a neighbour.
void neighbourMisfits(const std::vector<Occupant>& shown, const QWidget& window,
                      std::vector<TextMisfit>& misfits) {
  std::set<std::pair<const Occupant*, const Occupant*>> reported;  // two texts over each other: once
  for (const Occupant& a : shown) {
    const QRect aWhole = inWindow(*a.widget, window, a.widget->rect());
    for (const PlacedText& t : a.texts) {
      const QRect drawn = t.ink & t.room;
      if (drawn.isEmpty()) continue;
      for (const Occupant& b : shown) {
        if (&a == &b || b.body.isEmpty()) continue;
        if (isAncestor(a.widget, b.widget) || isAncestor(b.widget, a.widget)) continue;
        // What scrolls passes under what stands still (the status bar) without covering it.
        if (scrolledContainerOf(*a.widget, window) != scrolledContainerOf(*b.widget, window)) continue;
        if (inWindow(*b.widget, window, b.widget->rect()).contains(aWhole)) continue;
        const QRect over = drawn & b.body;
        if (over.isEmpty() || reported.count({&b, &a})) continue;
        reported.insert({&a, &b});
        misfits.push_back({a.name, utf8(t.text), "is drawn over " + b.name, over.width(), pixels(over)});
      }
    }
  }
}

// The window's top-level menus stand in one row; those the width has no room for go behind the
// menu bar's extension arrow.
void menuBarMisfits(QMenuBar& bar, const QWidget& window, std::vector<TextMisfit>& misfits) {
  if (!bar.isVisibleTo(&window)) return;
  const int over = bar.sizeHint().width() - bar.width();
  for (QAction* action : bar.actions()) {
    if (!action->isVisible()) continue;
    const QRect place = bar.actionGeometry(action);
    if (place.isEmpty() || place.right() >= bar.width())
      misfits.push_back({"menu bar", utf8(action->text()), "is hidden behind the menu bar's arrow",
                         std::max(1, over), pixels(inWindow(bar, window, bar.rect()))});
  }
}

}  // namespace

std::vector<TextMisfit> findTextMisfits(QtView& view, forms::Form& form) {
  FormWindow& window = view.windowFor(form);
  const bool wasVisible = window.isVisible();
  if (!wasVisible) {
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
  }
  QApplication::processEvents();

  std::vector<TextMisfit> misfits;
  std::vector<Occupant> shown;
  for (forms::Control* control : form.controls()) {
    QWidget* widget = window.widgetOf(control);
    if (!widget) continue;
    Occupant o = occupantOf(*control, *widget, window);
    ownRoomMisfits(o, misfits);
    if (widget->isVisibleTo(&window)) shown.push_back(std::move(o));
  }
  neighbourMisfits(shown, window, misfits);
  menuBarMisfits(*window.menuBar(), window, misfits);
  if (!wasVisible) window.hide();
  return misfits;
}

}  // namespace qtview
