// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/richtext/RichTextBox.h"

namespace {

using richtext::RichTextBox;

const std::string kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n\\f0\\fs20 ";

std::string rtfOf(std::string_view text) {
  RichTextBox box;
  box.setText(text);
  return box.textRTF();
}

// A break becomes \par and a new \pard, while the last paragraph ends with the closing brace
// alone. An empty text therefore still has one \pard.
TEST(RtfTest, PlainTextIsPinned) {
  EXPECT_EQ(rtfOf("Vc\t245\r\nn\t1200"), kHeader + "\\pard Vc\\tab 245\\par\r\n\\pard n\\tab 1200}");
  EXPECT_EQ(rtfOf(""), kHeader + "\\pard }");
}

TEST(RtfTest, ANewBoxIsOneEmptyParagraph) {
  RichTextBox box;
  // A new box has a paragraph to take the indent before it has any text, and its values are in
  // twips until a scale mode is set, so 100 comes out as \li100.
  box.setSelIndent(100);
  EXPECT_EQ(box.textRTF(), kHeader + "\\pard\\li100 }");
}

TEST(RtfTest, SpecialAndNonAsciiCharactersAreEscaped) {
  struct Case {
    const char* name;
    const char* text;
    const char* body;
  } cases[] = {
      {"backslash", "C:\\reports", "C:\\\\reports"},
      {"braces", "{x}", "\\{x\\}"},
      {"Polish", "żółć", "\\u380?\\u243?\\u322?\\u263?"},
      {"Czech", "Řež", "\\u344?e\\u382?"},
      {"German", "Größe", "Gr\\u246?\\u223?e"},
      {"above 32767 as a negative number", "€！", "\\u8364?\\u-255?"},
      {"beyond the BMP as a surrogate pair", "😀", "\\u-10179?\\u-8704?"},
      {"delete", "\x7f", "\\u127?"},
      {"other control characters",
       "a\x0b"
       "b",
       "a\\'0bb"},
      {"NUL dropped", "", ""},
      {"malformed UTF-8", "a\xff", "a\\u-3?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rtfOf(c.text), kHeader + "\\pard " + c.body + "}");
  }
  // The explicit length carries the NUL into the string; a plain C string, as the table holds,
  // would end in front of it.
  EXPECT_EQ(rtfOf(std::string("a\0b", 3)), kHeader + "\\pard ab}");
}

TEST(RtfTest, EveryKindOfLineBreakEndsAParagraph) {
  EXPECT_EQ(rtfOf("a\r\nb\nc\rd"), kHeader + "\\pard a\\par\r\n\\pard b\\par\r\n\\pard c\\par\r\n\\pard d}");
}

TEST(RtfTest, FormatsAndIndentsArePinned) {
  RichTextBox box;
  box.setText("Title\r\nHeading\r\nLine\tx\r\n");
  box.setSelStart(0);
  box.setSelLength(5);
  box.setSelBold(true);
  box.setSelFontSize(16);
  box.setSelStart(7);
  box.setSelLength(7);
  box.setSelFontSize(12);
  box.setSelUnderline(true);
  box.setScaleMode(richtext::ScaleMode::Millimetres);
  // The text has 24 characters and ends with a break. The selection ends where the empty last
  // paragraph begins and does not touch it, so its \pard has no indents.
  box.setSelStart(0);
  box.setSelLength(box.length());
  box.setSelIndent(10);
  box.setSelRightIndent(15);
  box.setSelLength(0);
  EXPECT_EQ(box.textRTF(), kHeader +
                               "\\pard\\li567\\ri850 \\b\\fs32 Title\\par\r\n"
                               "\\pard\\li567\\ri850 \\b0\\ul\\fs24 Heading\\par\r\n"
                               "\\pard\\li567\\ri850 \\ulnone\\fs20 Line\\tab x\\par\r\n"
                               "\\pard }");
}

TEST(RtfTest, HalfPointSizes) {
  RichTextBox box;
  box.setText("ab");
  box.setSelStart(1);
  box.setSelLength(1);
  // Half points are the finest step \fs can express: 10.5 points become 21.
  box.setSelFontSize(10.5);
  EXPECT_EQ(box.textRTF(), kHeader + "\\pard a\\fs21 b}");
}

}  // namespace
