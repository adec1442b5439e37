// SPDX-License-Identifier: MIT
// The text of a rich-text report while it is built: pieces appended to the report box, and runs of
// characters recorded on the way and formatted when the text is complete.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/richtext/RichTextBox.h"

// How the runs of one list are formatted, and how many the list holds. A size of 0 keeps the size.
struct RunStyle {
  bool bold = false;
  double size = 0;
  bool underline = false;
  std::size_t capacity = 1;
};

class ReportText {
 public:
  // The run lists of the reports of the turning family, in the order they are formatted.
  enum StandardRun : std::size_t { Title, Heading, Emphasis, SubHeading };
  static std::vector<RunStyle> StandardRuns();

  ReportText(richtext::RichTextBox& box, std::vector<RunStyle> runLists);

  // The text so far followed by the piece.
  void append(std::string_view piece);
  // The same, the piece being one run of the list. A list beyond its capacity raises 9.
  void append(std::size_t runList, std::string_view piece);
  // The text and one line break.
  void line(std::string_view text = {});
  // A heading in a line of its own after an empty line; the heading is a run of the list, its line
  // break is not.
  void headingLine(std::size_t runList, std::string_view heading);
  // "caption, tabs, value": the row of a label and the value it stands beside, on the box's tab stops.
  static std::string row(const std::string& caption, int tabs, const std::string& value);

  // Selects each run in turn and gives it its list's format; the selection is left on the last run.
  void applyRuns();

 private:
  struct Run {
    long start;
    long length;
  };
  richtext::RichTextBox& box_;
  std::vector<RunStyle> styles_;
  std::vector<std::vector<Run>> runs_;
};
