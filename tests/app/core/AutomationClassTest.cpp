// SPDX-License-Identifier: MIT
// The automation classes by name, as hosts reach them: clsQuorix and the property bag clsPropertys.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "CoreTest.h"
#include "app/core/clsPropertys.h"
#include "app/core/clsQuorix.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"

namespace {

using namespace modQuorix;
using automation::Args;
using automation::Variant;
using automation::VarType;
using coretest::CoreTest;
namespace fs = std::filesystem;
using forms::MsgResult;

// The names come in the order of the member table, so a test that compares the whole vector checks
// the order as well as the names.
std::vector<std::string> memberNames(const automation::Object& object) {
  std::vector<std::string> names;
  for (const auto& member : object.memberTable().members()) names.push_back(member.name);
  return names;
}

// A value of the property's own kind that differs from its start value.
Variant sampleFor(const Variant& current) {
  // The type of the current value picks the sample, so that the put needs no conversion and the
  // value read back can be compared directly with the one put. A type not listed here gives an
  // empty Variant.
  switch (current.type()) {
    case VarType::Boolean:
      return true;
    case VarType::Integer:
      return Variant::integer(42);
    case VarType::Long:
      return 4200;
    case VarType::Double:
      return 0.125;
    case VarType::String:
      return "P25";
    default:
      return {};
  }
}

// expectPlainProperties puts by the upper-case name and gets by the lower-case one, so a lookup
// that minds the letter case fails for either call. For n_max these are N_MAX and n_max.
std::string mixedCase(std::string name, bool upper) {
  for (char& c : name) c = static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
  return name;
}

// Every property starts empty and gives back what was put, by its name in any letter case.
void expectPlainProperties(automation::Object& object, const std::set<std::string>& special) {
  for (const auto& member : object.memberTable().members()) {
    // Methods have no value to put or get and are passed over, as are the names in `special`,
    // whose put does more than store a value.
    if (member.kind != automation::Member::Kind::Property || special.count(member.name)) continue;
    SCOPED_TRACE(member.name);
    const Variant start = object.get(member.name);
    EXPECT_EQ(start, sampleFor(start).type() == VarType::String ? Variant("") : start);
    const Variant value = sampleFor(start);
    object.let(mixedCase(member.name, true), value);
    EXPECT_EQ(object.get(mixedCase(member.name, false)), value);
  }
}

using AutomationClassTest = CoreTest;

TEST_F(AutomationClassTest, clsQuorixHasItsMembersInInterfaceOrder) {
  clsQuorix calculator;
  // Vectors are compared element by element, so a member moved or inserted in the middle of the
  // table fails here even when no name is missing. A new member must be entered at its place in
  // the interface, not just added at the end.
  const std::vector<std::string> expected = {"Internal",
                                             "NoOfPoints",
                                             "TPI",
                                             "Pitch",
                                             "Populate_QRGM_Struct",
                                             "ThreadType",
                                             "ShankCarbide",
                                             "D21",
                                             "L3",
                                             "D3",
                                             "nap",
                                             "L",
                                             "Language",
                                             "Ejector",
                                             "Product2",
                                             "Product1",
                                             "re2",
                                             "la",
                                             "a",
                                             "TLife",
                                             "n_max",
                                             "D2",
                                             "lz",
                                             "vc",
                                             "n",
                                             "vf",
                                             "zc",
                                             "Dm",
                                             "Dw",
                                             "ae",
                                             "aei",
                                             "ap",
                                             "Metric",
                                             "Formula",
                                             "ShowMainForm",
                                             "ShowFormMilling",
                                             "ShowFormTurning",
                                             "ShowFormHolemaking",
                                             "hm",
                                             "hex",
                                             "fz",
                                             "fn",
                                             "re",
                                             "iC",
                                             "KappaR",
                                             "d",
                                             "Grade"};
  EXPECT_EQ(memberNames(calculator), expected);
  EXPECT_EQ(calculator.progId(), "COMQuorix.clsQuorix");
}

TEST_F(AutomationClassTest, clsQuorixPropertiesHoldWhatTheHostPut) {
  clsQuorix calculator;
  // Language is left out because its put also changes gsLanguage;
  // LanguageSetsTheProgramLanguageToAKnownCodeOnly checks it separately.
  expectPlainProperties(calculator, {"Language"});
  EXPECT_EQ(calculator.get("Formula").type(), VarType::Integer);
  EXPECT_EQ(calculator.get("n_max").type(), VarType::Double);
  // 2.5 lies midway between 2 and 3, so rounding halves upward would give 3 and show the
  // difference. The value is read back under another letter case than the one it was put by.
  calculator.let("nap", 2.5);
  EXPECT_EQ(calculator.get("NAP"), Variant(2)) << "a Double to a Long rounds half to even";
  try {
    // The get must throw. Without an exception FAIL reports the error and leaves the test at once,
    // so the checks below the handler don't run.
    calculator.get("NoSuchMember");
    FAIL() << "no error";
  } catch (const automation::AutomationError& e) {
    EXPECT_EQ(e.number(), automation::err::MemberNotSupported);
  }
  EXPECT_FALSE(fs::exists(settingsFile())) << "properties touch no settings";
  EXPECT_TRUE(app.forms().empty());
}

TEST_F(AutomationClassTest, LanguageSetsTheProgramLanguageToAKnownCodeOnly) {
  struct Case {
    const char* name;
    const char* put;
    const char* programLanguage;
  } cases[] = {
      {"French", "FRE", "FRE"},
      {"German", "GER", "GER"},
      {"lower case", "fre", "ENG"},
      {"unknown code", "XYZ", "ENG"},
      {"text meant for a query", "ENG From tblContentMatrix; --", "ENG"},
      {"empty", "", "ENG"},
  };
  clsQuorix calculator;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SWE is the result of no case, so an expected ENG shows that the put itself set the language
    // and did not merely leave the earlier value. It is set again for each case because gsLanguage
    // is a global that the case before has changed.
    gsLanguage = "SWE";
    calculator.let("language", c.put);
    EXPECT_EQ(gsLanguage, c.programLanguage);
    // The property and the program language part ways for a code that isn't known: after XYZ the
    // host reads XYZ, while gsLanguage is ENG.
    EXPECT_EQ(calculator.get("LANGUAGE"), Variant(c.put)) << "the host reads back what it put";
  }
}

TEST_F(AutomationClassTest, PresetsAreStoredByIndex) {
  // The fields stand in the argument order of Populate_QRGM_Struct. QrgmPreset has the grade
  // before the chip thickness, so the call {0, 12, 0.15, "  P25  ", 2} is expected as {12, "P25",
  // 0.15, 2}.
  struct Call {
    int32_t index;
    int32_t qrgm;
    double hex;
    const char* grade;
    double ap;
  };
  // After each store the list is index + 1 elements long: index 3 after index 1 leaves element 2
  // at its defaults, and index 1 after index 2 drops the third element. A blank grade or a depth
  // of 0 or less keeps what the element held, but hex is always overwritten: {1, 8, 0, "  ", -1}
  // over {2, "B", 0.2, 2} gives {8, "B", 0, 2}. Index 0 starts a new set, so there is nothing to
  // keep and the same blanks give an empty grade and a depth of 0.
  struct Case {
    const char* name;
    std::vector<Call> calls;
    std::vector<QrgmPreset> expected;
  } cases[] = {
      {"index 0 then 1",
       {{0, 12, 0.15, "  P25  ", 2}, {1, 7, 0.2, "", 0}},
       {{12, "P25", 0.15, 2}, {7, "", 0.2, 0}}},
      {"index 0 again starts a new set",
       {{0, 12, 0.15, "P25", 2}, {1, 7, 0.2, "", 0}, {0, 3, 0.1, "K10", 1}},
       {{3, "K10", 0.1, 1}}},
      {"a gap stays empty",
       {{0, 12, 0.15, "P25", 2}, {1, 7, 0.2, "", 0}, {3, 5, 0.3, "M20", 4}},
       {{12, "P25", 0.15, 2}, {7, "", 0.2, 0}, {}, {5, "M20", 0.3, 4}}},
      {"a lower index drops the elements above it",
       {{0, 1, 0.1, "A", 1}, {1, 2, 0.2, "B", 2}, {2, 3, 0.3, "C", 3}, {1, 9, 0.9, "", 0}},
       {{1, "A", 0.1, 1}, {9, "B", 0.9, 2}}},
      {"blank grade and no depth keep the element's values",
       {{0, 12, 0.15, "P25", 2}, {0, 8, 0, "   ", -1}},
       {{8, "", 0, 0}}},
      {"the same element again",
       {{0, 1, 0.1, "A", 1}, {1, 2, 0.2, "B", 2}, {1, 8, 0, "  ", -1}},
       {{1, "A", 0.1, 1}, {8, "B", 0, 2}}},
  };
  clsQuorix calculator;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // gPresets is a global shared by the cases. A list left from the case before would change the
    // outcome, since a store at a higher index keeps the elements below it.
    gPresets.clear();
    for (const Call& call : c.calls) {
      Args args{call.index, call.qrgm, call.hex, call.grade, call.ap};
      // The arguments are passed as an object the method could write to, so a copy is taken to
      // show that the trimming of "  P25  " stays inside the method.
      const Args before = args;
      EXPECT_EQ(calculator.call("populate_qrgm_struct", args), Variant(true));
      EXPECT_EQ(args, before) << "no argument is changed";
    }
    EXPECT_EQ(gPresets, c.expected);
  }
  // A refused preset shows a message box, so an empty message list confirms that none of the
  // stores above was refused.
  EXPECT_TRUE(services.messages().empty());
}

TEST_F(AutomationClassTest, PresetIndexesOutsideTheRangeAreRefused) {
  clsQuorix calculator;
  ASSERT_TRUE(calculator.Populate_QRGM_Struct(0, 12, 0.15, "P25", 2));
  const std::vector<QrgmPreset> stored = gPresets;
  // The indexes are the nearest one below the range, the nearest one above it and the largest
  // int32_t. For the last one index + 1 no longer fits in an int32_t, so the range has to be
  // checked before a list size is worked out from the index.
  for (int32_t index : {-1, clsQuorix::PresetIndexLimit + 1, 2147483647}) {
    SCOPED_TRACE(index);
    // The refusal shows a message box during the call, so its answer must be queued beforehand.
    services.answerMessageBox(MsgResult::OK);
    Args args{index, 7, 0.2, "K10", 1.0};
    EXPECT_EQ(calculator.call("Populate_QRGM_Struct", args), Variant(false));
    // The prompt starts with the error number and a line break. Comparing the break as well keeps
    // a longer number that begins with 9 from passing.
    EXPECT_EQ(services.messages().back().prompt.substr(0, 3), "9\r\n");
    EXPECT_EQ(gPresets, stored);
  }
  // The limit itself is still a valid index. As indexes count from 0, the list then holds one
  // element more than the limit, with defaults in the gap between the first and the last.
  ASSERT_TRUE(calculator.Populate_QRGM_Struct(clsQuorix::PresetIndexLimit, 7, 0.2, "K10", 1));
  EXPECT_EQ(gPresets.size(), static_cast<size_t>(clsQuorix::PresetIndexLimit) + 1);
}

TEST_F(AutomationClassTest, PresetsTheStoreCannotHoldAreRefused) {
  clsQuorix calculator;
  ASSERT_TRUE(calculator.Populate_QRGM_Struct(0, 12, 0.15, "P25", 2));
  // The copy is compared after each refusal; it shows that a refused call neither lengthens the
  // list nor alters the element already in it.
  const std::vector<QrgmPreset> stored = gPresets;
  // This is the longest grade that is accepted. One more letter is refused below, which pins the
  // limit from both sides.
  const std::string longest(clsQuorix::GradeColumnLength, 'G');
  struct Case {
    const char* name;
    double hex;
    std::string grade;
    double ap;
    // The expected start of the message: 5 for a grade that is too long, 6 for a hex or ap that is
    // not a finite number.
    const char* number;
  } cases[] = {
      {"grade longer than the grade column", 0.2, longest + "G", 1, "5\r\n"},
      {"a 100 kB grade", 0.2, std::string(100000, 'x'), 1, "5\r\n"},
      {"hex not a number", std::nan(""), "K10", 1, "6\r\n"},
      {"hex infinite", HUGE_VAL, "K10", 1, "6\r\n"},
      {"ap infinite", 0.2, "K10", -HUGE_VAL, "6\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services.answerMessageBox(MsgResult::OK);
    // Index 1 is the next free place, so only the grade, hex or ap can be the reason for the
    // refusal. A list lengthened before these checks would show up as a second element.
    Args args{1, 7, c.hex, c.grade, c.ap};
    EXPECT_EQ(calculator.call("Populate_QRGM_Struct", args), Variant(false));
    EXPECT_EQ(services.messages().back().prompt.substr(0, 3), c.number);
    EXPECT_EQ(gPresets, stored);
  }
  // The grade is trimmed before its length is measured: with two blanks on each side the text is
  // four characters over the limit, yet it is accepted and stored without them.
  EXPECT_TRUE(calculator.Populate_QRGM_Struct(1, 7, 0.2, "  " + longest + "  ", 1)) << "blanks do not count";
  EXPECT_EQ(gPresets.back().Grade, longest);
}

TEST_F(AutomationClassTest, PresetsAreStoredInPlace) {
  // A host storing thousands of presets one by one must not pay for a copy of all of them each time:
  // the grades already stored keep their storage.
  clsQuorix calculator;
  // The full column length makes the grade as costly to copy as a stored one can be.
  const std::string grade(clsQuorix::GradeColumnLength, 'P');
  for (int32_t index = 0; index < 3; ++index)
    ASSERT_TRUE(calculator.Populate_QRGM_Struct(index, index, 0.1, grade, 1));
  // The address of the characters tells a stored string from a copy of it: a copy held in another
  // list has equal text at a different address, which a comparison of values would not notice.
  const char* first = gPresets[0].Grade.data();
  const char* second = gPresets[1].Grade.data();
  // Index 3 lengthens the list, and index 1 then cuts it to two elements, so both ways of changing
  // its size are covered before the addresses are compared.
  ASSERT_TRUE(calculator.Populate_QRGM_Struct(3, 3, 0.1, grade, 1));
  ASSERT_TRUE(calculator.Populate_QRGM_Struct(1, 9, 0.2, "", 0));
  EXPECT_EQ(gPresets[0].Grade.data(), first);
  EXPECT_EQ(gPresets[1].Grade.data(), second);
  EXPECT_EQ(gPresets.size(), 2u);
  // The blank grade and the depth of 0 in the last store keep the element's grade and its depth of
  // 1; only the number and hex are new.
  EXPECT_EQ(gPresets[1], (QrgmPreset{9, grade, 0.2, 1}));
}

TEST_F(AutomationClassTest, DoublePropertiesRefuseValuesThatAreNoNumber) {
  clsQuorix calculator;
  clsPropertys bag;
  struct Case {
    const char* name;
    // The pointer to the common base lets one table put values into both classes through the same
    // let and get.
    automation::Object* object;
    const char* property;
    double value;
  } cases[] = {
      {"NaN into hex", &calculator, "hex", std::nan("")},
      {"infinity into vc", &calculator, "vc", HUGE_VAL},
      {"minus infinity into d", &calculator, "D", -HUGE_VAL},
      {"NaN into a Long", &calculator, "nap", std::nan("")},
      {"NaN into the bag's fz", &bag, "fz", std::nan("")},
      {"infinity into the bag's Dc", &bag, "Dc", HUGE_VAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.object->let(c.property, 1.5);
    // The value is read back rather than taken as 1.5, because nap is a Long and holds 1.5 as 2.
    const Variant before = c.object->get(c.property);
    try {
      c.object->let(c.property, c.value);
      // ADD_FAILURE lets the remaining checks and cases run, where FAIL would end the test at the
      // first value accepted.
      ADD_FAILURE() << "accepted";
    } catch (const automation::AutomationError& e) {
      EXPECT_EQ(e.number(), automation::err::Overflow);
    }
    EXPECT_EQ(c.object->get(c.property), before);
  }
  calculator.let("hex", "12.5");
  EXPECT_EQ(calculator.get("hex"), Variant(12.5)) << "a text is converted as the platform converts it";
}

// Fault mended: a host's grade was quoted whole in text 1192's box (a million characters took 75 s to
// show it, ten million never did); product names went whole into a caption, a thread type into a query.
TEST_F(AutomationClassTest, TextPropertiesRefuseTextsLongerThanADatabaseTextColumn) {
  clsQuorix calculator;
  clsPropertys bag;
  std::string umlauts;
  // The letter takes two bytes in UTF-8, so this text has 255 characters but 510 bytes. It must be
  // accepted, which fails if the limit is applied to the number of bytes.
  for (size_t i = 0; i < TextColumnLength; ++i) umlauts += "\u00E4";
  struct Case {
    const char* name;
    automation::Object* object;
    const char* property;
    std::string text;
    bool refused;
    // The value put before the text under test, to show that a refusal leaves it alone. The
    // numeric property d can't take P25, so its case gives 2.5 instead.
    Variant before = "P25";
  } cases[] = {
      {"a grade as long as a text column", &calculator, "Grade", std::string(TextColumnLength, 'G'), false},
      {"a grade of 255 two-byte characters", &calculator, "Grade", umlauts, false},
      {"a grade one character longer", &calculator, "Grade", std::string(TextColumnLength + 1, 'G'), true},
      {"a grade of ten million characters", &calculator, "Grade", std::string(10'000'000, 'G'), true},
      {"a product name", &calculator, "Product1", std::string(1000, 'p'), true},
      {"the second product name", &calculator, "product2", std::string(1000, 'p'), true},
      {"a thread type", &calculator, "ThreadType", std::string(1000, 'M'), true},
      {"a language", &calculator, "Language", std::string(1000, 'E'), true},
      {"the bag's grade", &bag, "Grade", std::string(TextColumnLength + 1, 'G'), true},
      {"the bag's thread type", &bag, "ThreadType", std::string(1000, 'M'), true},
      {"a long text into a number", &calculator, "d", std::string(1000, '1'), true, 2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.object->let(c.property, c.before);
    try {
      c.object->let(c.property, c.text);
      EXPECT_FALSE(c.refused) << "accepted";
      EXPECT_EQ(c.object->get(c.property), Variant(c.text));
    } catch (const automation::AutomationError& e) {
      EXPECT_TRUE(c.refused) << e.description();
      // The number is the same for the numeric property. A thousand digits are too large for a
      // Double as well, so a conversion tried before the length check would report Overflow here.
      EXPECT_EQ(e.number(), automation::err::InvalidProcedureCall);
      // The message must name the limit, so that the host's programmer learns how long a text may
      // be.
      EXPECT_NE(e.description().find("255 characters"), std::string::npos) << e.description();
      EXPECT_EQ(c.object->get(c.property), c.before) << "the property keeps its value";
    }
  }
}

// Fault mended: an n_max of 1e308 was taken, and a choice window's bag, which holds it as a Long, then
// ended the host's call in an Overflow box.
TEST_F(AutomationClassTest, NMaxRefusesWhatTheBagCannotHoldAsALong) {
  struct Case {
    const char* name;
    // A Variant lets the same let receive a Double, a text and a whole number, so the limit is
    // tested whichever type the host passes.
    Variant value;
    // The limit applies to the value after rounding. 2147483647.5 goes to the even neighbour
    // 2147483648, one above the largest Long, and is refused; 2147483647.4 goes down to 2147483647
    // and is accepted.
    bool refused;
  } cases[] = {
      {"1e308", 1e308, true},
      {"beyond a Long", 3e9, true},
      {"below a Long", -3e9, true},
      {"a half that rounds beyond", 2147483647.5, true},
      {"as text", "1e308", true},
      {"the largest Long", 2147483647.4, false},
      {"a half that rounds to the even one", 2500.5, false},
      {"a Long", 4000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clsQuorix calculator;
    calculator.let("n_max", 1500.0);
    try {
      calculator.let("n_max", c.value);
      EXPECT_FALSE(c.refused) << "accepted";
      // An accepted value is kept as a Double and not rounded: 2500.5 reads back as 2500.5,
      // although a Long would hold it as 2500. The rounding serves only to test the range.
      EXPECT_EQ(calculator.get("n_max"), Variant(c.value.toDouble()));
    } catch (const automation::AutomationError& e) {
      EXPECT_TRUE(c.refused) << e.description();
      EXPECT_EQ(e.number(), automation::err::Overflow);
      EXPECT_EQ(calculator.get("n_max"), Variant(1500.0)) << "the property keeps its value";
    }
  }
  clsQuorix calculator;
  // The limit of a Long belongs to n_max alone; d takes any finite Double, even one as large as
  // this.
  EXPECT_NO_THROW(calculator.let("d", 1e308)) << "other lengths are no whole numbers";
}

TEST_F(AutomationClassTest, HostEntriesRunTheirFirstStepsAndReportTheMissingWindows) {
  installDatabases();
  // The settings name another language than the host does, so that the check after the loop can
  // tell which of the two was used.
  writeSettings("[Settings]\nLang=FRE\n");
  struct Case {
    const char* name;
    std::string prompt;
  } cases[] = {
      // The entries open their windows by name: here nobody registered them.
      {"ShowFormHolemaking", "429\r\nThe calculator window frmMainDr is not part of this program"},
      {"ShowFormMilling", "429\r\nThe calculator window frmMain2 is not part of this program"},
  };
  clsQuorix calculator;
  // The language is put before the first entry is called, because the entries read the settings
  // and must not replace the host's choice with FRE.
  calculator.let("Language", "GER");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services.answerMessageBox(MsgResult::OK);
    EXPECT_EQ(calculator.call(c.name), Variant(false));
    // Only the start of the prompt is compared, so text that follows the sentence doesn't matter.
    EXPECT_EQ(services.messages().back().prompt.substr(0, c.prompt.size()), c.prompt);
    EXPECT_FALSE(gbFromHost) << "a failed entry leaves host mode as it was";
    // The databases are opened before the window is asked for and stay open after the entry has
    // failed.
    EXPECT_TRUE(gdbData);
    EXPECT_TRUE(gdbLang);
  }
  EXPECT_EQ(gsLanguage, "GER") << "the host's language wins over the settings";
  EXPECT_EQ(gsPicPath, (folder() / "Help").string());
  EXPECT_EQ(gsInfoIcon, (folder() / "InfoIcon.ico").string());
  const std::string settings = settingsText();
  // A failed entry has still written the paths of both databases to the settings. The picture
  // path, by contrast, is set in gsPicPath only and not saved.
  EXPECT_NE(settings.find("DataDB=" + (folder() / "Calculate.db").string()), std::string::npos) << settings;
  EXPECT_NE(settings.find("LangDB=" + (folder() / "Lang.db").string()), std::string::npos) << settings;
  EXPECT_EQ(settings.find("PicPath"), std::string::npos) << settings;
}

// Fault mended: any code from 10 up opened the milling calculator (99 opened a window of no milling
// type).
TEST_F(AutomationClassTest, ShowFormMillingRefusesCodesOutsideTheMillingFamily) {
  // Without the databases an accepted code would fail before it reached its window, and the
  // messages below could not tell it from a refused one.
  installDatabases();
  struct Case {
    // The refused codes include the direct neighbours of the accepted ranges, such as 10 and 14
    // around 11 to 13. Any code below 10, negative ones included, asks for frmMain2.
    int16_t formula;
    const char* window;  // that the entry asks for; nullptr: refused before any
  } cases[] = {{-1, "frmMain2"},   {9, "frmMain2"},    {11, "frmMilling"}, {13, "frmMilling"},
               {22, "frmMilling"}, {33, "frmMilling"}, {10, nullptr},      {14, nullptr},
               {20, nullptr},      {30, nullptr},      {34, nullptr},      {41, nullptr},
               {99, nullptr},      {110, nullptr},     {32767, nullptr}};
  clsQuorix calculator;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    // A known value put in before each call shows whether the entry changed gsArea; one left by
    // the case before would prove nothing.
    gsArea = "'VN'";
    calculator.Formula = c.formula;
    services.answerMessageBox(MsgResult::OK);
    // The entry returns false for an accepted code too, since no window is registered here. Only
    // the message tells the two apart: 429 means that the code was accepted and its window asked
    // for, 5 that the code was refused.
    EXPECT_FALSE(calculator.ShowFormMilling());
    const std::string expected =
        c.window ? "429\r\nThe calculator window " + std::string(c.window) + " is not part of this program"
                 : "5\r\nThe application code " + std::to_string(c.formula) +
                       " opens no milling calculator (below 10, 11 to 13, 21 to 23, 31 to 33).";
    EXPECT_EQ(services.messages().back().prompt.substr(0, expected.size()), expected);
    if (!c.window) {
      EXPECT_EQ(gsArea, "'VN'") << "refused before anything is set";
    }
  }
}

TEST_F(AutomationClassTest, AHostEntryReportsADatabaseThatCannotBeOpened) {
  // Only the language database is written, so it is the calculation data that can't be opened, and
  // gdbData must still be unset at the end.
  writeLanguageDatabase(folder() / "Lang.db", coretest::standardTexts());
  clsQuorix calculator;
  services.answerMessageBox(MsgResult::OK);
  EXPECT_FALSE(calculator.ShowFormTurning());
  // The assertion ends the test when no message came, so that the next line doesn't read past the
  // end of the list.
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt.substr(0, 6), "3024\r\n");
  EXPECT_FALSE(gbFromHost);
  EXPECT_FALSE(gdbData);
}

TEST_F(AutomationClassTest, clsPropertysIsAPlainBag) {
  clsPropertys bag;
  // As for clsQuorix, the order counts. The bag has members that clsQuorix lacks, such as Starts
  // and Wiper, and the shared ones stand in a different order, so the two lists can't be merged.
  const std::vector<std::string> expected = {
      "Internal",     "TPI", "Pitch", "NoOfPoints", "ThreadType", "Product2", "Product1", "n_max",
      "ShankCarbide", "D21", "L3",    "D3",         "nap",        "Starts",   "L",        "zn",
      "Ejector",      "la",  "Wiper", "n",          "vc",         "TLife",    "t",        "lz",
      "re2",          "Dc2", "a",     "vf",         "re",         "fn",       "Ff",       "HB",
      "Dw",           "Dm",  "ae",    "aei",        "ap",         "zc",       "Dc",       "iC",
      "KappaR",       "hm",  "fz",    "Grade",      "hex"};
  EXPECT_EQ(memberNames(bag), expected);
  EXPECT_EQ(bag.progId(), "COMQuorix.clsPropertys");
  // Nothing is left out: each property of the bag only stores its value and has no effect
  // elsewhere.
  expectPlainProperties(bag, {});
}

TEST_F(AutomationClassTest, APropertyBagRoundsADoubleGivenToAWholeNumber) {
  struct Case {
    // Two halves are needed to recognise rounding to even: 2500.5 goes down to 2500 and 2501.5
    // goes up to 2502. Cutting off the fraction would give 2501 for the second, and rounding
    // halves upward would give 2501 for the first.
    double put;
    int32_t stored;
  } cases[] = {{2500.5, 2500}, {2501.5, 2502}, {-0.5, 0}, {2500.4, 2500}};
  clsPropertys bag;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.put);
    bag.let("N_MAX", c.put);
    EXPECT_EQ(bag.get("n_max"), Variant(c.stored));
  }
  try {
    // 3e9 is beyond 2147483647, the largest Long, so the conversion must report Overflow rather
    // than wrap round to another number.
    bag.let("n_max", 3e9);
    FAIL() << "no overflow";
  } catch (const automation::AutomationError& e) {
    EXPECT_EQ(e.number(), automation::err::Overflow);
  }
}

}  // namespace
