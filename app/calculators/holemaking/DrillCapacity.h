// SPDX-License-Identifier: MIT
// What the drill capacity tables of the material database recommend for a drill type, a material group
// and a grade: the feed range at a diameter, the diameter range, and the insert geometries of the
// indexable insert drill. The capacity table first; the indexed-drill tables for the groups it does not
// cover (the indexable insert drill's per insert geometry). Every value is bound.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dao/Database.h"

namespace drillcapacity {

// What names the rows: the area code of the grade row (bare, "QXE"), the group's key and code, the
// chosen grade and, for the indexable insert drill, its insert geometry.
struct Lookup {
  std::string area;
  int32_t groupId = 0;
  std::string groupCode;
  std::string grade;
  std::optional<std::string> geometry;  // the indexable insert drill's only
};

struct FeedRange {
  double lo = 0;  // mm/rev
  double hi = 0;
};

// The feed range of the first row whose diameter range holds `dcMm` (both ends included, 0.0000001 mm
// margin), of the product families of the grade ("6815": 7361 and 7362, "R57K": 7388, any other: the
// families but 7361 and 7362); nullopt when neither table has a row.
std::optional<FeedRange> FeedRangeAt(const dao::Database& db, const Lookup& lookup, double dcMm);

// The smallest and largest diameter (mm); a bound no row gives is nullopt.
struct DiameterBounds {
  std::optional<double> min;
  std::optional<double> max;
};
DiameterBounds DiameterRangeOf(const dao::Database& db, const Lookup& lookup);

// The insert geometries of a grade of the indexable insert drill, in the order the table gives them.
std::vector<std::string> GeometriesOf(const dao::Database& db, const std::string& grade);

// Whether the indexed-drill table of the indexable insert drill has rows of the group code.
bool HasGeometryRows(const dao::Database& db, const std::string& groupCode);

}  // namespace drillcapacity
