// SPDX-License-Identifier: MIT
#include "platform/qtview/LayoutFit.h"

#include <QTableWidget>
#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/qtview/ControlPlaces.h"
#include "platform/qtview/FormWindow.h"
#include "platform/qtview/FrameWidget.h"
#include "platform/qtview/QtView.h"

namespace qtview {

using forms::ControlKind;

namespace {

struct ShownControl {
  Occupant occupant;
  ControlKind kind;
};

class LayoutCheck {
 public:
  explicit LayoutCheck(const FormWindow& window) : window_(window) {}

  void add(forms::Control& control, QWidget& widget) {
    names_[&widget] = control.displayName();
    if (!widget.isVisibleTo(&window_)) return;
    shown_.push_back({occupantOf(control, widget, window_), control.kind()});
    if (control.kind() == ControlKind::StatusBar) statusBar_ = shown_.back().occupant.body;
  }

  std::vector<Misfit> misfits() {
    for (const ShownControl& c : shown_) {
      cutControl(c);
      if (const auto* frame = dynamic_cast<const FrameWidget*>(c.occupant.widget); frame && frame->bordered())
        for (const BorderLine& line : bordersOf(*frame)) brokenBorder(c.occupant, line);
      if (c.kind == ControlKind::Grid) cutGridRow(c.occupant);
    }
    return std::move(misfits_);
  }

 private:
  // One side of a frame's etched border, two pixels thick, as much of it as the window shows.
  struct BorderLine {
    const char* side;
    QRect place;
    bool across;  // runs left to right
  };
  // A stretch of a border line, from and to inclusive, along the line.
  struct Stretch {
    int from, to;
  };

  std::string nameOf(const QWidget* widget) const {
    auto it = names_.find(widget);
    return it == names_.end() ? "the window" : it->second;
  }

  // How far `inner` reaches past `outer` on its furthest side.
  static int overhang(const QRect& inner, const QRect& outer) {
    return std::max({outer.left() - inner.left(), inner.right() - outer.right(), outer.top() - inner.top(),
                     inner.bottom() - outer.bottom()});
  }

  // A control reaching past the window or a container that holds it, or lying under the status bar.
  void cutControl(const ShownControl& c) {
    const Occupant& o = c.occupant;
    if (o.seeThrough || o.widget->rect().isEmpty() || c.kind == ControlKind::StatusBar ||
        scrolledByABar(*o.widget, window_))
      return;
    const QRect whole = inWindow(*o.widget, window_, o.widget->rect());
    for (const QWidget* w = o.widget->parentWidget(); w && w != &window_; w = w->parentWidget()) {
      const QRect area = inWindow(*w, window_, w->rect());
      if (!area.contains(whole)) {
        misfits_.push_back({o.name, {}, "is cut by " + nameOf(w), overhang(whole, area), pixels(whole)});
        return;
      }
      if (scrolledByABar(*w, window_)) return;
    }
    const QRect under = whole & statusBar_;
    if (!under.isEmpty() && !scrolledContainerOf(*o.widget, window_))
      misfits_.push_back({o.name, {}, "lies under the status bar", under.height(), pixels(under)});
  }

  std::vector<BorderLine> bordersOf(const FrameWidget& frame) const {
    const QRect b = inWindow(frame, window_, frame.borderRect());
    const QRect shown = seen(frame, window_, frame.rect());
    std::vector<BorderLine> lines{{"top", QRect(b.left(), b.top(), b.width(), 2), true},
                                  {"bottom", QRect(b.left(), b.bottom() - 1, b.width(), 2), true},
                                  {"left", QRect(b.left(), b.top(), 2, b.height()), false},
                                  {"right", QRect(b.right() - 1, b.top(), 2, b.height()), false}};
    for (BorderLine& line : lines) line.place &= shown;
    return lines;
  }

  static Stretch along(const QRect& r, const BorderLine& line) {
    return line.across ? Stretch{r.left(), r.right()} : Stretch{r.top(), r.bottom()};
  }
  // How far a rectangle lies into the line, from the nearer side: what it must move to clear it.
  static int depth(const QRect& r, const BorderLine& line) {
    const QRect& l = line.place;
    return line.across ? std::min(l.bottom() - r.top(), r.bottom() - l.top()) + 1
                       : std::min(l.right() - r.left(), r.right() - l.left()) + 1;
  }

  // The controls that hide a piece of the line: every shown one that paints its own background, but
  // the frame and what holds it; and the frame's caption.
  std::vector<std::pair<const Occupant*, Stretch>> coversOf(const Occupant& frame,
                                                            const BorderLine& line) const {
    std::vector<std::pair<const Occupant*, Stretch>> covers;
    const auto& widget = static_cast<const FrameWidget&>(*frame.widget);
    if (const QRect caption = inWindow(widget, window_, widget.captionRect()) & line.place;
        !caption.isEmpty())
      covers.emplace_back(&frame, along(caption, line));
    for (const ShownControl& c : shown_) {
      const Occupant& o = c.occupant;
      if (o.seeThrough || isAncestor(o.widget, frame.widget)) continue;
      // What scrolls passes under what stands still (the status bar) without covering it.
      if (scrolledContainerOf(*o.widget, window_) != scrolledContainerOf(*frame.widget, window_)) continue;
      if (const QRect over = o.body & line.place; !over.isEmpty()) covers.emplace_back(&o, along(over, line));
    }
    return covers;
  }

  // A control the design puts at the frame's left or top edge (at 0) stands on that border on purpose:
  // the help icons along a parameter frame's edge. One that reaches the right or the foot does so by
  // its size.
  static bool standsOnEdge(const QWidget& widget, const Occupant& frame, const BorderLine& line) {
    if (widget.parentWidget() != frame.widget) return false;
    const std::string_view side = line.side;
    return (side == "left" && widget.x() == 0) || (side == "top" && widget.y() == 0);
  }

  // The stretches of the line that no cover hides, in order along it.
  static std::vector<Stretch> showing(const BorderLine& line,
                                      std::vector<std::pair<const Occupant*, Stretch>> covers) {
    std::sort(covers.begin(), covers.end(),
              [](const auto& a, const auto& b) { return a.second.from < b.second.from; });
    std::vector<Stretch> shown;
    const Stretch whole = along(line.place, line);
    int next = whole.from;  // the first pixel no cover so far hides
    for (const auto& [o, hidden] : covers) {
      if (hidden.from > next) shown.push_back({next, hidden.from - 1});
      next = std::max(next, hidden.to + 1);
    }
    if (next <= whole.to) shown.push_back({next, whole.to});
    return shown;
  }

  static bool showsBetween(const std::vector<Stretch>& shown, int from, int to) {
    return std::any_of(shown.begin(), shown.end(),
                       [&](const Stretch& s) { return s.from <= to && s.to >= from; });
  }

  // A control that breaks the line, which shows on both sides of it; a transparent text the line runs
  // through.
  void brokenBorder(const Occupant& frame, const BorderLine& line) {
    if (line.place.isEmpty()) return;
    const auto covers = coversOf(frame, line);
    const std::vector<Stretch> shown = showing(line, covers);
    const Stretch whole = along(line.place, line);
    for (const auto& [o, stretch] : covers) {
      if (o == &frame || standsOnEdge(*o->widget, frame, line) ||
          !showsBetween(shown, whole.from, stretch.from - 1) ||
          !showsBetween(shown, stretch.to + 1, whole.to))
        continue;
      misfits_.push_back({o->name,
                          {},
                          std::string("lies over the ") + line.side + " border of " + frame.name,
                          depth(o->body, line),
                          pixels(o->body & line.place)});
    }
    for (const ShownControl& c : shown_) {
      if (!c.occupant.seeThrough || isAncestor(c.occupant.widget, frame.widget)) continue;
      for (const PlacedText& t : c.occupant.texts) {
        const QRect drawn = t.glyphs & t.room & line.place;
        if (drawn.isEmpty() || !showsBetween(shown, along(drawn, line).from, along(drawn, line).to)) continue;
        misfits_.push_back({c.occupant.name, utf8(t.text),
                            std::string("is crossed by the ") + line.side + " border of " + frame.name,
                            depth(t.glyphs, line), pixels(t.glyphs & t.room)});
      }
    }
  }

  // The lowest row in view cut by the grid's foot: the user sees a part of it.
  void cutGridRow(const Occupant& o) {
    const auto& table = static_cast<const QTableWidget&>(*o.widget);
    const int height = table.viewport()->height();
    for (int r = 0; r < table.rowCount(); ++r) {
      const int top = table.rowViewportPosition(r);
      if (table.isRowHidden(r) || top < 0 || top >= height || top + table.rowHeight(r) <= height) continue;
      const QRect part =
          inWindow(*table.viewport(), window_, QRect(0, top, table.viewport()->width(), height - top));
      misfits_.push_back({o.name,
                          {},
                          "shows a part of row " + std::to_string(r + 1) + ": " +
                              std::to_string(height - top) + " of its " + std::to_string(table.rowHeight(r)) +
                              " px",
                          table.rowHeight(r) - (height - top),
                          pixels(part)});
    }
  }

  const FormWindow& window_;
  std::map<const QWidget*, std::string> names_;
  std::vector<ShownControl> shown_;
  QRect statusBar_;
  std::vector<Misfit> misfits_;
};

}  // namespace

std::vector<Misfit> findLayoutMisfits(QtView& view, forms::Form& form) {
  const MeasuredWindow measured(view, form);
  LayoutCheck check(measured.window());
  for (forms::Control* control : form.controls())
    if (QWidget* widget = measured.window().widgetOf(control)) check.add(*control, *widget);
  return check.misfits();
}

}  // namespace qtview
