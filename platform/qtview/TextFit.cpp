// SPDX-License-Identifier: MIT
#include "platform/qtview/TextFit.h"

#include <QMenuBar>
#include <algorithm>
#include <set>

#include "platform/forms/Form.h"
#include "platform/qtview/ControlPlaces.h"
#include "platform/qtview/FormWindow.h"
#include "platform/qtview/QtView.h"

namespace qtview {

namespace {

// The parts of the text that lie outside the room: across, its lines; down, its letters (a line's
// descent below digits is empty).
int overWidth(const PlacedText& t) {
  return std::max(0, t.ink.right() - t.room.right()) + std::max(0, t.room.left() - t.ink.left());
}
int overHeight(const PlacedText& t) {
  const QRect& drawn = t.glyphs.isEmpty() ? t.ink : t.glyphs;
  return std::max(0, drawn.bottom() - t.room.bottom()) + std::max(0, t.room.top() - drawn.top());
}

void ownRoomMisfits(const Occupant& o, std::vector<Misfit>& misfits) {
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
  for (Misfit m : o.ownMisfits) {
    m.control = o.name;
    misfits.push_back(std::move(m));
  }
}

// Texts of shown controls that run over another shown control. A control that holds the whole of the
// text's control is what it was placed on (a header on its banner, a caption box on its picture
// button), not a neighbour.
void neighbourMisfits(const std::vector<Occupant>& shown, const QWidget& window,
                      std::vector<Misfit>& misfits) {
  std::set<std::pair<const Occupant*, const Occupant*>> reported;  // two texts over each other: once
  for (const Occupant& a : shown) {
    const QRect aWhole = inWindow(*a.widget, window, a.widget->rect());
    for (const PlacedText& t : a.texts) {
      // The letters, not the empty ascent and descent of their line, lie over a neighbour.
      const QRect drawn = (t.glyphs.isEmpty() ? t.ink : t.glyphs) & t.showing;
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
void menuBarMisfits(QMenuBar& bar, const QWidget& window, std::vector<Misfit>& misfits) {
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

std::vector<Misfit> findTextMisfits(QtView& view, forms::Form& form) {
  const MeasuredWindow measured(view, form);
  const FormWindow& window = measured.window();
  std::vector<Misfit> misfits;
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
  return misfits;
}

}  // namespace qtview
