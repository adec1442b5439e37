// SPDX-License-Identifier: MIT
#include "platform/qtview/RenderWindow.h"

#include <QApplication>
#include <iostream>

#include "platform/qtview/FormWindow.h"
#include "platform/qtview/Look.h"
#include "platform/qtview/QtServices.h"

namespace qtview {

// Draws a form's window into an image and, for a command-line tool, writes one window of a catalog
// to a PNG. renderToolMain sets up the services, application and view, and hands the view to the
// services before the form is created, so that texts measured during loading use the view's scale.
// The form then goes through renderToPng to renderImage. Without a view, text measuring falls back
// to the test services.
forms::TextExtent RenderServices::textExtent(const forms::Font& font, std::string_view text) {
  return view_ ? measureText(font, text, view_->scale()) : forms::TestServices::textExtent(font, text);
}

QImage renderImage(QtView& view, forms::Form& form) {
  view.applyPendingContents();
  FormWindow& window = view.windowFor(form);
  QtView::Applying applying(view);
  bool wasVisible = window.isVisible();
  if (!wasVisible) {
    // Set before show(), so that Qt lays the window out as a shown one without putting it on the
    // screen.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
  }
  // Delivers the queued layout and paint events before the grab; the guard above keeps what they
  // trigger from counting as user input.
  QApplication::processEvents();
  QImage image = window.grab().toImage();
  if (!wasVisible) window.hide();
  return image;
}

bool renderToPng(QtView& view, forms::Form& form, const QString& file) {
  return renderImage(view, form).save(file, "PNG");
}

int renderToolMain(const std::vector<std::string>& args, const std::vector<WindowEntry>& catalog) {
  if (args.size() == 1 && args[0] == "--list") {
    for (const auto& entry : catalog) std::cout << entry.name << "\n";
    return 0;
  }
  if (args.size() < 2) {
    std::cerr << "usage: NAME OUTPUT.png [key=value ...] | --list\n";
    return 2;
  }
  std::map<std::string, std::string> options;
  for (size_t i = 2; i < args.size(); ++i) {
    // Splits at the first '=', so "a=b=c" gives key "a" and value "b=c"; a repeated key keeps its
    // last value.
    auto eq = args[i].find('=');
    if (eq == std::string::npos) {
      std::cerr << "not key=value: " << args[i] << "\n";
      return 2;
    }
    options[args[i].substr(0, eq)] = args[i].substr(eq + 1);
  }
  for (const auto& entry : catalog) {
    if (entry.name != args[0]) continue;
    // A render needs no dialogs: test services answer anything the window might ask while it loads.
    RenderServices services;
    forms::Application app(services);
    QtView view(app, 96);
    services.setView(view);
    std::shared_ptr<forms::Form> form = entry.create(app, options);
    if (!form || !form->isLoaded()) {
      std::cerr << "the window did not load\n";
      return 1;
    }
    if (!renderToPng(view, *form, QString::fromStdString(args[1]))) {
      std::cerr << "cannot write " << args[1] << "\n";
      return 1;
    }
    // Failures collected while loading are only reported: the image is already written, so the
    // exit status stays 0.
    for (const auto& failure : services.failures()) std::cerr << "while loading: " << failure << "\n";
    return 0;
  }
  std::cerr << "no window " << args[0] << " (--list shows them)\n";
  return 2;
}

}  // namespace qtview
