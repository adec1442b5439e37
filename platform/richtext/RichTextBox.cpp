// SPDX-License-Identifier: MIT
// The rich-text box a report is assembled in.
#include "platform/richtext/RichTextBox.h"

#include <algorithm>
#include <cmath>

#include "platform/automation/AutomationError.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/text/Utf8.h"

namespace richtext {

namespace {

// Keeps the text as code points beside two parallel arrays, one format per character and one
// indent pair per paragraph. setText and append resize both arrays along with the text, so the
// selection setters and getters can index them straight from the selection. Paragraph numbers are
// not stored: paragraphAt counts the breaks before a position each time. A caller sets the
// selection start before its length, because a new start clears the length, and then reads or
// changes formats. textRTF passes the text and both arrays to the writer.
[[noreturn]] void invalidValue(const char* what) {
  automation::raise(automation::err::InvalidPropertyValue, "RichTextBox",
                    std::string("Invalid ") + what + ".");
}

// A break ends at its LF, or at a CR that no LF follows.
bool endsParagraph(const std::u32string& chars, std::size_t i) {
  // In CR LF only the LF counts, so a position between the two still lies in the paragraph that
  // the pair ends.
  return chars[i] == U'\n' || (chars[i] == U'\r' && (i + 1 >= chars.size() || chars[i + 1] != U'\n'));
}

double twipsPerUnit(ScaleMode mode) {
  switch (mode) {
    case ScaleMode::Points:
      return 20;
    case ScaleMode::Inches:
      return 1440;
    case ScaleMode::Millimetres:
      return 1440 / 25.4;
    case ScaleMode::Centimetres:
      return 1440 / 2.54;
    case ScaleMode::Twips:
      break;
  }
  return 1;
}

}  // namespace

std::string RichTextBox::text() const {
  return text::encodeUtf8(chars_);
}

void RichTextBox::setText(std::string_view utf8) {
  chars_ = text::decodeUtf8(utf8);
  formats_.assign(chars_.size(), CharFormat{});
  paragraphs_.assign(paragraphCount(), ParagraphFormat{});
  selStart_ = 0;
  selLength_ = 0;
}

void RichTextBox::append(std::string_view utf8) {
  const std::u32string piece = text::decodeUtf8(utf8);
  chars_ += piece;
  formats_.resize(chars_.size(), CharFormat{});
  // A break split between two pieces stays one break: "a\r" has two paragraphs, and appending
  // "\nb" leaves two, since the CR no longer counts once an LF follows it.
  paragraphs_.resize(paragraphCount(), ParagraphFormat{});
}

long RichTextBox::characterCount(std::string_view utf8) {
  return static_cast<long>(text::decodeUtf8(utf8).size());
}

std::size_t RichTextBox::paragraphCount() const {
  return paragraphAt(length()) + 1;
}

// Scans from the start of the text, so the cost grows with the position. A position outside the
// text is cut to its nearer end, and a break character belongs to the paragraph it ends.
std::size_t RichTextBox::paragraphAt(long position) const {
  const auto end = std::min(static_cast<std::size_t>(std::max(position, 0L)), chars_.size());
  std::size_t breaks = 0;
  for (std::size_t i = 0; i < end; ++i)
    if (endsParagraph(chars_, i)) ++breaks;
  return breaks;
}

void RichTextBox::setSelStart(long start) {
  if (start < 0) invalidValue("selection start");
  selStart_ = std::min(start, length());
  selLength_ = 0;
}

void RichTextBox::setSelLength(long length) {
  if (length < 0) invalidValue("selection length");
  // Start plus length never passes the end of the text, which lets changeSelection index formats_
  // without a check.
  selLength_ = std::min(length, this->length() - selStart_);
}

template <typename Change>
void RichTextBox::changeSelection(Change change) {
  for (long i = selStart_; i < selStart_ + selLength_; ++i) change(formats_[i]);
}

template <typename Get>
auto RichTextBox::commonFormat(Get get) const -> std::optional<decltype(get(CharFormat{}))> {
  if (selLength_ == 0) {
    if (chars_.empty()) return get(CharFormat{});
    // With the caret at the very start there is no character before it, so the first character's
    // format is given.
    return get(formats_[selStart_ > 0 ? selStart_ - 1 : 0]);
  }
  const auto first = get(formats_[selStart_]);
  for (long i = selStart_ + 1; i < selStart_ + selLength_; ++i)
    if (get(formats_[i]) != first) return std::nullopt;
  return first;
}

void RichTextBox::setSelBold(bool bold) {
  changeSelection([bold](CharFormat& f) { f.bold = bold; });
}

void RichTextBox::setSelUnderline(bool underline) {
  changeSelection([underline](CharFormat& f) { f.underline = underline; });
}

void RichTextBox::setSelFontSize(double points) {
  // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
  if (!(points > 0 && points <= MaxFontSize)) invalidValue("font size");
  changeSelection([points](CharFormat& f) { f.size = points; });
}

std::optional<bool> RichTextBox::selBold() const {
  return commonFormat([](const CharFormat& f) { return f.bold; });
}

std::optional<bool> RichTextBox::selUnderline() const {
  return commonFormat([](const CharFormat& f) { return f.underline; });
}

std::optional<double> RichTextBox::selFontSize() const {
  return commonFormat([](const CharFormat& f) { return f.size; });
}

int32_t RichTextBox::toTwips(double value) const {
  // 1 cm is 566.93 twips and is stored as 567, so an indent can read back slightly different from
  // the value set.
  const double twips = std::round(value * twipsPerUnit(scaleMode_));
  if (!(twips >= 0 && twips <= 31680)) invalidValue("indent");  // 22 inches, the widest page RTF knows
  return static_cast<int32_t>(twips);
}

double RichTextBox::fromTwips(int32_t twips) const {
  return twips / twipsPerUnit(scaleMode_);
}

template <typename Change>
void RichTextBox::changeParagraphs(Change change) {
  const std::size_t first = paragraphAt(selStart_);
  // The selection's end is exclusive. With "a\nb" and a selection of (0, 2) the last selected
  // character is the LF, still in paragraph 0; without the -1 paragraph 1 would change as well.
  const std::size_t last = selLength_ > 0 ? paragraphAt(selStart_ + selLength_ - 1) : first;
  for (std::size_t p = first; p <= last; ++p) change(paragraphs_[p]);
}

template <typename Get>
std::optional<double> RichTextBox::commonParagraphValue(Get get) const {
  const std::size_t first = paragraphAt(selStart_);
  const std::size_t last = selLength_ > 0 ? paragraphAt(selStart_ + selLength_ - 1) : first;
  for (std::size_t p = first + 1; p <= last; ++p)
    if (get(paragraphs_[p]) != get(paragraphs_[first])) return std::nullopt;
  return fromTwips(get(paragraphs_[first]));
}

void RichTextBox::setSelIndent(double indent) {
  // Converted before the loop, so a rejected value leaves every paragraph as it was.
  const int32_t twips = toTwips(indent);
  changeParagraphs([twips](ParagraphFormat& p) { p.leftIndent = twips; });
}

void RichTextBox::setSelRightIndent(double indent) {
  const int32_t twips = toTwips(indent);
  changeParagraphs([twips](ParagraphFormat& p) { p.rightIndent = twips; });
}

std::optional<double> RichTextBox::selIndent() const {
  return commonParagraphValue([](const ParagraphFormat& p) { return p.leftIndent; });
}

std::optional<double> RichTextBox::selRightIndent() const {
  return commonParagraphValue([](const ParagraphFormat& p) { return p.rightIndent; });
}

std::string RichTextBox::textRTF() const {
  return writeRtf(chars_, formats_, paragraphs_);
}

}  // namespace richtext
