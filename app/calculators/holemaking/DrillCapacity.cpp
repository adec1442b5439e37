// SPDX-License-Identifier: MIT
#include "app/calculators/holemaking/DrillCapacity.h"

#include <initializer_list>

#include "platform/dao/QueryDef.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/Conversions.h"

namespace drillcapacity {

namespace {

using automation::Variant;

// Answers feed, diameter and geometry questions with fixed SQL texts whose values are bound
// through Rows. FeedRangeAt and DiameterRangeOf ask the capacity table first and turn to an
// indexed-drill table only when it gives nothing; a geometry in the Lookup decides which of the
// two. The capacity table is searched by the group's numeric key, the indexed ones by its code, so
// a Lookup needs both. Results are read by position, so paired queries must keep their columns in
// the same order.
constexpr const char* CapacityFeed =
    "SELECT rwkl_tblInsert_Capacity_DrillBrazed.SZIN, rwkl_tblInsert_Capacity_DrillBrazed.SZAX "
    "FROM (rwkl_tblInsert_Capacity_DrillBrazed INNER JOIN rwkl_tblProdfam_MorvexArea ON "
    "rwkl_tblInsert_Capacity_DrillBrazed.Prodfam_ID = rwkl_tblProdfam_MorvexArea.Prodfam_ID) INNER JOIN "
    "rwkl_tblVeltrane_Area ON rwkl_tblProdfam_MorvexArea.VeltraneArea_ID = "
    "rwkl_tblVeltrane_Area.VeltraneArea_ID "
    "WHERE (((rwkl_tblInsert_Capacity_DrillBrazed.DMIN)<=?) "
    "AND ((rwkl_tblInsert_Capacity_DrillBrazed.DMAX)>=?) "
    "AND ((rwkl_tblInsert_Capacity_DrillBrazed.QRG_ID)=?) "
    "AND ((rwkl_tblVeltrane_Area.Area)=?) ";
constexpr const char* IndexedFeed =
    "Select fn_min, fn_max From fn_DrillIndexed Where Dc_min <= ? And Dc_max >= ? And QRG_Name = ? "
    "And Area = ?";
constexpr const char* IndexedFeedByGeometry =
    "Select fn_min, fn_max From fn_DrillIndexedQuenby Where Dc_min <= ? And Dc_max >= ? And QRG_Name = ? "
    "And Area = ? And Geom = ?";
constexpr const char* CapacityRange =
    "SELECT Min(rwkl_tblInsert_Capacity_DrillBrazed.DMIN), Max(rwkl_tblInsert_Capacity_DrillBrazed.DMAX) "
    "FROM rwkl_tblInsert_Capacity_DrillBrazed INNER JOIN (rwkl_tblProdfam_MorvexArea INNER JOIN "
    "rwkl_tblVeltrane_Area ON rwkl_tblProdfam_MorvexArea.VeltraneArea_ID = "
    "rwkl_tblVeltrane_Area.VeltraneArea_ID) ON rwkl_tblInsert_Capacity_DrillBrazed.Prodfam_ID = "
    "rwkl_tblProdfam_MorvexArea.Prodfam_ID "
    "WHERE (((rwkl_tblInsert_Capacity_DrillBrazed.QRG_ID)=?) AND ((rwkl_tblVeltrane_Area.Area)=?))";
constexpr const char* IndexedRange =
    "Select Min(Dc_min), Max(Dc_max) From fn_DrillIndexed Where QRG_Name = ? And Area = ?";
constexpr const char* IndexedRangeByGeometry =
    "Select Min(Dc_min), Max(Dc_max) From fn_DrillIndexedQuenby Where QRG_Name = ? And Area = ? And Geom = ?";
constexpr const char* Geometries = "Select DISTINCT Geom From GeometryGradeQuenby Where Grade_ID = ?";
constexpr const char* GeometryRows = "Select QRG_Name From fn_DrillIndexedQuenby Where QRG_Name = ?";

// The tips of grade 6815 belong to product families 7361 and 7362, those of R57K to 7388.
const char* FamilyFilter(const std::string& grade) {
  // CapacityFeed leaves its outer WHERE parenthesis open, and the last parenthesis of each text
  // here closes it, so neither half runs alone. The families are literals, which keeps the number
  // of bound values at four.
  if (grade == "6815") return "AND ((rwkl_tblInsert_Capacity_DrillBrazed.Prodfam_ID) IN (7361,7362)))";
  if (grade == "R57K") return "AND ((rwkl_tblInsert_Capacity_DrillBrazed.Prodfam_ID) IN (7388)))";
  return "AND ((rwkl_tblInsert_Capacity_DrillBrazed.Prodfam_ID) NOT IN (7361,7362)))";
}

// The rows of `sql` with the values bound in order; the snapshot outlives the query definition.
dao::Recordset Rows(const dao::Database& db, const std::string& sql, std::initializer_list<Variant> values) {
  dao::QueryDef query = db.createQueryDef(sql);
  int index = 0;
  // Values are bound by position from 0, so each caller lists them in the order of the question
  // marks in its SQL.
  for (const Variant& value : values) query.setParameter(index++, value);
  dao::Recordset rows = query.openRecordset();
  query.close();
  return rows;
}

// A diameter bound as the window writes it into the query: its general text (15 significant digits)
// read back, so that "12.5 + 0.0000001" is 12.5000001 exactly as written.
double Bound(double value) {
  return runtime::textToDouble(runtime::numberToText(value, '.'), {'.', ','});
}

}  // namespace

std::optional<FeedRange> FeedRangeAt(const dao::Database& db, const Lookup& lookup, double dcMm) {
  // The larger number goes against the row's minimum and the smaller against its maximum. For 12.5
  // these are 12.5000001 and 12.4999999, so a row of 10 to 12.5 matches and so does one of 12.5 to
  // 16; the first row returned is used.
  const Variant atLeast = Bound(dcMm + 0.0000001), atMost = Bound(dcMm - 0.0000001);
  dao::Recordset rows = Rows(db, std::string(CapacityFeed) + FamilyFilter(lookup.grade),
                             {atLeast, atMost, lookup.groupId, lookup.area});
  if (rows.eof()) {
    rows = lookup.geometry ? Rows(db, IndexedFeedByGeometry,
                                  {atLeast, atMost, lookup.groupCode, lookup.area, *lookup.geometry})
                           : Rows(db, IndexedFeed, {atLeast, atMost, lookup.groupCode, lookup.area});
    if (rows.eof()) return std::nullopt;
  }
  return FeedRange{rows.fields(0).toDouble(), rows.fields(1).toDouble()};
}

DiameterBounds DiameterRangeOf(const dao::Database& db, const Lookup& lookup) {
  dao::Recordset rows = Rows(db, CapacityRange, {lookup.groupId, lookup.area});
  // Min and Max without GROUP BY return one row even when nothing matches, with Null in it. The
  // test for an empty result is therefore isNull, where FeedRangeAt uses eof.
  if (rows.fields(0).isNull()) {
    rows = lookup.geometry
               ? Rows(db, IndexedRangeByGeometry, {lookup.groupCode, lookup.area, *lookup.geometry})
               : Rows(db, IndexedRange, {lookup.groupCode, lookup.area});
  }
  DiameterBounds bounds;
  // Each bound is tested by itself and stays nullopt when its field is Null, so callers must check
  // both.
  if (!rows.fields(0).isNull()) bounds.min = rows.fields(0).toDouble();
  if (!rows.fields(1).isNull()) bounds.max = rows.fields(1).toDouble();
  return bounds;
}

std::vector<std::string> GeometriesOf(const dao::Database& db, const std::string& grade) {
  std::vector<std::string> geometries;
  // The query is DISTINCT, so a geometry comes once; a grade without rows gives an empty vector.
  for (dao::Recordset rows = Rows(db, Geometries, {grade}); !rows.eof(); rows.moveNext())
    geometries.push_back(rows.fields("Geom").toString());
  return geometries;
}

bool HasGeometryRows(const dao::Database& db, const std::string& groupCode) {
  // Only the presence of a first row counts; area and geometry play no part, so true does not
  // promise that FeedRangeAt finds a feed.
  return !Rows(db, GeometryRows, {groupCode}).eof();
}

}  // namespace drillcapacity
