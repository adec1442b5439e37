// SPDX-License-Identifier: MIT
// clsTurning as a component: created by identifier, its names by name, its error convention.
#include <filesystem>
#include <functional>

#include <unistd.h>

#include "TurningFixture.h"
#include "platform/automation/AutomationError.h"

namespace turning_test {
namespace {

using automation::Variant;
using automation::VarType;

// Exercises clsTurning from the outside, as a host that knows only its names would, and then
// checks the error convention its calculations share. A refused calculation returns false and
// leaves its reason in Err and ErrMsg, whereas writing a result by name throws. State stays in the
// object from one call to the next, so the tests that loop over several methods renew the object
// for each run.
class ComponentTest : public TurningTest {};

TEST_F(ComponentTest, FreshObjectHoldsZerosAndEmptyTexts) {
  int properties = 0;
  // Walks the component's own member table, so a new property is covered without a change here.
  for (const automation::Member& m : c->memberTable().members()) {
    if (m.kind != automation::Member::Kind::Property) continue;
    SCOPED_TRACE(m.name);
    ++properties;
    Variant v = c->get(m.name);
    if (v.type() == VarType::String)
      EXPECT_EQ(v.toString(), "");
    else
      EXPECT_EQ(v.toDouble(), 0);
  }
  // Guards against an empty table, with which the loop would pass without checking anything.
  EXPECT_GT(properties, 0);
  EXPECT_EQ(c->get("standard").type(), VarType::String);
  EXPECT_EQ(c->get("Err").type(), VarType::Long);
  // The declared types are part of what a late-bound host sees: Shim is a Long, while ToolType is
  // the shorter Integer.
  EXPECT_EQ(c->get("Shim").type(), VarType::Long);
  EXPECT_EQ(c->get("ToolType").type(), VarType::Integer);
  EXPECT_EQ(c->get("Wiper").type(), VarType::Boolean);
}

TEST_F(ComponentTest, WindowsReadTheResultsByTheseNames) {
  // Every field gets its own number, so two names wired to each other's field show up. nMax and
  // n_max differ only by the underscore and are separate values.
  c->Pc = 1;
  c->RMS = 2;
  c->Ra = 3;
  c->Rt = 4;
  c->Tc = 5;
  c->VcRound = 6;
  c->VcMax = 7;
  c->VcMin = 8;
  c->nMax = 9;
  c->nMin = 10;
  c->n_max = 11;
  c->fn = 12;
  c->hex = 13;
  c->hm = 14;
  c->n = 15;
  c->nap = 16;
  c->q = 17;
  c->t = 18;
  c->vc = 19;
  c->vf = 20;
  c->LeadHelix = 21;
  c->Shim = 22;
  c->lambda = 23;
  struct Case {
    const char* name;
    double value;
  } cases[] = {{"Pc", 1},    {"RMS", 2},   {"Ra", 3},         {"Rt", 4},    {"Tc", 5},     {"VcRound", 6},
               {"VcMax", 7}, {"VcMin", 8}, {"nMax", 9},       {"nMin", 10}, {"n_max", 11}, {"fn", 12},
               {"hex", 13},  {"hm", 14},   {"n", 15},         {"nap", 16},  {"q", 17},     {"t", 18},
               {"vc", 19},   {"vf", 20},   {"LeadHelix", 21}, {"Shim", 22}, {"lambda", 23}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(c->get(k.name).toDouble(), k.value);
  }
  Variant index = Variant(int32_t{0});
  automation::Args args{index};
  EXPECT_EQ(c->call("Get_ap_x", args).toDouble(), 0);
  // Index 0 is refused with error 9, subscript out of range, but the call still returns 0 instead
  // of throwing.
  EXPECT_EQ(c->Err, 9);
}

TEST_F(ComponentTest, ResultsAreReadOnlyByNameAndInputsWritable) {
  for (const char* result : {"vc", "VcRound", "Pc", "Err", "ErrMsg", "Shim"}) {
    SCOPED_TRACE(result);
    try {
      c->let(result, 1.0);
      ADD_FAILURE() << "let " << result;
    } catch (const automation::AutomationError& e) {
      // 450 is the number a host receives for assigning to a read-only property.
      EXPECT_EQ(e.number(), 450);
    }
  }
  c->let("NAP", 12.0);
  EXPECT_EQ(c->nap, 12);
  c->let("standard", "I");
  EXPECT_EQ(c->standard, "I");
}

TEST_F(ComponentTest, CalculatesThroughLateBoundCalls) {
  c->let("KappaR", 90.0);
  c->let("re", 0.8);
  c->let("ap", 2.0);
  c->let("fn", 0.3);
  c->let("dmin", 60.0);
  c->let("dMax", 60.0);
  c->let("lz", 120.0);
  c->let("TLife", 15.0);
  c->let("t", 15.0);
  c->let("Alpha", 0.25);
  c->let("n_max", 4000.0);
  // With HB and Bvc at 1 the hardness factor is Avc * 1^1 = 200. The coefficients of the speed law
  // are left at zero, so the law gives 10^0 = 1, and t equals TLife, which adds a factor of 1: the
  // speed is exactly 200.
  c->let("HB", 1.0);
  c->let("Avc", 200.0);
  c->let("Bvc", 1.0);
  // False means that KappaR is in degrees.
  automation::Args degrees{Variant(false)};
  EXPECT_TRUE(c->call("Calc_Vc_Turning", degrees).toBool());
  expectClose(kRight, c->get("KappaR").toDouble(), "KappaR converted and written back");
  // Has to follow Calc_Vc_Turning, which left KappaR in radians; GeneralTurning takes no flag and
  // uses the angle as it stands.
  EXPECT_TRUE(c->call("GeneralTurning").toBool());
  EXPECT_EQ(c->get("VcRound").toDouble(), 200);
  expectClose(spindleSpeed(200, 60), c->get("nMax").toDouble());
}

TEST_F(ComponentTest, MissingFormulaLibraryIsReportedAs429) {
  struct Case {
    const char* name;
    std::function<bool(Rennick::TurningComponent&)> run;
  } cases[] = {
      {"GeneralTurning", [](Rennick::TurningComponent& x) { return x.GeneralTurning(); }},
      {"Calc_Vc_Turning",
       [](Rennick::TurningComponent& x) {
         // The flag is passed by reference, so it needs a variable of its own.
         bool radians = true;
         return x.Calc_Vc_Turning(radians);
       }},
      {"BoringRough", [](Rennick::TurningComponent& x) { return x.BoringRough(); }},
      {"BoringFine", [](Rennick::TurningComponent& x) { return x.BoringFine(); }},
      {"PartingGrooving", [](Rennick::TurningComponent& x) { return x.PartingGrooving(); }},
      {"Calc_Vc_PartingGrooving",
       [](Rennick::TurningComponent& x) {
         bool radians = true;
         return x.Calc_Vc_PartingGrooving(radians);
       }},
      {"Calc_hex_hm", [](Rennick::TurningComponent& x) { return x.Calc_hex_hm(); }},
      {"Threading", [](Rennick::TurningComponent& x) { return x.Threading(); }},
      {"Calc_Vc_Threading", [](Rennick::TurningComponent& x) { return x.Calc_Vc_Threading(); }},
  };
  // The process number keeps test runs going on side by side out of each other's folder.
  auto empty = std::filesystem::temp_directory_path() / ("turning-no-formulas-" + std::to_string(::getpid()));
  std::filesystem::create_directories(empty);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    renew();
    exactSpeed(200);
    squareShoulder(0.8, 2);
    c->dMin = 40;
    c->dMax = 44;
    // Lets BoringFine succeed in the second half without bar data. In the same way, the two
    // different diameters above are there for BoringRough.
    c->SingleEdge = true;
    // Set only after the object is filled, so the calculation itself is what misses the library.
    automation::setProgramFolderForTests(empty);
    EXPECT_FALSE(k.run(*c));
    EXPECT_EQ(c->Err, 429);
    EXPECT_EQ(c->ErrMsg, "Component can't create object");
    EXPECT_EQ(c->vc, 0);
    // The object stays usable once the library is there.
    automation::setProgramFolderForTests(PROGRAM_FOLDER_FOR_TESTS);
    EXPECT_TRUE(k.run(*c)) << c->ErrMsg;
  }
  std::filesystem::remove_all(empty);
}

TEST_F(ComponentTest, MissingHardnessDataIsRefusedByName) {
  struct Method {
    const char* name;
    // Pointers to members let one loop combine four methods with three inputs, twelve runs in all.
    // Only methods without parameters fit this type.
    bool (Rennick::TurningComponent::*run)();
  } methods[] = {
      {"GeneralTurning", &Rennick::TurningComponent::GeneralTurning},
      {"BoringRough", &Rennick::TurningComponent::BoringRough},
      {"BoringFine", &Rennick::TurningComponent::BoringFine},
      {"Threading", &Rennick::TurningComponent::Threading},
  };
  struct Missing {
    const char* name;
    double Rennick::TurningComponent::*value;
  } missing[] = {
      {"HB", &Rennick::TurningComponent::HB},
      {"Avc", &Rennick::TurningComponent::Avc},
      {"Bvc", &Rennick::TurningComponent::Bvc},
  };
  for (const Method& method : methods) {
    for (const Missing& m : missing) {
      SCOPED_TRACE(std::string(method.name) + " without " + m.name);
      renew();
      exactSpeed(200);
      squareShoulder(0.8, 2);
      c->fn = 0.3;
      c->dMin = 40;
      c->dMax = 60;
      c->SingleEdge = true;
      (*c).*m.value = 0;
      c->vc = 123;  // from an earlier calculation
      EXPECT_FALSE(((*c).*method.run)());
      EXPECT_EQ(c->Err, kMissingValue);
      // One input is cleared per run, so the message must name exactly that one.
      EXPECT_EQ(c->ErrMsg, m.name);
      // A refusal doesn't clear old results: vc still shows the earlier speed, and only the return
      // value tells that it is stale.
      EXPECT_EQ(c->vc, 123);
      EXPECT_EQ(c->hex, 0);
    }
  }
}

TEST_F(ComponentTest, NothingIsClearedBetweenCalls) {
  exactSpeed(200);
  squareShoulder(0.8, 2);
  c->fz = 0.1;
  c->zn = 2;
  c->dMin = 40;
  c->dMax = 44;
  ASSERT_TRUE(c->BoringRough());
  double vf = c->vf;
  EXPECT_GT(vf, 0);

  // Equal to dMin, which BoringRough refuses; this plants the error that the next calculation
  // leaves standing.
  c->dMax = 40;
  EXPECT_FALSE(c->BoringRough());
  ASSERT_NE(c->Err, 0);

  c->dMax = 60;
  c->fn = 0.3;
  c->lz = 100;
  ASSERT_TRUE(c->GeneralTurning()) << c->ErrMsg;
  // Err still holds the refusal of BoringRough although GeneralTurning has just succeeded. A
  // caller must therefore go by the return value, or reset Err itself before the call.
  EXPECT_EQ(c->Err, static_cast<int32_t>(0x80040208u));
  EXPECT_EQ(c->ErrMsg, "At least two different Dc!");
  EXPECT_EQ(c->vf, vf);  // general turning never writes vf
}

}  // namespace
}  // namespace turning_test
