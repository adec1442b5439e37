// SPDX-License-Identifier: MIT
// The milling calculation class: general milling and circular interpolation with straight-edged and
// round inserts (ball-nose cutters count as round, with their ball diameter in iC).
#pragma once

#include <memory>
#include <optional>

#include "Orvalis/IMillingCuttingEquations.h"
#include "Orvalis/IUtil.h"
#include "Rennick/clsMilling.h"

namespace Rennick {

class clsMilling final : public MillingComponent {
 public:
  bool Calc_Dap(bool Round) override;
  double Calc_Vc(int32_t iType, bool bRound, bool bRadians) override;
  bool GeneralStraightInsert() override;
  bool InternalStraightInsert() override;
  bool ExternalStraightInsert() override;
  bool InternalRoundInsert() override;
  bool ExternalRoundInsert() override;
  bool GeneralRoundInsert() override;

  std::string progId() const override { return ProgId; }
  const automation::MemberTable& memberTable() const override;

 private:
  // Codes of the validation errors, on the automation error base.
  static constexpr int32_t kMissingInput = 0x201;  // an input is 0, or ae + aei exceeds Dap
  static constexpr int32_t kDiameter = 0x202;      // the cutter does not fit the circular path

  enum class Insert { Straight, Round };
  enum class Path { Internal, External };

  // The formula objects of one call, created at its start and released when it returns.
  struct Formulas {
    std::shared_ptr<Orvalis::IUtil> util;
    std::shared_ptr<Orvalis::IMillingCuttingEquations> eq;
  };
  static Formulas CreateFormulas();

  bool CheckMillingInput();
  bool Refuse(int32_t code, const char* text);
  bool RefuseFailedFeedSearch();
  bool ReachableFeed() const;

  // Shared steps of the calculation methods.
  void InsertGeometry(Insert insert, Orvalis::IMillingCuttingEquations& eq);
  bool EngagementFits(Orvalis::IMillingCuttingEquations& eq);
  void EngagementAngles(const Formulas& f);
  void CuttingSpeed(Orvalis::IMillingCuttingEquations& eq);
  static int32_t RoundSpeed(double& speed);
  void SpindleSpeedAndFeed(Orvalis::IMillingCuttingEquations& eq);
  void PowerAndTorque(Orvalis::IMillingCuttingEquations& eq, double kc1);

  // General milling.
  bool General(Insert insert);
  void CompleteGeneralFeed(Insert insert, Orvalis::IMillingCuttingEquations& eq);
  void ChipThicknessGeneral(Insert insert, Orvalis::IMillingCuttingEquations& eq);

  // Circular interpolation.
  bool Circular(Path path, Insert insert);
  bool CheckDiameters();
  bool CompleteCircularFeed(Path path, Insert insert, const Formulas& f);
  void RadialEngagement(Path path, Insert insert, Orvalis::IMillingCuttingEquations& eq);
  void MeanChipThickness(Path path, Insert insert, const Formulas& f);
  double MeanChipThicknessFormula(Path path, Insert insert, Orvalis::IMillingCuttingEquations& eq);
  bool ChipThicknessFromFeed(Path path, Insert insert, Orvalis::IMillingCuttingEquations& eq);
  bool FeedFromMeanChipThickness(Path path, Insert insert, const Formulas& f, bool completeFz);
  double FeedFormulaFromHm(Path path, Insert insert, Orvalis::IMillingCuttingEquations& eq);
  void FeedFromChipThickness(Path path, Insert insert, Orvalis::IMillingCuttingEquations& eq);
  double RadialDepth(Path path) const;
  bool PathTest() const { return Dw / 2 + Dm / 2 >= Dap; }

  // The chip thickness that gives the wanted feed per tooth W on the internal or external path;
  // nullopt when the search fails.
  std::optional<double> Solve_fz(Path path, double W, Orvalis::IMillingCuttingEquations& eq);

  // The feed part of Calc_Vc: it completes fewer values than the calculation methods.
  bool SpeedFeedGeneral(Insert insert, const Formulas& f);
  bool SpeedFeedCircular(Path path, Insert insert, const Formulas& f);
};

}  // namespace Rennick
