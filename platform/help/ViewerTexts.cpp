// SPDX-License-Identifier: MIT
#include "platform/help/ViewerTexts.h"

#include <QLibraryInfo>
#include <QLocale>
#include <array>

#include "platform/runtime/DesktopLocale.h"

namespace help {

namespace {

// Qt's help browser's catalog first (its help window has the same controls), then Qt's own.
constexpr std::array<const char*, 2> Catalogs{"assistant", "qt"};

// Where Qt's catalogs carry a text: context and source text, best first (a second source may be
// empty). The first source is the English text.
struct Source {
  const char* context = nullptr;
  // Null marks an unused second source, which the lookup skips.
  const char* text = nullptr;
};

struct TextSources {
  ViewerText text;
  std::array<Source, 2> sources;
};

// Rows with one source leave the second one null. The first text is also what is shown when no
// catalog helps, so it must always be filled in.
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

// A text without a row gets the sources of the first row rather than an error.
const std::array<Source, 2>& sourcesOf(ViewerText text) {
  for (const TextSources& entry : Texts)
    if (entry.text == text) return entry.sources;
  return Texts.front().sources;
}

}  // namespace

ViewerTexts::ViewerTexts(std::string_view language, const QString& folder) {
  const std::string_view locale = runtime::DesktopLocaleOf(language);
  // A language without a known locale loads no catalog, so the English texts are shown.
  if (locale.empty()) return;
  const QString where = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
  for (const char* catalog : Catalogs) {
    auto translator = std::make_unique<QTranslator>();
    // Looks for names such as qt_de.qm. A catalog that does not load is left out; the others keep
    // their order.
    if (translator->load(QLocale(QString::fromLatin1(locale.data(), static_cast<qsizetype>(locale.size()))),
                         QString::fromLatin1(catalog), QStringLiteral("_"), where))
      catalogs_.push_back(std::move(translator));
  }
}

QString ViewerTexts::operator()(ViewerText text) const {
  const std::array<Source, 2>& sources = sourcesOf(text);
  // Sources are the outer loop, so a better source in the second catalog wins over a fallback
  // source in the first: for Back, "&Back" is tried in both catalogs before the file dialog's
  // "Back".
  for (const Source& source : sources) {
    if (!source.text) continue;
    for (const auto& catalog : catalogs_)
      if (QString translated = catalog->translate(source.context, source.text); !translated.isEmpty())
        return translated;
  }
  return QString::fromUtf8(sources.front().text);
}

}  // namespace help
