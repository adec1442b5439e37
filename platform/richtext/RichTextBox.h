// SPDX-License-Identifier: MIT
// The rich-text box a report is assembled in: plain text, a selection, character and paragraph
// formats of the selection, and the whole content as RTF.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace richtext {

// Size in points.
struct CharFormat {
  double size = 10;
  bool bold = false;
  bool underline = false;
  friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

// Indents in twips (1440 to the inch).
struct ParagraphFormat {
  int32_t leftIndent = 0;
  int32_t rightIndent = 0;
  friend bool operator==(const ParagraphFormat&, const ParagraphFormat&) = default;
};

// The unit of the indents, the scale mode of the window that holds the box.
enum class ScaleMode { Twips, Points, Inches, Millimetres, Centimetres };

// Positions and lengths count characters (Unicode code points) of Text, a line break CR LF counting
// two; `characterCount` gives the same count for any piece, so callers can record runs while they
// append. Any of CR LF, CR or LF ends a paragraph.
class RichTextBox {
 public:
  static constexpr double MaxFontSize = 1638;

  // Text as UTF-8; malformed bytes read back as U+FFFD.
  std::string text() const;
  // Replaces the whole text; every format returns to the default and the selection to (0, 0).
  void setText(std::string_view utf8);
  // Adds a piece at the end in the default format; the text already there keeps its formats.
  void append(std::string_view utf8);
  long length() const { return static_cast<long>(chars_.size()); }
  static long characterCount(std::string_view utf8);

  // Setting SelStart puts the selection length back to 0. Values beyond the text are cut to it;
  // negative values raise error 380.
  long selStart() const { return selStart_; }
  void setSelStart(long start);
  long selLength() const { return selLength_; }
  void setSelLength(long length);

  // Character formats of the selected characters; an empty selection changes nothing. The
  // getters give nullopt when the selection mixes values, and the format before the caret when
  // nothing is selected. A size outside (0, 1638] raises error 380.
  void setSelBold(bool bold);
  void setSelUnderline(bool underline);
  void setSelFontSize(double points);
  std::optional<bool> selBold() const;
  std::optional<bool> selUnderline() const;
  std::optional<double> selFontSize() const;

  // Paragraph indents, in the box's scale mode, of every paragraph the selection touches (the
  // caret's paragraph when nothing is selected); stored to the nearest twip. A negative indent
  // raises error 380.
  void setScaleMode(ScaleMode mode) { scaleMode_ = mode; }
  ScaleMode scaleMode() const { return scaleMode_; }
  void setSelIndent(double indent);
  void setSelRightIndent(double indent);
  std::optional<double> selIndent() const;
  std::optional<double> selRightIndent() const;

  // The whole content in rich-text format: 7-bit text with backslash and braces escaped, tabs as
  // \tab, paragraphs as \par and every character beyond ASCII as a \uN? escape.
  std::string textRTF() const;

  const std::u32string& characters() const { return chars_; }
  const std::vector<CharFormat>& charFormats() const { return formats_; }
  const std::vector<ParagraphFormat>& paragraphFormats() const { return paragraphs_; }
  // The paragraph a character position belongs to.
  std::size_t paragraphAt(long position) const;

 private:
  template <typename Change>
  void changeSelection(Change change);
  template <typename Get>
  auto commonFormat(Get get) const -> std::optional<decltype(get(CharFormat{}))>;
  template <typename Change>
  void changeParagraphs(Change change);
  template <typename Get>
  std::optional<double> commonParagraphValue(Get get) const;
  std::size_t paragraphCount() const;
  int32_t toTwips(double value) const;
  double fromTwips(int32_t twips) const;

  std::u32string chars_;
  std::vector<CharFormat> formats_;                             // one per character
  std::vector<ParagraphFormat> paragraphs_{ParagraphFormat{}};  // one per paragraph, never none
  long selStart_ = 0;
  long selLength_ = 0;
  ScaleMode scaleMode_ = ScaleMode::Twips;
};

}  // namespace richtext
