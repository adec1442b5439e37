// SPDX-License-Identifier: MIT
// The help viewer's own texts (buttons, tabs, the topic chooser) in the program's language, taken from
// Qt's own translations where the system has them, in English otherwise.
#pragma once

#include <QString>
#include <QTranslator>
#include <memory>
#include <string_view>
#include <vector>

namespace help {

enum class ViewerText {
  Back,
  Forward,
  Home,
  Contents,
  Index,
  LookFor,
  ChooseTopic,
  TopicsFor,
  Display,
  Close,
  Help
};

class ViewerTexts {
 public:
  ViewerTexts() = default;  // English
  // The texts for a language code of the program ("GER"); an unknown code, "ENG" or a language that
  // `folder` holds no catalog for gives English. `folder` is Qt's translations folder by default.
  explicit ViewerTexts(std::string_view language, const QString& folder = {});

  QString operator()(ViewerText text) const;

 private:
  std::vector<std::unique_ptr<QTranslator>> catalogs_;
};

}  // namespace help
