// SPDX-License-Identifier: MIT
#include "TextFitCheck.h"

#include <QWidget>

#include "platform/forms/Control.h"
#include "platform/qtview/FormWindow.h"
#include "platform/qtview/LayoutFit.h"
#include "platform/qtview/TextFit.h"

namespace looks {

namespace {

// Every control a user can reach has a name a screen reader says.
std::vector<qtview::Misfit> unnamedControls(qtview::QtView& view, const forms::Form& window) {
  std::vector<qtview::Misfit> found;
  const qtview::FormWindow* shown = view.windowOf(window);
  if (!shown) return found;
  for (const forms::Control* c : window.controls()) {
    if (!c->canTakeFocus()) continue;
    const QWidget* widget = shown->widgetOf(c);
    if (widget && widget->accessibleName().trimmed().isEmpty())
      found.push_back({c->displayName(), {}, "has no accessible name", 0, {}});
  }
  return found;
}

}  // namespace

std::string Misfit::line() const {
  std::string line = look + " " + language + " ";
  if (found.control.empty()) return line + found.problem;
  line += found.control + (found.text.empty() ? "" : " \"" + found.text + "\"") + ": " + found.problem;
  if (found.pixels > 0) line += " by " + std::to_string(found.pixels) + " px";
  return line;
}

std::vector<Misfit> MisfitsOf(OpenedLook& opened, const Look& look, std::string_view language) {
  std::vector<Misfit> found;
  for (const std::string& failure : opened.failures())
    found.push_back({look.title(), std::string(language), {{}, {}, "while opening: " + failure, 0, {}}});
  if (!opened.window() || !opened.window()->isLoaded()) return found;
  for (qtview::Misfit& m : qtview::findTextMisfits(opened.view(), *opened.window()))
    found.push_back({look.title(), std::string(language), std::move(m)});
  for (qtview::Misfit& m : qtview::findLayoutMisfits(opened.view(), *opened.window()))
    found.push_back({look.title(), std::string(language), std::move(m)});
  for (qtview::Misfit& m : unnamedControls(opened.view(), *opened.window()))
    found.push_back({look.title(), std::string(language), std::move(m)});
  return found;
}

std::vector<Misfit> CheckLook(const Look& look, std::string_view language,
                              const std::filesystem::path& languageDatabase) {
  OpenedLook opened(look, language, languageDatabase);
  return MisfitsOf(opened, look, language);
}

}  // namespace looks
