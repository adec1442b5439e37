// SPDX-License-Identifier: MIT
// Where the controls of a shown window stand, what of them the window shows and where their texts are
// drawn: what the text-fit and layout checks measure. Rectangles are in the window's pixels.
#pragma once

#include <QRect>
#include <QString>
#include <string>
#include <vector>

#include "platform/qtview/Misfit.h"

class QWidget;

namespace forms {
class Control;
class Form;
}  // namespace forms

namespace qtview {

class FormWindow;
class QtView;

// A form's window as a check measures it: built and shown off the screen for the time of the check
// when it is not shown, its pending layout done.
class MeasuredWindow {
 public:
  MeasuredWindow(QtView& view, forms::Form& form);
  ~MeasuredWindow();
  MeasuredWindow(const MeasuredWindow&) = delete;
  MeasuredWindow& operator=(const MeasuredWindow&) = delete;
  FormWindow& window() const { return window_; }

 private:
  FormWindow& window_;
  bool wasVisible_;
};

// A text as its widget places it: the room it may use and where it is drawn. The room is cut by every
// container around the widget; the ink (the text's lines) and the glyphs (the pixels the letters
// colour, a line's ascent and descent left out) are not. What of the room shows now is less for a
// grid's cell that the user scrolls to.
struct PlacedText {
  QString text;
  QRect room;
  QRect ink;
  QRect glyphs;
  int lines = 1;
  int lineHeight = 0;
  QRect showing;
};

// What one control shows and covers.
struct Occupant {
  std::string name;
  const QWidget* widget = nullptr;
  std::vector<PlacedText> texts;
  std::vector<Misfit> ownMisfits;  // found while placing (a label broken inside a word)
  QRect body;                      // what it covers of its neighbours
  bool seeThrough = false;         // only its texts (or nothing) hide what lies beneath it
};

Occupant occupantOf(forms::Control& control, QWidget& widget, const QWidget& window);

QRect inWindow(const QWidget& widget, const QWidget& window, const QRect& local);

// A container that a shown vertical scroll bar beside it moves: one at least as tall as the bar that
// reaches past what shows it (else there is nothing to scroll). Any other container cuts what it holds
// as the window does.
bool scrolledByABar(const QWidget& widget, const QWidget& window);
// The scrolled container that holds the widget, if any.
const QWidget* scrolledContainerOf(const QWidget& widget, const QWidget& window);

// What of a rectangle of the widget the window shows: cut by the widget and each container around it.
// What a scrolled container holds the user scrolls into view: it is cut by that container only. A
// hidden control shows in a later state, laid out for it: it is measured in its own rectangle.
QRect seen(const QWidget& widget, const QWidget& window, const QRect& local);

bool isAncestor(const QWidget* ancestor, const QWidget* widget);

PixelRect pixels(const QRect& r);
std::string utf8(const QString& text);

}  // namespace qtview
