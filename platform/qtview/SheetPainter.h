// SPDX-License-Identifier: MIT
// Paints one page of a sheet document's page layout with QPainter.
#pragma once

#include <QFont>
#include <QString>

#include "platform/sheet/SheetLayout.h"
#include "platform/sheet/TextMeasure.h"

class QPaintDevice;
class QPainter;

namespace qtview {

QFont sheetFont(const QString& family, const sheet::CellFont& font);

// Text sizes as they come out on one paint device (screen, printer, PDF, image).
class DeviceTextMeasure : public sheet::TextMeasure {
 public:
  DeviceTextMeasure(QPaintDevice& device, const std::string& fontFamily);
  double textWidth(std::string_view utf8, const sheet::CellFont& font) const override;
  double lineHeight(const sheet::CellFont& font) const override;
  double digitWidth(const sheet::CellFont& font) const override;

 private:
  QPaintDevice& device_;
  QString family_;
  double pointsPerPixel_;
};

// Paints page `index` with its top left corner at the painter's origin. The layout is in points;
// they are converted with the resolution of the painter's device, so fonts keep their point sizes.
void paintSheetPage(QPainter& painter, const sheet::SheetLayout& layout, int index);

}  // namespace qtview
