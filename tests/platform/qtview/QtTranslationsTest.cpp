// SPDX-License-Identifier: MIT
// The dialogs Qt draws speak the program's language and follow it when it changes. The executable's
// Qt environment is QtViewTest.cpp's.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "platform/qtview/QtTranslations.h"

namespace {

// The Yes and No buttons of the replace question, as a user reads them.
std::pair<QString, QString> yesNo() {
  QMessageBox box(QMessageBox::Question, "Quorix", "Replace?", QMessageBox::Yes | QMessageBox::No);
  return {box.button(QMessageBox::Yes)->text().remove('&'), box.button(QMessageBox::No)->text().remove('&')};
}

TEST(QtTranslations, TheStandardButtonsSpeakTheLanguageAndFollowItsChanges) {
  const struct Case {
    const char* locale;
    const char* yes;
    const char* no;
    bool installed;
  } cases[] = {
      {"de", "Ja", "Nein", true}, {"pl", "Tak", "Nie", true}, {"es", "Sí", "No", true},
      {"", "Yes", "No", false},   {"cs", "Ano", "Ne", true},  {"en", "Yes", "No", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(qtview::useQtTranslations(c.locale), c.installed);
    EXPECT_EQ(yesNo(), std::make_pair(QString::fromUtf8(c.yes), QString::fromUtf8(c.no)));
  }
}

TEST(QtTranslations, ALanguageWithoutACatalogLeavesQtsEnglish) {
  EXPECT_FALSE(qtview::useQtTranslations("de", "/nonexistent"));
  EXPECT_EQ(yesNo().first, "Yes");
}

}  // namespace
