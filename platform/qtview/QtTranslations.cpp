// SPDX-License-Identifier: MIT
#include "platform/qtview/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace qtview {

namespace {

// The application owns the catalog, so it goes with the application.
QPointer<QTranslator> installed;
QString installedLocale;

}  // namespace

bool useQtTranslations(const QString& locale, const QString& folder) {
  if (installed && locale == installedLocale) return true;
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
  }
  installedLocale.clear();
  if (locale.isEmpty() || QLocale(locale).language() == QLocale::English) return false;
  const QString where = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
  auto* translator = new QTranslator(QCoreApplication::instance());
  // "qt" gathers every module's catalog of the language.
  if (!translator->load(QLocale(locale), QStringLiteral("qt"), QStringLiteral("_"), where)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  installed = translator;
  installedLocale = locale;
  return true;
}

}  // namespace qtview
