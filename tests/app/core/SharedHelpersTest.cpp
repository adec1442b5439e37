// SPDX-License-Identifier: MIT
// The shared helpers: number checks of input boxes, the error box, rounding, report spacing, the icon.
#include <gtest/gtest.h>

#include <fstream>

#include "CoreTest.h"
#include "Orvalis/IUtil.h"
#include "TextsForm.h"
#include "app/core/SharedHelpers.h"
#include "app/core/TextNumbers.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"
#include "platform/automation/CreateObject.h"

namespace {

using namespace modQuorix;
using coretest::CoreTest;
using forms::MsgResult;

using coretest::DecimalComma;
using coretest::DecimalPoint;

// One row serves two tests: one types it into a text box, the other passes it straight to
// IsTypedNumber and StringToDouble. In refused rows `after` equals `typed`, and `value` is a
// filler that is not compared.
struct NumberCase {
  const char* name;
  const char* typed;
  const char* after;  // the box's text after the check
  bool accepted;
  double value;  // what Util.StringToDouble reads from an accepted text
};

// The same in either locale: one separator, point or comma, is the decimal separator.
const NumberCase numberCases[] = {
    {"decimal point", "12.5", "12.5", true, 12.5},
    {"decimal comma", "12,5", "12,5", true, 12.5},
    {"whole number", "250", "250", true, 250},
    {"blanks around", " 7 ", " 7 ", true, 7},
    {"minus sign", "-3.25", "-3.25", true, -3.25},
    {"leading point gets a zero", ".5", "0.5", true, 0.5},
    {"leading comma gets a zero", ",25", "0,25", true, 0.25},
    {"separator at the end", "12.", "12.", true, 12},
    {"largest whole part", "2147483646.5", "2147483646.5", true, 2147483646.5},
    {"digits then a letter", "12a", "12a", false, 0},
    {"exponent", "1e3", "1e3", false, 0},
    {"hexadecimal", "&H10", "&H10", false, 0},
    {"brackets for minus", "(5)", "(5)", false, 0},
    {"group separator and decimal point", "1,234.5", "1,234.5", false, 0},
    {"group separator and decimal comma", "1.234,5", "1.234,5", false, 0},
    {"two separators", "1.2.3", "1.2.3", false, 0},
    {"a sign alone", "-", "-", false, 0},
    {"blank inside", "1 2", "1 2", false, 0},
    {"whole part beyond 32 bits", "2147483647", "2147483647", false, 0},
    {"text", "abc", "abc", false, 0},
};

class SharedHelpersTest : public CoreTest {
 protected:
  // Loads the form without showing it. The caller must hold the returned pointer as long as it
  // uses the controls, since they are members of the form.
  std::shared_ptr<frmTexts> loadedForm() {
    auto form = app.create<frmTexts>();
    form->load();
    return form;
  }
};

TEST_F(SharedHelpersTest, ValidateNumberAcceptsTypedNumbersOnly) {
  // Every row runs under both locales and both languages, with the same result expected. So "12,5"
  // must pass where the comma is the group separator, and "1,234.5" must fail in both locales.
  for (runtime::NumberLocale locale : {DecimalPoint, DecimalComma}) {
    for (const char* language : {"ENG", "GER"}) {
      SCOPED_TRACE(std::string(1, locale.decimal) + " " + language);
      runtime::setCurrentLocale(locale);
      openLanguage(language);
      auto form = loadedForm();
      for (const NumberCase& c : numberCases) {
        SCOPED_TRACE(c.name);
        const int beeps = services.beeps();
        // Emptied for each row, so that the hint of a refused row cannot be taken for the result
        // of the next one.
        form->sbStatusBar.setPanelText(1, "");
        form->txtfn.setText(c.typed);
        bool cancel = false;
        ValidateNumber(form->txtfn, cancel, &form->sbStatusBar);
        EXPECT_EQ(form->txtfn.text(), c.after);
        EXPECT_EQ(cancel, !c.accepted);
        // The beep counter runs on over all rows, so only the difference counts.
        EXPECT_EQ(services.beeps() - beeps, c.accepted ? 0 : 1);
        // Fetched after openLanguage, so the hint is expected in the language of this round.
        const std::string hint = c.accepted ? "" : GetText(1058);
        EXPECT_EQ(form->sbStatusBar.panelText(1), hint);
        if (!c.accepted) {
          EXPECT_EQ(form->txtfn.selStart(), 0);
          // size() counts bytes, which equals the number of characters here because the typed
          // texts are plain ASCII. SelectAllTextCountsCharacters covers the other case.
          EXPECT_EQ(form->txtfn.selLength(), static_cast<int>(std::string(c.typed).size()));
        }
      }
    }
  }
}

TEST_F(SharedHelpersTest, WhatValidateNumberAcceptsStringToDoubleReadsAsTyped) {
  automation::setProgramFolderForTests(PROGRAM_FOLDER_FOR_TESTS);
  auto util = automation::createTyped<Orvalis::IUtil>("Orvalis.Util");
  for (runtime::NumberLocale locale : {DecimalPoint, DecimalComma}) {
    SCOPED_TRACE(locale.decimal);
    runtime::setCurrentLocale(locale);
    for (const NumberCase& c : numberCases) {
      SCOPED_TRACE(c.name);
      // The text after the check is used, as the program would read it from the box: ".5" typed
      // arrives here as "0.5".
      std::string text = c.after;
      EXPECT_EQ(IsTypedNumber(text), c.accepted);
      if (c.accepted) {
        EXPECT_DOUBLE_EQ(util->StringToDouble(text), c.value);
      }
    }
  }
  // The locale's own test would take a group separator, and then the number differs.
  runtime::setCurrentLocale(DecimalPoint);
  // With the decimal point locale, IsNumericText takes the comma as a group separator, as in 1234,
  // but StringToDouble reads 1.234. A check built on IsNumericText would let through a text that
  // is then read as another number.
  std::string grouped = "1,234";
  EXPECT_TRUE(IsNumericText(grouped));
  EXPECT_DOUBLE_EQ(util->StringToDouble(grouped), 1.234);
}

TEST_F(SharedHelpersTest, ValidateNumberOnEmptyTextChangesNothing) {
  auto form = loadedForm();
  // Both starting values are tried, because with false alone a function that sets cancel to false
  // would look like one that leaves it untouched.
  for (bool cancelBefore : {false, true}) {
    bool cancel = cancelBefore;
    ValidateNumber(form->txtfn, cancel, &form->sbStatusBar);
    EXPECT_EQ(cancel, cancelBefore);
  }
  EXPECT_EQ(services.beeps(), 0);
}

TEST_F(SharedHelpersTest, ValidateNumberWithoutStatusBarStillRefuses) {
  auto form = loadedForm();
  form->txtfn.setText("12x");
  bool cancel = false;
  // Without a status bar only the hint is lost; the refusal, the beep and the selection must still
  // happen.
  ValidateNumber(form->txtfn, cancel, nullptr);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(services.beeps(), 1);
  EXPECT_EQ(form->txtfn.selLength(), 3);
}

TEST_F(SharedHelpersTest, SelectAllTextCountsCharacters) {
  auto form = loadedForm();
  form->txtfn.setText("Fräsen");
  SelectAllText(form->txtfn);
  EXPECT_EQ(form->txtfn.selStart(), 0);
  // "Fräsen" has six characters but seven bytes in UTF-8, where "ä" takes two. A length taken from
  // the byte count would be 7.
  EXPECT_EQ(form->txtfn.selLength(), 6);
  EXPECT_EQ(form->txtfn.selText(), "Fräsen");
}

TEST_F(SharedHelpersTest, RoundingOfDisplayedSpeeds) {
  struct Case {
    const char* name;
    // A function pointer, so that both roundings share one table. The expected values follow from
    // dividing by the step, rounding halves to the even number and multiplying back: 125 gives
    // 12.5, 12 and 120; 135 gives 13.5, 14 and 140. For five, 57.5 gives 11.5, 12 and 60, while
    // 52.5 gives 10.5, 10 and 50.
    int32_t (*round)(double);
    double value;
    int32_t expected;
  } cases[] = {
      {"ten: below the half", RoundToTen, 124.9, 120},
      {"ten: half to even down", RoundToTen, 125, 120},
      {"ten: half to even up", RoundToTen, 135, 140},
      {"ten: negative", RoundToTen, -15, -20},
      {"five: 57", RoundToFive, 57, 55},
      {"five: 57.5", RoundToFive, 57.5, 60},
      {"five: 52.5", RoundToFive, 52.5, 50},
      {"five: 55", RoundToFive, 55, 55},
      {"five: 65", RoundToFive, 65, 65},
      {"five: 62.5", RoundToFive, 62.5, 60},
      {"five: 67.5", RoundToFive, 67.5, 70},
      {"five: 123", RoundToFive, 123, 125},
      {"five: 122.5", RoundToFive, 122.5, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.round(c.value), c.expected);
  }
  for (auto round : {RoundToTen, RoundToFive}) {
    try {
      // 3e10 lies beyond the largest int32_t, 2147483647, so the result cannot be represented and
      // an error is due. ADD_FAILURE does not leave the test, so the second function is tried even
      // if the first one fails.
      round(3e10);
      ADD_FAILURE() << "no overflow";
    } catch (const automation::AutomationError& e) {
      EXPECT_EQ(e.number(), automation::err::Overflow);
    }
  }
}

TEST_F(SharedHelpersTest, ReportSpacing) {
  EXPECT_EQ(NewLines(2), "\r\n\r\n");
  EXPECT_EQ(NewLines(1), "\r\n");
  EXPECT_EQ(NewLines(0), "");
  // A negative count is treated like zero.
  EXPECT_EQ(NewLines(-3), "");
  EXPECT_EQ(TabString(3), "\t\t\t");
  EXPECT_EQ(TabString(0), "");
}

TEST_F(SharedHelpersTest, ShowErrorShowsNumberLineBreakAndText) {
  // One answer is queued for each of the three boxes below.
  services.answerMessageBox(MsgResult::OK);
  services.answerMessageBox(MsgResult::OK);
  services.answerMessageBox(MsgResult::OK);
  // Three ways in: a number with its text, an AutomationError that brings its own number, and any
  // other standard exception, which is shown under number 51 with its what() text.
  ShowError(429, "Component Rennick.clsTurning is missing on this computer!");
  ShowError(automation::AutomationError(automation::err::TypeMismatch));
  ShowError(std::runtime_error("broken"));
  ASSERT_EQ(services.messages().size(), 3u);
  EXPECT_EQ(services.messages()[0].prompt,
            "429\r\nComponent Rennick.clsTurning is missing on this computer!");
  EXPECT_EQ(services.messages()[0].style, forms::msgbox::OKOnly);
  EXPECT_EQ(services.messages()[0].title, "COMQuorix");
  EXPECT_EQ(services.messages()[1].prompt, "13\r\nType mismatch");
  EXPECT_EQ(services.messages()[2].prompt, "51\r\nbroken");
}

TEST_F(SharedHelpersTest, SetInfoIconLoadsTheIconFile) {
  auto form = loadedForm();
  // The path is set before the file exists, so the first call has to fail with FileNotFound and
  // the second, with the same path, has to succeed.
  gsInfoIcon = (folder() / "InfoIcon.ico").string();
  try {
    SetInfoIcon(form->imgHelp);
    FAIL() << "a missing icon loads";
  } catch (const automation::AutomationError& e) {
    EXPECT_EQ(e.number(), automation::err::FileNotFound);
  }
  const unsigned char icon[] = {0, 0, 1, 0, 1, 0, 32, 32, 0, 0, 1, 0, 32, 0};
  // The stream is a temporary that closes at the end of this statement, so the bytes are on file
  // before SetInfoIcon reads them.
  std::ofstream(gsInfoIcon, std::ios::binary).write(reinterpret_cast<const char*>(icon), sizeof icon);
  SetInfoIcon(form->imgHelp);
  EXPECT_EQ(form->imgHelp.picture().file, gsInfoIcon);
  EXPECT_EQ(form->imgHelp.picture().widthPixels, 32);
}

TEST_F(SharedHelpersTest, TheHourglassEndsOnEveryPathOutOfAHandler) {
  // The exception unwinds the block before EXPECT_THROW catches it, so the Hourglass destructor
  // has already run when the pointer is checked afterwards. The check inside the block proves that
  // the pointer had changed at all.
  EXPECT_THROW(
      {
        Hourglass hourglass;
        EXPECT_EQ(app.mousePointer(), forms::MousePointer::Hourglass);
        automation::raise(automation::err::DivisionByZero);
      },
      automation::AutomationError);
  EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
}

TEST_F(SharedHelpersTest, BooleanSettingsTakeTheDefaultForOtherText) {
  struct Case {
    const char* text;
    bool defaultValue;
    bool expected;
  } cases[] = {
      {"True", false, true}, {"False", true, false}, {"0", true, false},
      {"-1", false, true},   {"yes", true, true},    {"", false, false},
  };
  // In the first four rows the default is the opposite of the expected value, so the result can
  // only come from the text. "yes" and the empty text are not recognised and give back the
  // default.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextToBoolean(c.text, c.defaultValue), c.expected);
  }
}

}  // namespace

// Text ids in tags and tool tips are read as Val reads the start of a text.
TEST(LeadingNumberTest, ReadsTheNumberAtTheStartOfAText) {
  // Reading stops at the first character that does not fit the number, so "1193 mm" gives 1193. A
  // text without a number gives 0, which a caller cannot tell from a written "0".
  struct Case {
    const char* name;
    const char* text;
    double expected;
  } cases[] = {
      {"id alone", "1193", 1193},   {"id and a unit", "1193 mm", 1193},
      {"blanks first", "  42", 42}, {"plus sign", "+5", 5},
      {"minus sign", "-5", -5},     {"decimals", "2.75x", 2.75},
      {"no number", "mm", 0},       {"empty", "", 0},
      {"sign alone", "+", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Exact comparison works here, as 2.75 and the whole numbers have exact binary forms.
    EXPECT_EQ(LeadingNumber(c.text), c.expected);
  }
}
