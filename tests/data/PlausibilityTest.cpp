// SPDX-License-Identifier: MIT
// The cutting data give speeds in the ranges that machining handbooks publish for carbide tools.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/data/MaterialDbFixture.h"

namespace material_db {
namespace {

// The speed law of a grade row at a chip thickness (mm), wet data where given, at nominal hardness.
double turningSpeed(const dao::Recordset& row, double hex) {
  auto coefficient = [&](const char* wet, const char* dry) {
    Variant value = row.fields(wet);
    return (value.isNull() ? row.fields(dry) : value).toDouble();
  };
  double l = std::log10(hex);
  return std::pow(10, coefficient("VCA_wet", "VCA_dry") * l * l + coefficient("VCB_wet", "VCB_dry") * l +
                          coefficient("VCC_wet", "VCC_dry"));
}

class Plausibility : public MaterialDb {
 protected:
  static dao::Recordset row(const char* group, const char* grade, const char* area) {
    dao::Recordset rs = query(
        "SELECT s.* FROM rwkl_tblCutting_Speed AS s INNER JOIN rwkl_tblMaterial_Data AS d ON d.QRG_ID = "
        "s.QRG_ID "
        "WHERE d.QRG_Name = ? AND s.Grade_ID = ? AND s.Area = ?",
        {Variant(group), Variant(grade), Variant(area)});
    EXPECT_EQ(rs.recordCount(), 1) << group << " " << grade << " " << area;
    return rs;
  }
};

TEST_F(Plausibility, TurningSpeedsFallInTheHandbookRanges) {
  struct Case {
    const char* group;
    const char* grade;
    double low, high;  // m/min at 0.25 mm chip thickness and 15 min tool life
    const char* area = "VN";
  } cases[] = {
      {"11.10", "TC20", 250, 350},       {"11.20", "TC20", 200, 350},       {"12.20", "TC20", 140, 220},
      {"21.10", "TP20", 140, 220},       {"31.10", "TK10", 200, 330},       {"41.72", "TU10", 600, 1500},
      {"52.20", "TU10", 25, 60},         {"57.19", "TU10", 40, 80},         {"61.10", "TC10", 50, 110},
      {"11.20", "TC30", 180, 300, "VH"}, {"11.20", "TP30", 170, 290, "VH"}, {"21.10", "TP30", 110, 200, "VH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.group) + " " + c.grade + " " + c.area);
    double vc = turningSpeed(row(c.group, c.grade, c.area), 0.25);
    EXPECT_GE(vc, c.low);
    EXPECT_LE(vc, c.high);
  }
}

TEST_F(Plausibility, TheMaterialsRankAsHandbooksRankThem) {
  double steel = turningSpeed(row("11.20", "TC20", "VN"), 0.2);
  double stainless = turningSpeed(row("21.10", "TC20", "VN"), 0.2);
  double aluminium = turningSpeed(row("41.10", "TP20", "VN"), 0.2);
  double heatResistant = turningSpeed(row("52.10", "TP20", "VN"), 0.2);
  double hardened = turningSpeed(row("61.20", "TC10", "VN"), 0.2);
  EXPECT_LT(stainless, 0.8 * steel);
  EXPECT_GT(aluminium, 3 * steel);
  EXPECT_LT(heatResistant, 0.5 * stainless);
  EXPECT_LT(hardened, 0.5 * stainless);
  // A thicker chip is cut slower, a longer tool life asks for a slower speed.
  dao::Recordset steelRow = row("11.20", "TC20", "VN");
  EXPECT_LT(turningSpeed(steelRow, 0.4), turningSpeed(steelRow, 0.1));
  EXPECT_GT(steelRow.fields("ALPHA").toDouble(), 0);
}

TEST_F(Plausibility, OtherProcessesFallInTheirRanges) {
  // Milling: exp(Cvc * hex * ae / sqrt(Dap)) * Vc0 at hex 0.15 mm, ae 40 mm, Dap 80 mm.
  dao::Recordset milling = row("11.20", "MC20", "ZQ");
  double vcMilling = std::exp(milling.fields("VCB_dry").toDouble() * 0.15 * 40 / std::sqrt(80.0)) *
                     milling.fields("VCA_dry").toDouble();
  EXPECT_NEAR(vcMilling, 260, 1);
  // Threading: 10^VCC.
  double vcThreading = std::pow(10, row("11.20", "XC20", "VX").fields("VCC_wet").toDouble());
  EXPECT_GE(vcThreading, 120);
  EXPECT_LE(vcThreading, 220);
  // Drilling: the recommended range of a solid carbide drill in steel.
  dao::Recordset drilling = row("11.20", "DS10", "QV");
  EXPECT_GE(drilling.fields("VCIN").toDouble(), 70);
  EXPECT_LE(drilling.fields("VCAX").toDouble(), 180);
  EXPECT_LT(drilling.fields("VCIN").toDouble(), drilling.fields("VCAX").toDouble());
}

}  // namespace
}  // namespace material_db
