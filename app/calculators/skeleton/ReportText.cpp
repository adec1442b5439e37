// SPDX-License-Identifier: MIT
// The text of a rich-text report while it is built: pieces appended to the report box, and runs of
// characters recorded on the way and formatted when the text is complete.
#include "app/calculators/skeleton/ReportText.h"

#include <string>

#include "app/core/SharedHelpers.h"
#include "platform/automation/AutomationError.h"

std::vector<RunStyle> ReportText::StandardRuns() {
  return {
      {.bold = true, .size = 16, .capacity = 1},   // title
      {.bold = true, .size = 12, .capacity = 10},  // section headings
      {.size = 12, .capacity = 10},                // emphasised lines
      {.underline = true, .capacity = 20},         // sub-headings
  };
}

ReportText::ReportText(richtext::RichTextBox& box, std::vector<RunStyle> runLists)
    : box_(box), styles_(std::move(runLists)), runs_(styles_.size()) {}

void ReportText::append(std::string_view piece) {
  box_.append(piece);
}

void ReportText::append(std::size_t runList, std::string_view piece) {
  if (runList >= runs_.size() || runs_[runList].size() >= styles_[runList].capacity)
    automation::raise(automation::err::SubscriptOutOfRange, "ReportText", "Subscript out of range");
  runs_[runList].push_back({box_.length(), richtext::RichTextBox::characterCount(piece)});
  append(piece);
}

void ReportText::line(std::string_view text) {
  append(text);
  append(modQuorix::NewLines(1));
}

void ReportText::headingLine(std::size_t runList, std::string_view heading) {
  line();
  append(runList, heading);
  line();
}

std::string ReportText::row(const std::string& caption, int tabs, const std::string& value) {
  return caption + modQuorix::TabString(tabs) + value;
}

void ReportText::applyRuns() {
  for (std::size_t list = 0; list < runs_.size(); ++list) {
    const RunStyle& style = styles_[list];
    for (const Run& run : runs_[list]) {
      box_.setSelStart(run.start);
      box_.setSelLength(run.length);
      if (style.bold) box_.setSelBold(true);
      if (style.size > 0) box_.setSelFontSize(style.size);
      if (style.underline) box_.setSelUnderline(true);
    }
  }
}
