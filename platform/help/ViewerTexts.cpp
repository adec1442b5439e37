// SPDX-License-Identifier: MIT
#include "platform/help/ViewerTexts.h"

#include <QLibraryInfo>
#include <QLocale>
#include <array>

namespace help {

namespace {

struct LanguageLocale {
  std::string_view code;
  const char* locale;
};

// The program's language codes; English needs no catalog.
constexpr std::array<LanguageLocale, 11> Locales{{{"FRE", "fr"},
                                                  {"SWE", "sv"},
                                                  {"GER", "de"},
                                                  {"POR", "pt_PT"},
                                                  {"DAN", "da"},
                                                  {"DUT", "nl"},
                                                  {"SPA", "es"},
                                                  {"POL", "pl"},
                                                  {"ITA", "it"},
                                                  {"CZE", "cs"},
                                                  {"FIN", "fi"}}};

// Qt's help browser's catalog first (its help window has the same controls), then Qt's own.
constexpr std::array<const char*, 2> Catalogs{"assistant", "qt"};

// Where Qt's catalogs carry a text: context and source text, best first (a second source may be
// empty). The first source is the English text.
struct Source {
  const char* context = nullptr;
  const char* text = nullptr;
};

struct TextSources {
  ViewerText text;
  std::array<Source, 2> sources;
};

constexpr std::array<TextSources, 11> Texts{{
    {ViewerText::Back, {{{"GlobalActions", "&Back"}, {"QFileDialog", "Back"}}}},
    {ViewerText::Forward, {{{"GlobalActions", "&Forward"}, {"QFileDialog", "Forward"}}}},
    {ViewerText::Home, {{{"GlobalActions", "&Home"}}}},
    {ViewerText::Contents, {{{"MainWindow", "Contents"}}}},
    {ViewerText::Index, {{{"MainWindow", "Index"}}}},
    {ViewerText::LookFor, {{{"IndexWindow", "&Look for:"}}}},
    {ViewerText::ChooseTopic, {{{"TopicChooser", "Choose Topic"}}}},
    {ViewerText::TopicsFor, {{{"TopicChooser", "Choose a topic for <b>%1</b>:"}}}},
    {ViewerText::Display, {{{"TopicChooser", "&Display"}, {"QPlatformTheme", "Open"}}}},
    {ViewerText::Close, {{{"TopicChooser", "&Close"}, {"QPlatformTheme", "Close"}}}},
    {ViewerText::Help, {{{"QPlatformTheme", "Help"}}}},
}};

const std::array<Source, 2>& sourcesOf(ViewerText text) {
  for (const TextSources& entry : Texts)
    if (entry.text == text) return entry.sources;
  return Texts.front().sources;
}

const char* localeOf(std::string_view language) {
  for (const LanguageLocale& entry : Locales)
    if (entry.code == language) return entry.locale;
  return nullptr;
}

}  // namespace

ViewerTexts::ViewerTexts(std::string_view language, const QString& folder) {
  const char* locale = localeOf(language);
  if (!locale) return;
  const QString where = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
  for (const char* catalog : Catalogs) {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QLocale(QString::fromLatin1(locale)), QString::fromLatin1(catalog),
                         QStringLiteral("_"), where))
      catalogs_.push_back(std::move(translator));
  }
}

QString ViewerTexts::operator()(ViewerText text) const {
  const std::array<Source, 2>& sources = sourcesOf(text);
  for (const Source& source : sources) {
    if (!source.text) continue;
    for (const auto& catalog : catalogs_)
      if (QString translated = catalog->translate(source.context, source.text); !translated.isEmpty())
        return translated;
  }
  return QString::fromUtf8(sources.front().text);
}

}  // namespace help
