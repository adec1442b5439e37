// SPDX-License-Identifier: MIT
// Language texts: GetText, LocalizeForm, SetHeaderCaption and the language menu procedures.
#include <gtest/gtest.h>

#include "CoreTest.h"
#include "TextsForm.h"
#include "app/core/Language.h"
#include "app/core/ProgramTexts.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"

namespace {

using namespace modQuorix;
using coretest::CoreTest;
using forms::MsgResult;

using coretest::DecimalComma;
using coretest::DecimalPoint;

using LanguageTest = CoreTest;

// Checks how numbered texts reach windows in the current language. gsLanguage picks the column of
// the language database, so a test changes the language either by writing that variable or through
// the menu procedures, which also tick an item and translate the window again. The database has to
// be opened first. Failures take two ways: GetText shows a message box and returns an empty string
// or the number of the missing text, while SetHeaderCaption and the menu procedures raise an error
// to their caller.
TEST_F(LanguageTest, GetTextReadsTheColumnOfTheCurrentLanguage) {
  struct Case {
    const char* name;
    const char* language;
    int16_t id;
    const char* expected;
  } cases[] = {
      {"English", "ENG", 1018, "Milling"},
      {"German column", "GER", 1018, "Fräsen"},
      {"French column", "FRE", 1149, "Perçage"},
      {"another column", "SWE", 1020, "Turning SWE"},
      {"text with a line break", "ENG", 1251, "First line\r\nsecond line"},
      {"Null cell: empty, no message", "GER", 1252, ""},
  };
  openLanguage("ENG");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Writing the variable is enough: the next GetText reads the other column from the database
    // that is already open.
    gsLanguage = c.language;
    EXPECT_EQ(GetText(c.id), c.expected);
  }
  EXPECT_TRUE(services.messages().empty());
  EXPECT_EQ(services.beeps(), 0);
}

TEST_F(LanguageTest, GetTextReportsWhatItCannotRead) {
  struct Case {
    const char* name;
    const char* language;
    int16_t id;
    const char* prompt;
    int beeps;
  } cases[] = {
      {"unknown language code", "eng", 1018,
       "5\r\nThe language code is not one of the program's twelve languages.", 0},
      {"a query in place of a language", "ENG From tblContentMatrix --", 1018,
       "5\r\nThe language code is not one of the program's twelve languages.", 0},
      {"element id beyond 16 bits", "ENG", 31268, "6\r\nOverflow", 0},
  };
  openLanguage("ENG");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Messages and beeps add up over the cases, so each case compares with the counts taken before
    // its own call.
    const size_t shown = services.messages().size();
    const int beeps = services.beeps();
    gsLanguage = c.language;
    services.answerMessageBox(MsgResult::OK);
    // GetText works with an element id that is 1500 above the id it is given. For 31268 that is
    // 32768, one more than the 16-bit limit of 32767, hence the overflow report.
    EXPECT_EQ(GetText(c.id), "");
    ASSERT_EQ(services.messages().size(), shown + 1);
    EXPECT_EQ(services.messages().back().prompt, c.prompt);
    EXPECT_EQ(services.messages().back().style, forms::msgbox::OKOnly);
    EXPECT_EQ(services.messages().back().title, "COMQuorix");
    EXPECT_EQ(services.beeps() - beeps, c.beeps);
  }
}

// Fault mended: each missing text showed a box of its own (125 boxes for one window of a database that
// held the main caption alone), and then an empty caption.
TEST_F(LanguageTest, MissingTextsAreReportedOnceWithTheirCountAndShowTheirNumbers) {
  const auto program = ProgramElementIds();
  // Three ids are left out of the database and program[3] is read at the end, so at least four are
  // needed.
  ASSERT_GT(program.size(), 3u);
  std::vector<coretest::TextRow> rows;
  // A row is keyed by the id GetText is called with, 1500 below the element id: element 2557 is
  // stored and asked for as 1057.
  for (const int16_t elementId : program.subspan(3)) rows.push_back({elementId - 1500, "T", "G", "F"});
  openLanguage("ENG", rows);
  services.answerMessageBox(MsgResult::OK);
  // The repeated ENG and the return from GER show that neither a second lookup nor a change of
  // language brings the report again.
  for (const char* language : {"ENG", "ENG", "GER", "ENG"}) {
    SCOPED_TRACE(language);
    gsLanguage = language;
    for (const int16_t elementId : program.first(3))
      EXPECT_EQ(GetText(static_cast<int16_t>(elementId - 1500)), MissingTextPlaceholder(elementId));
    EXPECT_EQ(GetText(1999), MissingTextPlaceholder(3499)) << "a text the program does not know";
  }
  // Four rounds of four missing texts make sixteen lookups and one box. Its count is 3, because id
  // 1999 shows its number but is not one of the program's texts.
  EXPECT_EQ(prompts(), std::vector<std::string>{MissingTextsMessage(3, gdbLang.name())});
  EXPECT_EQ(services.beeps(), 1);
  EXPECT_EQ(MissingTextPlaceholder(2557), "[2557]");
  gsLanguage = "GER";
  EXPECT_EQ(GetText(static_cast<int16_t>(program[3] - 1500)), "G") << "the texts that are there stay";
}

TEST_F(LanguageTest, GetTextWithoutTheLanguageDatabaseShowsTheErrorBox) {
  // The code is a known one, so the report below comes from the database that was not opened and
  // not from the check of the language.
  gsLanguage = "ENG";
  services.answerMessageBox(MsgResult::OK);
  EXPECT_EQ(GetText(1018), "");
  ASSERT_EQ(prompts().size(), 1u);
  EXPECT_EQ(prompts()[0].substr(0, 4), "91\r\n");
}

// What LocalizeForm gives a window in the language of `code`.
struct Localized {
  const char* code;
  const char* title;
  const char* milling;
  const char* turning;
  const char* holemaking;
  const char* invalidNumber;
  const char* helpPicture;
  const char* view3D;
};

// One text is expected on several kinds of control, such as milling on a label, an option button
// and a menu item, so a kind that the translation passes over is noticed. The text box and the
// images are compared by their tool tips.
void expectLocalized(const frmTexts& form, const Localized& l) {
  EXPECT_EQ(form.caption(), l.title);
  EXPECT_EQ(form.lblMilling.caption(), l.milling);
  EXPECT_EQ(form.cmdTurning.caption(), l.turning);
  EXPECT_EQ(form.chkHole.caption(), l.holemaking);
  EXPECT_EQ(form.optMilling.caption(), l.milling);
  EXPECT_EQ(form.fraHole.caption(), l.holemaking);
  EXPECT_EQ(form.txtfn.toolTipText(), l.invalidNumber);
  EXPECT_EQ(form.imgHelp.toolTipText(), l.helpPicture);
  EXPECT_EQ(form.img3D.toolTipText(), l.view3D);
  EXPECT_EQ(form.mnuByCaption.caption(), l.milling);
  EXPECT_EQ(form.mnuByTag.caption(), l.turning);
  // What carries no id keeps its design.
  EXPECT_EQ(form.lblUntagged.caption(), "Designed");
  EXPECT_EQ(form.lblWord.caption(), "Word tag");
  EXPECT_EQ(form.txtap.toolTipText(), "kept");
  EXPECT_EQ(form.cboList.toolTipText(), "plain tip");
  EXPECT_EQ(form.mnuSeparator.caption(), "-");
  EXPECT_EQ(form.item("GER").caption(), "German");
}

const Localized English{"ENG",        "Veltrane Module",       "Milling",      "Turning",
                        "Holemaking", "Please enter a number", "Help picture", "3D view"};
const Localized German{"GER",    "Veltrane Modul",           "Fräsen",    "Drehen",
                       "Bohren", "Bitte eine Zahl eingeben", "Hilfebild", "3D-Ansicht"};
const Localized French{"FRE",     "Module Veltrane",  "Fraisage",     "Tournage",
                       "Perçage", "Entrez un nombre", "Image d'aide", "Vue 3D"};

TEST_F(LanguageTest, LocalizeFormTranslatesEveryIdAgainAfterEachLanguageChange) {
  // The ids are numbers kept as text on the controls, so the run is made with both decimal signs
  // and has to give the same texts.
  for (runtime::NumberLocale locale : {DecimalPoint, DecimalComma}) {
    SCOPED_TRACE(locale.decimal);
    runtime::setCurrentLocale(locale);
    openLanguage("ENG");
    auto form = app.create<frmTexts>();
    form->load();
    LocalizeForm(*form);
    expectLocalized(*form, English);
    // The translated text overwrites the caption that held the id. Without the copy in the tag the
    // next change of language would have nothing to look up.
    EXPECT_EQ(form->mnuByCaption.tag(), "1018") << "a menu item keeps its id in its tag";
    // The window goes from one translation to the next and back to English, so the ids have to be
    // found again each time and not only on the designed window.
    for (const Localized& next : {German, French, English}) {
      SCOPED_TRACE(next.code);
      SetLanguage(*form, next.code);
      expectLocalized(*form, next);
    }
    form->unload();
  }
  EXPECT_TRUE(services.messages().empty());
}

TEST_F(LanguageTest, LanguageProceduresTickOnlyTheirItem) {
  using Procedure = void (*)(forms::Form&);
  const std::pair<const char*, Procedure> procedures[] = {
      {"ENG", SetLanguageENG}, {"FRE", SetLanguageFRE}, {"SWE", SetLanguageSWE}, {"GER", SetLanguageGER},
      {"POR", SetLanguagePOR}, {"DAN", SetLanguageDAN}, {"DUT", SetLanguageDUT}, {"SPA", SetLanguageSPA},
      {"POL", SetLanguagePOL}, {"ITA", SetLanguageITA}, {"CZE", SetLanguageCZE}, {"FIN", SetLanguageFIN},
  };
  openLanguage("ENG");
  auto form = app.create<frmTexts>();
  form->load();
  for (const auto& [code, procedure] : procedures) {
    SCOPED_TRACE(code);
    procedure(*form);
    EXPECT_EQ(gsLanguage, code);
    // All items are looked at after each call, so a tick left over from the language before is
    // noticed.
    for (std::string_view other : LanguageCodes)
      EXPECT_EQ(form->item(other).checked(), other == code) << other;
    EXPECT_EQ(form->lblMilling.caption(), GetText(1018));
  }
  // The loop compares the label with GetText itself and would pass if both were wrong; this fixed
  // text of the last language settles it.
  EXPECT_EQ(form->lblMilling.caption(), "Milling FIN");
}

TEST_F(LanguageTest, CheckLanguageMenuTicksTheCurrentLanguageOrFallsBackToEnglish) {
  struct Case {
    const char* name;
    const char* language;
    const char* ticked;
  } cases[] = {
      {"known code", "GER", "GER"},
      {"lower case", "ger", "ENG"},
      {"empty", "", "ENG"},
      {"unknown", "XYZ", "ENG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new window for each case starts without the ticks of the case before.
    auto form = app.create<frmTexts>();
    form->load();
    gsLanguage = c.language;
    CheckLanguageMenu(*form);
    // The fallback also writes the variable: 'ger' does not match 'GER', so both the tick and
    // gsLanguage become ENG.
    EXPECT_EQ(gsLanguage, c.ticked);
    for (std::string_view code : LanguageCodes)
      EXPECT_EQ(form->item(code).checked(), code == c.ticked) << code;
    form->unload();
  }
}

TEST_F(LanguageTest, AWindowWithoutLanguageItemsRaises) {
  auto form = app.create<frmTexts>(false);
  form->load();
  // GER is a known code, so the error comes from the window's missing menu item and not from a
  // fallback of the language.
  gsLanguage = "GER";
  try {
    CheckLanguageMenu(*form);
    FAIL() << "no error";
  } catch (const automation::AutomationError& e) {
    EXPECT_EQ(e.number(), automation::err::MemberNotSupported);
  }
  EXPECT_THROW(SetLanguageFRE(*form), automation::AutomationError);
}

TEST_F(LanguageTest, SetHeaderCaptionRendersTokens) {
  struct Case {
    const char* name;
    const char* header;
    const char* english;
    const char* german;
  } cases[] = {
      {"two tokens", "¤1018 ¤1149", "Milling Holemaking ", "Fräsen Bohren "},
      {"two blanks between tokens", "¤1018  ¤1149", "Milling  Holemaking ", "Fräsen  Bohren "},
      {"slash ends a token", "¤1018/¤1149 x", "Milling Holemaking x", "Fräsen Bohren x"},
      {"slash without a blank later is part of the token's end", "¤1018 mm/¤1250", "Milling mm/min ",
       "Fräsen mm/Min. "},
      {"literal text around tokens", "Data: ¤1018 and ¤1020 end", "Data: Milling and Turning end",
       "Data: Fräsen and Drehen end"},
      {"line break becomes a comma", "¤1251", "First line, second line ", "Erste Zeile, zweite Zeile "},
      {"Null text", "¤1252 ¤1018", " Milling ", " Fräsen "},
      {"no token: shown as it is", "Plain\r\nheader", "Plain, header", "Plain, header"},
  };
  for (runtime::NumberLocale locale : {DecimalPoint, DecimalComma}) {
    runtime::setCurrentLocale(locale);
    openLanguage("ENG");
    auto form = app.create<frmTexts>();
    form->load();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      gsLanguage = "ENG";
      // In these cases a token runs from its sign to the next blank or slash; that character is
      // dropped and the text gets one blank behind it. So '¤1018/¤1149 x' becomes 'Milling ',
      // 'Holemaking ' and 'x', and '¤1018 ¤1149' ends in a blank that the header does not have. A
      // second blank between two tokens is literal text and stays.
      SetHeaderCaption(form->lblHeader, c.header);
      EXPECT_EQ(form->lblHeader.caption(), c.english);
      EXPECT_EQ(form->lblHeader.font().size, 14);
      gsLanguage = "GER";
      // The label now holds the finished text without its tokens, so the header is passed again
      // for the other language.
      SetHeaderCaption(form->lblHeader, c.header);
      EXPECT_EQ(form->lblHeader.caption(), c.german);
    }
    form->unload();
  }
}

TEST_F(LanguageTest, SetHeaderCaptionRaisesForATokenThatIsNoNumber) {
  openLanguage("ENG");
  auto form = app.create<frmTexts>();
  form->load();
  // The first token is a word, the second is empty because a blank follows the sign at once, and
  // the third has no blank or slash between its two numbers and is read as one piece.
  for (const char* header : {"¤abc def", "¤ 1018", "¤1018¤1149"}) {
    SCOPED_TRACE(header);
    try {
      SetHeaderCaption(form->lblHeader, header);
      FAIL() << "no error";
    } catch (const automation::AutomationError& e) {
      EXPECT_EQ(e.number(), automation::err::TypeMismatch);
    }
  }
}

}  // namespace
