// SPDX-License-Identifier: MIT
// Renders a form's window to an image, shown or not, so that windows can be looked at during review;
// and the body of a small tool that renders the windows of a catalog on the offscreen platform.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/TestServices.h"
#include "platform/qtview/QtView.h"

namespace qtview {

// Test services that measure texts with the fonts the render draws them in, so that auto-sized labels
// and the windows' own fitting (a header shrunk into its banner) look as they do in the program.
class RenderServices : public forms::TestServices {
 public:
  void setView(const QtView& view) { view_ = &view; }
  forms::TextExtent textExtent(const forms::Font& font, std::string_view text) override;

 private:
  const QtView* view_ = nullptr;
};

// The window's client area with its menu bar, at the view's scale. The form must be loaded.
QImage renderImage(QtView& view, forms::Form& form);
bool renderToPng(QtView& view, forms::Form& form, const QString& file);

struct WindowEntry {
  std::string name;
  // Creates and loads the window; the options come from the command line as key=value.
  std::function<std::shared_ptr<forms::Form>(forms::Application& app,
                                             const std::map<std::string, std::string>& options)>
      create;
};

// render-window NAME OUTPUT.png [key=value ...] | --list
// Needs a QApplication; returns the program's exit status.
int renderToolMain(const std::vector<std::string>& args, const std::vector<WindowEntry>& catalog);

}  // namespace qtview
