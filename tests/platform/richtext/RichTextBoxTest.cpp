// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>

#include "platform/automation/AutomationError.h"
#include "platform/richtext/RichTextBox.h"

namespace {

using richtext::RichTextBox;

TEST(RichTextBoxTest, PositionsCountCharactersAndLineBreaksCountTwo) {
  // Counts to 33: two breaks make 4, seven tabs 11, the ten characters of the date 21, and six
  // more breaks 33.
  std::string head = "\r\n\r\n" + std::string(7, '\t') + "2024-05-17";
  for (int i = 0; i < 6; ++i) head += "\r\n";
  RichTextBox box;
  box.append(head);
  EXPECT_EQ(box.length(), 33);  // where a report's title starts
  // Four characters in seven UTF-8 bytes, so a count of bytes would give 40 instead of 37.
  box.append("ŻÓŁW");
  EXPECT_EQ(box.length(), 37);
  EXPECT_EQ(RichTextBox::characterCount("Größe\r\n"), 7);
  EXPECT_EQ(box.text(), head + "ŻÓŁW");
}

TEST(RichTextBoxTest, SelectionFollowsTheTextBoxRules) {
  RichTextBox box;
  box.setText("abcdef");
  box.setSelStart(2);
  box.setSelLength(3);
  EXPECT_EQ(box.selLength(), 3);
  box.setSelStart(1);  // a new start drops the length
  EXPECT_EQ(box.selLength(), 0);
  // From position 1 of six characters, 5 remain, so a length of 100 is cut to 5 without an error.
  // A start beyond the end is likewise moved to the end, 6.
  box.setSelLength(100);
  EXPECT_EQ(box.selLength(), 5);
  box.setSelStart(100);
  EXPECT_EQ(box.selStart(), 6);
  // New text also resets the selection, which could otherwise point beyond the single character
  // left.
  box.setText("x");
  EXPECT_EQ(box.selStart(), 0);
  EXPECT_EQ(box.selLength(), 0);
}

TEST(RichTextBoxTest, InvalidValuesRaise380) {
  struct Case {
    const char* name;
    std::function<void(RichTextBox&)> action;
  } cases[] = {
      {"negative start", [](RichTextBox& b) { b.setSelStart(-1); }},
      {"negative length", [](RichTextBox& b) { b.setSelLength(-1); }},
      {"font size 0", [](RichTextBox& b) { b.setSelFontSize(0); }},
      {"font size beyond 1638", [](RichTextBox& b) { b.setSelFontSize(2000); }},
      {"negative indent", [](RichTextBox& b) { b.setSelIndent(-1); }},
  };
  // A box of its own for each case keeps one case's selection and formats out of the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RichTextBox box;
    box.setText("text");
    try {
      c.action(box);
      ADD_FAILURE() << "no error raised";
    } catch (const automation::AutomationError& e) {
      EXPECT_EQ(e.number(), automation::err::InvalidPropertyValue);
    }
  }
}

TEST(RichTextBoxTest, CharacterFormatsApplyToTheSelection) {
  RichTextBox box;
  box.setText("Title body");
  box.setSelStart(0);
  box.setSelLength(5);
  box.setSelBold(true);
  box.setSelFontSize(16);
  EXPECT_EQ(box.selBold(), true);
  EXPECT_EQ(box.selFontSize(), 16);

  // The start is still 0, so the selection holds five formatted characters and two plain ones. A
  // property that differs within it reads as nullopt, while underline is the same throughout and
  // reads as false.
  box.setSelLength(7);  // "Title b": mixed
  EXPECT_EQ(box.selBold(), std::nullopt);
  EXPECT_EQ(box.selFontSize(), std::nullopt);
  EXPECT_EQ(box.selUnderline(), false);

  // The character before the caret is the one at position 2, inside the bold "Title".
  box.setSelStart(3);  // nothing selected: the format before the caret, and setters change nothing
  box.setSelUnderline(true);
  EXPECT_EQ(box.selBold(), true);
  EXPECT_EQ(box.selUnderline(), false);
}

TEST(RichTextBoxTest, AppendKeepsFormatsAndReplacingClearsThem) {
  RichTextBox box;
  box.setText("Head");
  box.setSelStart(0);
  box.setSelLength(4);
  box.setSelBold(true);
  box.append("\r\nmore");
  // "Head" takes positions 0 to 3 and the break 4 and 5, so 6 is the "m" of the appended text,
  // which does not take over the bold.
  EXPECT_TRUE(box.charFormats()[3].bold);
  EXPECT_FALSE(box.charFormats()[6].bold);
  EXPECT_EQ(box.paragraphFormats().size(), 2u);

  // Even the identical text counts as a replacement and loses its formats.
  box.setText(box.text());
  EXPECT_FALSE(box.charFormats()[0].bold);
}

TEST(RichTextBoxTest, IndentsReachEveryParagraphTheSelectionTouches) {
  RichTextBox box;
  // The three kinds of break give four paragraphs, starting at positions 0, 5, 9 and 15. The
  // selection from 6 with length 4 covers 6 to 9 and so just reaches the third.
  box.setText("one\r\ntwo\rthree\nfour");
  ASSERT_EQ(box.paragraphFormats().size(), 4u);
  box.setScaleMode(richtext::ScaleMode::Millimetres);
  box.setSelStart(6);  // inside "two" up to inside "three"
  box.setSelLength(4);
  box.setSelIndent(10);
  box.setSelRightIndent(15);
  const auto& p = box.paragraphFormats();
  EXPECT_EQ(p[0].leftIndent, 0);
  EXPECT_EQ(p[1].leftIndent, 567);  // 10 mm to the nearest twip
  EXPECT_EQ(p[2].leftIndent, 567);
  EXPECT_EQ(p[2].rightIndent, 850);
  EXPECT_EQ(p[3].leftIndent, 0);
  // Indents are kept in whole twips, so 567 reads back as about 10.001 mm and not as exactly 10.
  EXPECT_NEAR(*box.selIndent(), 10, 0.01);

  box.setSelStart(box.length());  // the caret's paragraph when nothing is selected
  box.setScaleMode(richtext::ScaleMode::Points);
  box.setSelIndent(12);
  // A point is 20 twips, so 12 points make 240.
  EXPECT_EQ(box.paragraphFormats()[3].leftIndent, 240);

  box.setSelStart(0);
  box.setSelLength(box.length());
  // The paragraphs now have left indents of 0, 567, 567 and 240 twips, so there is no common value
  // to return.
  EXPECT_EQ(box.selIndent(), std::nullopt);
}

TEST(RichTextBoxTest, BreakSplitAcrossAppendsIsOneBreak) {
  RichTextBox box;
  box.append("a\r");
  box.append("\nb");
  EXPECT_EQ(box.paragraphFormats().size(), 2u);
  // "a" is at 0, the break at 1 and 2, and "b" at 3. The line feed at 2 still belongs to the first
  // paragraph, although it came with the second append.
  EXPECT_EQ(box.paragraphAt(3), 1u);
  EXPECT_EQ(box.paragraphAt(2), 0u);
}

}  // namespace
