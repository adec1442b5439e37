// SPDX-License-Identifier: MIT
// The list queries of the calculator's windows, written as the windows run them against the material
// database: every outside value (host grade, list texts, keys, language, thread type, pitch,
// diameters) is bound at a "?" in the order written; "{areas}" stands for the window's area list as
// the program holds it ("'VN', 'VH'", "'QV'"), which the program itself makes.
#pragma once

#include <string>
#include <string_view>

namespace window_queries {

// The material, group and grade lists of one calculator window.
struct ListQueries {
  // The initializers below fill this struct by position, and since all fields have one type the
  // compiler does not notice two swapped queries. A field added at the end and not filled would be
  // null. nameOf puts this text into the test traces.
  const char* window;
  const char* standards;      // no parameter
  const char* standardsHost;  // ? host grade
  const char* groups;         // no parameter
  const char* groupsHost;     // ? host grade
  const char* materials;      // ? standard
  // The standard comes first because values are bound by position: swapped, the query would still
  // run, with the grade compared to Mtrlstnd.
  const char* materialsHost;  // ? standard, ? host grade
  const char* grades;         // ? group key (QRG_ID)
  // The host grade is not bound here. The list holds grades of the group, and the caller looks for
  // the host grade in it, as EveryGradeOfAnAreaServesAHost does.
  const char* gradesHost;     // ? group key
};

inline constexpr const char* kAllStandards =
    "Select Distinct Mtrlstnd From rwkl_tblMaterial Order by Mtrlstnd";

// The join drops standards whose groups have no speed row in the areas. It also multiplies rows,
// which DISTINCT folds again: 3 materials in groups with 4 matching speed rows each give 12 rows
// for the standard, and one comes out.
inline constexpr const char* kStandardsOfAreas =
    "SELECT DISTINCT rwkl_tblMaterial.Mtrlstnd FROM rwkl_tblMaterial INNER JOIN rwkl_tblCutting_Speed ON "
    "rwkl_tblMaterial.QRG_ID = rwkl_tblCutting_Speed.QRG_ID WHERE rwkl_tblCutting_Speed.Area In ({areas}) "
    "ORDER BY rwkl_tblMaterial.Mtrlstnd";

// Area and grade are tested on the same speed row, so a grade that has data for the group only in
// another area does not bring the standard in.
inline constexpr const char* kStandardsOfAreasAndGrade =
    "SELECT DISTINCT rwkl_tblMaterial.Mtrlstnd FROM rwkl_tblMaterial INNER JOIN rwkl_tblCutting_Speed ON "
    "rwkl_tblMaterial.QRG_ID = rwkl_tblCutting_Speed.QRG_ID WHERE rwkl_tblCutting_Speed.Area In ({areas}) "
    "AND rwkl_tblCutting_Speed.Grade_ID = ? ORDER BY rwkl_tblMaterial.Mtrlstnd";

// Adds the join to rwkl_tblMaterial_Data that the material lists also make, so a standard is not
// offered on the strength of a group without a row there. It has no {qxeGroups} marker, so the
// holemaking exclusion acts on groups and materials and not on this list.
inline constexpr const char* kStandardsOfAreasAndGradeWithData =
    "SELECT DISTINCT rwkl_tblMaterial.Mtrlstnd FROM (rwkl_tblMaterial INNER JOIN rwkl_tblMaterial_Data ON "
    "rwkl_tblMaterial.QRG_ID = rwkl_tblMaterial_Data.QRG_ID) INNER JOIN rwkl_tblCutting_Speed ON "
    "rwkl_tblMaterial.QRG_ID = rwkl_tblCutting_Speed.QRG_ID WHERE rwkl_tblCutting_Speed.Area In ({areas}) "
    "AND rwkl_tblCutting_Speed.Grade_ID = ? ORDER BY rwkl_tblMaterial.Mtrlstnd";

// A macro and not a constant, because only string literals join when written side by side. The
// trailing space is needed, since the next piece starts with WHERE. A material comes once for each
// matching speed row of its group, and the DISTINCTROW of the column macros is there to fold
// these.
#define MATERIALS_FROM                                                                           \
  "FROM (rwkl_tblMaterial INNER JOIN rwkl_tblMaterial_Data ON rwkl_tblMaterial.QRG_ID = "        \
  "rwkl_tblMaterial_Data.QRG_ID) INNER JOIN rwkl_tblCutting_Speed ON rwkl_tblMaterial.QRG_ID = " \
  "rwkl_tblCutting_Speed.QRG_ID "
// Starts the statement and relies on MATERIALS_FROM after it for both tables named here.
// DISTINCTROW is an Access SQL word that forAreas passes on unchanged, so the database layer has
// to understand it.
#define MATERIALS_TURNING_COLUMNS                                                                     \
  "SELECT DISTINCTROW rwkl_tblMaterial.QRG_ID, rwkl_tblMaterial.Material_Name, rwkl_tblMaterial.HB, " \
  "rwkl_tblMaterial_Data.QRG_Name, rwkl_tblMaterial_Data.Kc, rwkl_tblMaterial_Data.avc, "             \
  "rwkl_tblMaterial_Data.bvc, rwkl_tblMaterial_Data.Alfas, rwkl_tblMaterial_Data.Unit, "              \
  "rwkl_tblMaterial_Data.Properties "
// Milling and holemaking take Kcm in place of avc and bvc, so code written for the turning list
// that reads avc finds no such column here.
#define MATERIALS_KCM_COLUMNS                                                                         \
  "SELECT DISTINCTROW rwkl_tblMaterial.QRG_ID, rwkl_tblMaterial.Material_Name, rwkl_tblMaterial.HB, " \
  "rwkl_tblMaterial_Data.QRG_Name, rwkl_tblMaterial_Data.Kc, rwkl_tblMaterial_Data.Kcm, "             \
  "rwkl_tblMaterial_Data.Alfas "
#define MATERIALS_BORING_COLUMNS                                                                      \
  "SELECT DISTINCTROW rwkl_tblMaterial.QRG_ID, rwkl_tblMaterial.Material_Name, rwkl_tblMaterial.HB, " \
  "rwkl_tblMaterial_Data.QRG_Name, rwkl_tblMaterial_Data.Kc, rwkl_tblMaterial_Data.avc, "             \
  "rwkl_tblMaterial_Data.bvc, rwkl_tblMaterial_Data.Alfas "
// Yields one row per group and speed row, so a group with 5 grades in the area is met 5 times
// before DISTINCTROW. Both tables have QRG_ID, which is why the column macros write it with its
// table name.
#define GROUPS_JOIN                                                                                \
  "From rwkl_tblMaterial_Data INNER JOIN rwkl_tblCutting_Speed ON rwkl_tblMaterial_Data.QRG_ID = " \
  "rwkl_tblCutting_Speed.QRG_ID "
// Kc is the fourth column here and the sixth in GROUPS_HOST_COLUMNS, so read these rows by field
// name and not by position.
#define GROUPS_COLUMNS                                                                                 \
  "Select DISTINCTROW rwkl_tblMaterial_Data.QRG_ID, QRG_Name, HBnom, Kc, Avc, Bvc, Kcm, Alfas, Unit, " \
  "Properties "
#define GROUPS_HOST_COLUMNS \
  "Select DISTINCTROW rwkl_tblMaterial_Data.QRG_ID, QRG_Name, HBnom, Avc, Bvc, Kc, Alfas, Unit, Properties "
// DISTINCT compares all nine columns, not Grade_ID alone. A grade with equal values under 'VN' and
// 'VH' comes once, but one differing coefficient would give two rows, which
// NoGradeListHoldsAGradeTwice rejects. Area is not selected, so a row does not tell which area it
// came from.
#define GRADES_ALL_COLUMNS                                                                             \
  "Select Distinct Grade_ID, VCA_dry, VCB_dry, VCC_dry, VCA_wet, VCB_wet, VCC_wet, TLIFE, ALPHA From " \
  "rwkl_tblCutting_Speed "

// Turning (areas 'VN', 'VH'; profiling with grooving inserts 'VG').
inline constexpr ListQueries kTurning = {
    "turning",
    kAllStandards,
    kStandardsOfAreasAndGrade,
    "Select DISTINCTROW rwkl_tblMaterial_Data.QRG_ID, QRG_Name, HBnom, Kc, Avc, Bvc, Kc, Alfas, Unit, "
    "Properties "
    "From (rwkl_tblMaterial_Data INNER JOIN rwkl_tblCutting_Speed ON rwkl_tblMaterial_Data.QRG_ID = "
    "rwkl_tblCutting_Speed.QRG_ID) WHERE rwkl_tblCutting_Speed.Area In ({areas}) Order by QRG_Name",
    GROUPS_HOST_COLUMNS GROUPS_JOIN
    "WHERE rwkl_tblCutting_Speed.Area In ({areas}) AND rwkl_tblCutting_Speed.Grade_ID = ? Order by QRG_Name",
    MATERIALS_TURNING_COLUMNS MATERIALS_FROM
    "WHERE rwkl_tblMaterial.Mtrlstnd = ? AND rwkl_tblCutting_Speed.Area IN ({areas}) "
    "ORDER BY rwkl_tblMaterial.Material_Name",
    MATERIALS_TURNING_COLUMNS MATERIALS_FROM
    "WHERE rwkl_tblMaterial.Mtrlstnd = ? AND rwkl_tblCutting_Speed.Area IN ({areas}) "
    "AND rwkl_tblCutting_Speed.Grade_ID = ? ORDER BY rwkl_tblMaterial.Material_Name",
    GRADES_ALL_COLUMNS "Where QRG_ID = ? And Area In ({areas}) Order by Grade_ID",
    GRADES_ALL_COLUMNS "Where QRG_ID = ? And Area In ({areas}) Order by Grade_ID",
};

// Parting and grooving (area 'VG').
inline constexpr ListQueries kPartingGrooving = {
    "parting and grooving",
    kStandardsOfAreas,
    kStandardsOfAreasAndGrade,
    GROUPS_COLUMNS GROUPS_JOIN "WHERE rwkl_tblCutting_Speed.Area In ({areas}) Order by QRG_Name",
    GROUPS_HOST_COLUMNS GROUPS_JOIN
    "WHERE rwkl_tblCutting_Speed.Area In ({areas}) AND rwkl_tblCutting_Speed.Grade_ID = ? Order by QRG_Name",
    kTurning.materials,
    kTurning.materialsHost,
    kTurning.grades,
    kTurning.grades,
};

// Threading (area 'VX').
inline constexpr ListQueries kThreading = {
    "threading",
    kStandardsOfAreas,
    kStandardsOfAreasAndGrade,
    GROUPS_COLUMNS
    " From (rwkl_tblMaterial_Data INNER JOIN rwkl_tblCutting_Speed ON rwkl_tblMaterial_Data.QRG_ID = "
    "rwkl_tblCutting_Speed.QRG_ID) WHERE rwkl_tblCutting_Speed.Area In ({areas}) Order by QRG_Name",
    GROUPS_COLUMNS GROUPS_JOIN
    "WHERE rwkl_tblCutting_Speed.Area In ({areas}) AND rwkl_tblCutting_Speed.Grade_ID = ? Order by QRG_Name",
    MATERIALS_TURNING_COLUMNS " " MATERIALS_FROM
                              "WHERE rwkl_tblMaterial.Mtrlstnd = ? AND rwkl_tblCutting_Speed.Area = {areas}"
                              "ORDER BY rwkl_tblMaterial.Material_Name",
    MATERIALS_TURNING_COLUMNS MATERIALS_FROM
    "WHERE rwkl_tblMaterial.Mtrlstnd = ? AND rwkl_tblCutting_Speed.Area In ({areas}) "
    "AND rwkl_tblCutting_Speed.Grade_ID = ? ORDER BY rwkl_tblMaterial.Material_Name",
    "Select Distinct Grade_ID, VCC_dry, VCC_wet, HMAX From rwkl_tblCutting_Speed Where QRG_ID = ? And Area = "
    "{areas} Order by Grade_ID",
    "Select Distinct Grade_ID, VCC_dry, VCC_wet, HMAX From rwkl_tblCutting_Speed Where QRG_ID = ? And Area = "
    "{areas} Order by Grade_ID",
};

// Milling: its area 'ZQ' stands in its own queries.
inline constexpr ListQueries kMilling = {
    "milling",
    kAllStandards,
    "SELECT DISTINCT rwkl_tblMaterial.Mtrlstnd FROM (rwkl_tblMaterial INNER JOIN rwkl_tblMaterial_Data ON "
    "rwkl_tblMaterial.QRG_ID = rwkl_tblMaterial_Data.QRG_ID) INNER JOIN rwkl_tblCutting_Speed ON "
    "rwkl_tblMaterial.QRG_ID = rwkl_tblCutting_Speed.QRG_ID WHERE rwkl_tblCutting_Speed.Area = 'ZQ' "
    "AND rwkl_tblCutting_Speed.Grade_ID = ? ORDER BY rwkl_tblMaterial.Mtrlstnd",
    "Select DISTINCTROW rwkl_tblMaterial_Data.QRG_ID, QRG_Name, HBnom, Avc, Bvc, Aks, Bks, Kcm, Alfas, Unit, "
    "Properties " GROUPS_JOIN "WHERE rwkl_tblCutting_Speed.Area = 'ZQ' Order by QRG_Name",
    "Select DISTINCTROW rwkl_tblMaterial_Data.QRG_ID, QRG_Name, HBnom, Avc, Bvc, Aks, Bks, Kcm, Alfas, Unit, "
    "Properties " GROUPS_JOIN
    "WHERE rwkl_tblCutting_Speed.Area = 'ZQ' AND rwkl_tblCutting_Speed.Grade_ID = ? Order by QRG_Name",
    MATERIALS_KCM_COLUMNS MATERIALS_FROM
    "WHERE rwkl_tblMaterial.Mtrlstnd = ? AND rwkl_tblCutting_Speed.Area = 'ZQ' "
    "ORDER BY rwkl_tblMaterial.Material_Name",
    MATERIALS_KCM_COLUMNS MATERIALS_FROM
    "WHERE rwkl_tblMaterial.Mtrlstnd = ? AND rwkl_tblCutting_Speed.Area = 'ZQ' "
    "AND rwkl_tblCutting_Speed.Grade_ID = ? ORDER BY rwkl_tblMaterial.Material_Name",
    "Select Grade_ID, VCA_Dry, VCB_dry From rwkl_tblCutting_Speed Where QRG_ID = ? And Area = 'ZQ' "
    "And VCA_Dry Is Not Null Order by Grade_ID",
    "Select Grade_ID, VCA_Dry, VCB_dry From rwkl_tblCutting_Speed Where QRG_ID = ? And Area = 'ZQ' "
    "And VCA_Dry Is Not Null Order by Grade_ID",
};

// Holemaking (one area per drill type: 'QV', 'QN', 'QXE', 'QH', 'QY', 'Q4', 'QZ'). "{qxeGroups}" stands
// for the groups the indexable insert drill's area leaves out, in the group and the material lists.
#define HOLEMAKING_GRADES                                                                         \
  "Select Grade_ID, VCA_dry, VCB_dry, VCC_dry, VCA_wet, VCB_wet, VCC_wet, Area, VCIN, VCAX From " \
  "rwkl_tblCutting_Speed Where QRG_ID = ? And Area In ({areas})"
// The plain grade list leaves out six grades by name, and the host list keeps them, so a host
// grade such as W64E can still be found. Grades are selected with Area and without DISTINCT, so a
// list of two areas could name one grade twice; pass one drill area at a time. The {qxeGroups}
// marker stands directly before the sorting clause, because its filling brings its own trailing
// space.
inline constexpr ListQueries kHolemaking = {
    "holemaking",
    kAllStandards,
    kStandardsOfAreasAndGradeWithData,
    GROUPS_COLUMNS GROUPS_JOIN "WHERE rwkl_tblCutting_Speed.Area In ({areas}) {qxeGroups}Order by QRG_Name",
    GROUPS_COLUMNS GROUPS_JOIN
    "WHERE rwkl_tblCutting_Speed.Area In ({areas}) AND rwkl_tblCutting_Speed.Grade_ID = ? {qxeGroups}"
    "Order by QRG_Name",
    MATERIALS_KCM_COLUMNS MATERIALS_FROM
    "WHERE rwkl_tblMaterial.Mtrlstnd = ? AND rwkl_tblCutting_Speed.Area In ({areas}) {qxeGroups}"
    "ORDER BY rwkl_tblMaterial.Material_Name",
    MATERIALS_KCM_COLUMNS MATERIALS_FROM
    "WHERE rwkl_tblMaterial.Mtrlstnd = ? AND rwkl_tblCutting_Speed.Area In ({areas}) "
    "AND rwkl_tblCutting_Speed.Grade_ID = ? {qxeGroups}ORDER BY rwkl_tblMaterial.Material_Name",
    HOLEMAKING_GRADES
    " And Grade_ID <> 'W64E' And Grade_ID <> '6829' And Grade_ID <> '6837' And Grade_ID <> "
    "'6843' And Grade_ID <> '692' And Grade_ID <> '6858' Order by Grade_ID",
    HOLEMAKING_GRADES " Order by Grade_ID",
};

// Rough and fine boring (area 'VN'); the fine boring window's grades come through a geometry.
inline constexpr ListQueries kBoring = {
    "boring",
    kAllStandards,
    kStandardsOfAreasAndGradeWithData,
    GROUPS_COLUMNS GROUPS_JOIN "WHERE rwkl_tblCutting_Speed.Area = {areas}Order by QRG_Name",
    GROUPS_COLUMNS GROUPS_JOIN
    "WHERE rwkl_tblCutting_Speed.Area In ({areas}) AND rwkl_tblCutting_Speed.Grade_ID = ? Order by QRG_Name",
    MATERIALS_BORING_COLUMNS MATERIALS_FROM
    "WHERE rwkl_tblMaterial.Mtrlstnd = ? AND rwkl_tblCutting_Speed.Area = {areas} "
    "ORDER BY rwkl_tblMaterial.Material_Name",
    MATERIALS_BORING_COLUMNS MATERIALS_FROM
    "WHERE rwkl_tblMaterial.Mtrlstnd = ? AND rwkl_tblCutting_Speed.Area = {areas} "
    "AND rwkl_tblCutting_Speed.Grade_ID = ? ORDER BY rwkl_tblMaterial.Material_Name",
    GRADES_ALL_COLUMNS "Where QRG_ID = ? And Area = {areas} Order by Grade_ID",
    GRADES_ALL_COLUMNS "Where QRG_ID = ? And Area = {areas} Order by Grade_ID",
};

// Fine boring: ? group key (host: ? group key, ? host grade).
inline constexpr const char* kFineBoringGeometries =
    "Select Distinct GeometryGrade.Geom FROM rwkl_tblCutting_Speed INNER JOIN GeometryGrade ON "
    "rwkl_tblCutting_Speed.Grade_ID = GeometryGrade.Grade Where (((rwkl_tblCutting_Speed.Area) = {areas}) "
    "And ((rwkl_tblCutting_Speed.QRG_ID) = ?)) ORDER BY GeometryGrade.Geom";
// The extra grade condition leaves only the geometries paired with the host grade in
// GeometryGrade: for group 2 and TC20 under 'VN' the tests expect PF and PM. A grade without an
// entry in that table gives no row.
inline constexpr const char* kFineBoringGeometriesHost =
    "Select Distinct GeometryGrade.Geom FROM rwkl_tblCutting_Speed INNER JOIN GeometryGrade ON "
    "rwkl_tblCutting_Speed.Grade_ID = GeometryGrade.Grade Where (((rwkl_tblCutting_Speed.Area) = {areas}) "
    "And ((rwkl_tblCutting_Speed.QRG_ID) = ?) And ((rwkl_tblCutting_Speed.Grade_ID) = ?)) "
    "ORDER BY GeometryGrade.Geom";
// ? group key, ? geometry.
inline constexpr const char* kFineBoringGrades =
    "SELECT DISTINCT rwkl_tblCutting_Speed.Grade_ID, rwkl_tblCutting_Speed.VCA_dry, "
    "rwkl_tblCutting_Speed.VCB_dry, "
    "rwkl_tblCutting_Speed.VCC_dry, rwkl_tblCutting_Speed.VCA_wet, rwkl_tblCutting_Speed.VCB_wet, "
    "rwkl_tblCutting_Speed.VCC_wet, rwkl_tblCutting_Speed.TLIFE, rwkl_tblCutting_Speed.ALPHA FROM "
    "rwkl_tblCutting_Speed INNER JOIN GeometryGrade ON rwkl_tblCutting_Speed.Grade_ID = GeometryGrade.Grade "
    "WHERE (((rwkl_tblCutting_Speed.QRG_ID)=?) AND ((rwkl_tblCutting_Speed.Area)={areas}) AND "
    "((GeometryGrade.Geom)=?)) ORDER BY rwkl_tblCutting_Speed.Grade_ID";

// Material-group pick list: ? language.
inline constexpr const char* kPickList =
    "SELECT DISTINCTROW rwkl_tblMaterial_Data.ISO_Area AS ISO, rwkl_tblMaterial_Data.QRG_Name AS QRG_No, "
    "rwkl_tblMaterial_Data.HBnom, rwkl_tblMaterial_Data.Unit AS Unit, rwkl_vOlmara_QRGdescription.Text AS "
    "Material, rwkl_tblMaterial_Data.QRG_ID FROM (rwkl_tblMaterial_Data INNER JOIN "
    "rwkl_vOlmara_QRGdescription "
    "ON rwkl_tblMaterial_Data.QRG_ID = rwkl_vOlmara_QRGdescription.QRG_ID) INNER JOIN rwkl_tblCutting_Speed "
    "ON "
    "rwkl_tblMaterial_Data.QRG_ID = rwkl_tblCutting_Speed.QRG_ID WHERE "
    "(((rwkl_vOlmara_QRGdescription.LangID)=?) "
    "AND ((rwkl_tblCutting_Speed.Area) In ({areas}))) ORDER BY rwkl_tblMaterial_Data.ISO_Area";

// Report texts: ? language, ? group code.
inline constexpr const char* kGroupDescription =
    "SELECT rwkl_vOlmara_QRGdescription.Text FROM rwkl_tblMaterial_Data INNER JOIN "
    "rwkl_vOlmara_QRGdescription "
    "ON rwkl_tblMaterial_Data.QRG_ID = rwkl_vOlmara_QRGdescription.QRG_ID Where "
    "(rwkl_vOlmara_QRGdescription.LangID = ?) And (rwkl_tblMaterial_Data.QRG_Name = ?)";

// Returns the whole table without a sorting clause, so a caller that needs the rows in order has
// to sort them itself.
inline constexpr const char* kHardness = "Select Brinell, Tensile, Vickers, Rockwell, Shore From Hardness";
inline constexpr const char* kDbVersion = "Select Version From DBVersion";

// Host presets: ? main group (the groups it holds); ? group key (its main group, first row).
inline constexpr const char* kGroupsOfMainGroup =
    "SELECT rwkl_tblMaterial_QRGM.QRG_ID From rwkl_tblMaterial_QRGM WHERE "
    "(((rwkl_tblMaterial_QRGM.QRGM_ID)=?))";
inline constexpr const char* kMainGroupOfGroup =
    "SELECT rwkl_tblMaterial_QRGM.QRGM_ID From rwkl_tblMaterial_QRGM WHERE "
    "(((rwkl_tblMaterial_QRGM.QRG_ID)=?))";

// Thread choice: ? language; profiles; ? profile; ? profile, ? pitch.
inline constexpr const char* kThreadNames =
    "SELECT rwkl_tblInfoType_Text.Text, Thread_Profile_to_Image.Thread_Profile_ID FROM "
    "Thread_Profile_to_Image "
    "INNER JOIN rwkl_tblInfoType_Text ON Thread_Profile_to_Image.description = "
    "rwkl_tblInfoType_Text.Element_ID "
    "WHERE (((rwkl_tblInfoType_Text.Lang_ID)=?))";
// The join leaves out profiles without any infeed row. DISTINCT also covers standard, so a profile
// whose infeeds belong to two standards is listed twice, once for each.
inline constexpr const char* kThreadProfiles =
    "SELECT DISTINCT rwkl_tblThreadProfile.Thread_Profile_ID, rwkl_tblThreadProfile.Description, "
    "rwkl_vRec_Infeeds.standard FROM rwkl_tblThreadProfile INNER JOIN rwkl_vRec_Infeeds ON "
    "rwkl_tblThreadProfile.Thread_Profile_ID = rwkl_vRec_Infeeds.Thread_Profile_ID "
    "ORDER BY rwkl_tblThreadProfile.Description";
inline constexpr const char* kThreadPitches =
    "Select Distinct PPTH From rwkl_vRec_Infeeds Where Thread_Profile_ID = ?";
// The pitch is matched by equality, so bind the value as kThreadPitches returned it; a rounded one
// can miss its rows. The answers are the directions that the thread point and infeed queries take.
inline constexpr const char* kThreadDirections =
    "SELECT DISTINCT rwkl_vRec_Infeeds.Int_Ext_threading From rwkl_vRec_Infeeds WHERE "
    "(((rwkl_vRec_Infeeds.Thread_Profile_ID)=?) AND ((rwkl_vRec_Infeeds.PPTH)=?))";

// Threading window: ? profile, ? group key, ? pitch, ? direction ('I' or 'E').
#define INFEEDS_JOIN                                                                        \
  "FROM rwkl_vRec_Infeeds INNER JOIN rwkl_tblMaterial_QRGM ON rwkl_vRec_Infeeds.QRGM_ID = " \
  "rwkl_tblMaterial_QRGM.QRGM_ID "
// Infeeds are stored per main group, so INFEEDS_JOIN leads from the group key through
// rwkl_tblMaterial_QRGM to QRGM_ID. A group missing from that table has no thread points at all.
inline constexpr const char* kThreadPoints =
    "SELECT DISTINCT rwkl_vRec_Infeeds.Thread_Points, rwkl_vRec_Infeeds.standard " INFEEDS_JOIN
    "WHERE rwkl_vRec_Infeeds.Thread_Profile_ID = ? AND rwkl_tblMaterial_QRGM.QRG_ID = ? AND "
    "rwkl_vRec_Infeeds.PPTH = ? AND rwkl_vRec_Infeeds.Int_Ext_threading = ?";
// The same parameters in the same order as kThreadPoints, but without DISTINCT: two infeed rows
// with equal points and standard come out as two here and as one there.
inline constexpr const char* kThreadPointsOfMaterial =
    "SELECT rwkl_vRec_Infeeds.Thread_Points, rwkl_vRec_Infeeds.standard " INFEEDS_JOIN
    "WHERE rwkl_vRec_Infeeds.Thread_Profile_ID = ? AND rwkl_tblMaterial_QRGM.QRG_ID = ? AND "
    "rwkl_vRec_Infeeds.PPTH = ? AND rwkl_vRec_Infeeds.Int_Ext_threading = ?";
// ? profile, ? points, ? pitch, ? group key, ? direction.
inline constexpr const char* kThreadInfeedRow =
    "SELECT rwkl_vRec_Infeeds.infeeds, rwkl_vRec_Infeeds.stock " INFEEDS_JOIN
    "WHERE rwkl_vRec_Infeeds.Thread_Profile_ID = ? AND rwkl_vRec_Infeeds.Thread_Points = ? AND "
    "rwkl_vRec_Infeeds.PPTH = ? AND rwkl_tblMaterial_QRGM.QRG_ID = ? AND rwkl_vRec_Infeeds.Int_Ext_threading "
    "= ?";
// ? group key, ? profile, ? points, ? pitch, ? standard, ? direction.
inline constexpr const char* kThreadPassInfeeds =
    "SELECT rwkl_vRec_Infeeds.infeed_1, rwkl_vRec_Infeeds.infeed_2, rwkl_vRec_Infeeds.infeed_3, "
    "rwkl_vRec_Infeeds.infeed_4, rwkl_vRec_Infeeds.infeed_5 " INFEEDS_JOIN
    "WHERE rwkl_tblMaterial_QRGM.QRG_ID = ? AND rwkl_vRec_Infeeds.Thread_Profile_ID = ? AND "
    "rwkl_vRec_Infeeds.Thread_Points = ? AND rwkl_vRec_Infeeds.PPTH = ? AND rwkl_vRec_Infeeds.standard = ? "
    "AND "
    "rwkl_vRec_Infeeds.Int_Ext_threading = ?";
// ? profile.
inline constexpr const char* kThreadPicture =
    "SELECT image FROM Thread_Profile_to_Image WHERE Thread_Profile_ID = ?";

// Holemaking start feed: ? Dc + 0.0000001, ? Dc - 0.0000001, ? group key, ? area code, then the
// product-family filter of the grade (familyFilter).
inline constexpr const char* kDrillCapacity =
    "SELECT rwkl_tblInsert_Capacity_DrillBrazed.SZIN, rwkl_tblInsert_Capacity_DrillBrazed.SZAX FROM "
    "(rwkl_tblInsert_Capacity_DrillBrazed INNER JOIN rwkl_tblProdfam_MorvexArea ON "
    "rwkl_tblInsert_Capacity_DrillBrazed.Prodfam_ID = rwkl_tblProdfam_MorvexArea.Prodfam_ID) INNER JOIN "
    "rwkl_tblVeltrane_Area ON rwkl_tblProdfam_MorvexArea.VeltraneArea_ID = "
    "rwkl_tblVeltrane_Area.VeltraneArea_ID "
    "WHERE (((rwkl_tblInsert_Capacity_DrillBrazed.DMIN)<=?) AND "
    "((rwkl_tblInsert_Capacity_DrillBrazed.DMAX)>=?) "
    "AND ((rwkl_tblInsert_Capacity_DrillBrazed.QRG_ID)=?) AND ((rwkl_tblVeltrane_Area.Area)=?) ";
// ? Dc + 0.0000001, ? Dc - 0.0000001, ? group code, ? area code (indexable insert drill: ? geometry).
inline constexpr const char* kDrillIndexedFeed =
    "Select fn_min, fn_max From fn_DrillIndexed Where Dc_min <= ? And Dc_max >= ? And QRG_Name = ? And Area "
    "= ?";
// The first bound value is the diameter plus the small tolerance and belongs to Dc_min, the second
// is the diameter minus it and belongs to Dc_max. At Dc 16 a range of 14 to 16 matches, since 16
// >= 15.9999999, and so does one of 16 to 18, since 16 <= 16.0000001. A diameter on a shared limit
// can thus give two rows, in no set order.
inline constexpr const char* kDrillIndexedFeedByGeometry =
    "Select fn_min, fn_max From fn_DrillIndexedQuenby Where Dc_min <= ? And Dc_max >= ? And QRG_Name = ? And "
    "Area = ? And Geom = ?";
// Diameter range: ? group key, ? area code; ? group code, ? area code (? geometry).
inline constexpr const char* kDrillCapacityRange =
    "SELECT Min(rwkl_tblInsert_Capacity_DrillBrazed.DMIN), Max(rwkl_tblInsert_Capacity_DrillBrazed.DMAX) "
    "FROM "
    "rwkl_tblInsert_Capacity_DrillBrazed INNER JOIN (rwkl_tblProdfam_MorvexArea INNER JOIN "
    "rwkl_tblVeltrane_Area "
    "ON rwkl_tblProdfam_MorvexArea.VeltraneArea_ID = rwkl_tblVeltrane_Area.VeltraneArea_ID) ON "
    "rwkl_tblInsert_Capacity_DrillBrazed.Prodfam_ID = rwkl_tblProdfam_MorvexArea.Prodfam_ID WHERE "
    "(((rwkl_tblInsert_Capacity_DrillBrazed.QRG_ID)=?) AND ((rwkl_tblVeltrane_Area.Area)=?))";
// Min and Max give one row even when nothing matches, with null in both fields, so test for null
// and not for an empty recordset. The pair is an outer span: ranges 12 to 20 and 25 to 40 give 12
// and 40, although no row covers 22.
inline constexpr const char* kDrillIndexedRange =
    "Select Min(Dc_min), Max(Dc_max) From fn_DrillIndexed Where QRG_Name = ? And Area = ?";
inline constexpr const char* kDrillIndexedRangeByGeometry =
    "Select Min(Dc_min), Max(Dc_max) From fn_DrillIndexedQuenby Where QRG_Name = ? And Area = ? And Geom = ?";
// ? grade; ? group code.
inline constexpr const char* kDrillGeometries =
    "Select DISTINCT Geom From GeometryGradeQuenby Where Grade_ID = ?";
// Returns only the name that was bound, so the information is whether a row comes at all. Neither
// area nor geometry is tested.
inline constexpr const char* kDrillGeometryShown =
    "Select QRG_Name From fn_DrillIndexedQuenby Where QRG_Name = ?";

#undef MATERIALS_FROM
#undef MATERIALS_TURNING_COLUMNS
#undef MATERIALS_KCM_COLUMNS
#undef MATERIALS_BORING_COLUMNS
#undef GROUPS_JOIN
#undef GROUPS_COLUMNS
#undef GROUPS_HOST_COLUMNS
#undef GRADES_ALL_COLUMNS
#undef HOLEMAKING_GRADES
#undef INFEEDS_JOIN

// The product-family filter that closes the capacity query for the chosen grade.
inline std::string familyFilter(std::string_view grade) {
  // kDrillCapacity ends with one parenthesis still open, and each text returned here closes it
  // with its last one, so both parts must change together. The family numbers are written in the
  // text, so the query keeps its four bound values. The grade comparison is case-sensitive.
  if (grade == "6815") return "AND ((rwkl_tblInsert_Capacity_DrillBrazed.Prodfam_ID) IN (7361,7362)))";
  if (grade == "R57K") return "AND ((rwkl_tblInsert_Capacity_DrillBrazed.Prodfam_ID) IN (7388)))";
  // Any other grade, an empty one included, gets all families except the two kept for 6815.
  return "AND ((rwkl_tblInsert_Capacity_DrillBrazed.Prodfam_ID) NOT IN (7361,7362)))";
}

// The query text for a window's area list: "{areas}" replaced by the list, the indexable insert
// drill's exclusion filled in for its area and left out elsewhere.
inline std::string forAreas(std::string_view sql, std::string_view areas) {
  auto replace = [](std::string text, std::string_view marker, std::string_view by) {
    // The search goes on behind the inserted text, so an insertion is never searched again and the
    // loop ends. In the text In ({areas}) the marker stands at 4; with 'QV' put in, the next
    // search starts at 8.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + by.size()))
      text.replace(at, marker.size(), by);
    return text;
  };
  // Needs the exact text with its quotes. A list of 'QXE' together with another area does not
  // match and would leave the exclusion out.
  bool qxe = areas == "'QXE'";
  // The list enters as SQL text and not as a bound value, so it must bring its own quotes and
  // commas: 'VN', 'VH' turns In ({areas}) into In ('VN', 'VH'). The question marks, and so the
  // binding order, stay the same.
  std::string text = replace(std::string(sql), "{areas}", areas);
  // The filling begins with AND, so its marker has to follow a WHERE condition, and it names
  // rwkl_tblMaterial_Data, so the query has to join that table. For other areas the marker must
  // still be removed, since it is not valid SQL.
  return replace(text, "{qxeGroups}",
                 qxe ? "AND rwkl_tblMaterial_Data.QRG_Name not in('41.72','41.86','57.19') " : "");
}

}  // namespace window_queries
