// SPDX-License-Identifier: MIT
// The widget of each kind of control and how the control's properties reach it. Controls of other
// layers (a sheet preview, ...) register their own widget by type name.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "platform/forms/Control.h"
#include "platform/forms/ScrollBar.h"
#include "platform/qtview/Scale.h"

namespace qtview {

struct CustomWidget {
  std::function<QWidget*(forms::Control& control, QWidget* parent)> create;
  // Mirrors one property (or, for Property::Style, everything of the control's own).
  std::function<void(forms::Control& control, QWidget& widget, forms::Property property, const Scale& scale)>
      apply;
};

// A widget for the controls whose typeName() is `typeName`.
void registerCustomWidget(const std::string& typeName, CustomWidget widget);

// The control's widget under `parent`, or nullptr for controls without one (timer, menu, common dialog).
QWidget* createWidget(forms::Control& control, QWidget* parent);
void applyProperty(forms::Control& control, QWidget& widget, forms::Property property, const Scale& scale);
void applyAll(forms::Control& control, QWidget& widget, const Scale& scale);

// Starts decoding the pictures of the form's controls that no window has shown yet (see
// PicturePreparation); without a preparation it does nothing.
void preparePictures(const forms::Form& form);
// Puts the pictures prepared and not shown into the pixmap cache, which bounds the memory they hold.
void cachePreparedPictures();
// The key of a picture file in the pixmap cache and the preparation: a changed file is a new picture.
QString pictureKey(const QString& file);

// The Qt scroll bar's value for the bar's `value`, and back (the mapping is its own inverse).
int scrollBarPosition(const forms::ScrollBar& bar, int value);

// Labels, images and lines are drawn on their container, under the controls that are windows.
bool isLightweight(const forms::Control& control);

}  // namespace qtview
