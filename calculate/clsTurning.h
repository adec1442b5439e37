// SPDX-License-Identifier: MIT
// The turning calculation class: general turning, boring, parting and grooving, threading.
#pragma once

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Orvalis/ITurningCuttingEquations.h"
#include "Orvalis/IUtil.h"
#include "Rennick/clsTurning.h"
#include "platform/automation/AutomationError.h"

namespace Rennick {

// Validation codes of clsTurning, added to the automation error base.
namespace turning_error {
inline constexpr int32_t MaxRpmReached = 0x203;     // "out of range - max RPM would be reached!"
inline constexpr int32_t ToolLifeTooShort = 0x204;  // "out of range - choose larger value!"
inline constexpr int32_t ToolLifeTooLong = 0x205;   // "out of range - choose smaller value!"
inline constexpr int32_t SameDiameters = 0x208;     // "At least two different Dc!"
inline constexpr int32_t MissingValue = 0x212;      // ErrMsg names the value: "L3", "D21", "HB", ...
}  // namespace turning_error

class clsTurning final : public TurningComponent {
 public:
  std::string progId() const override { return ProgId; }
  const automation::MemberTable& memberTable() const override;

  bool Calc_Vc_Turning(bool& bRadians) override;
  bool Threading() override;
  bool Calc_Vc_Threading() override;
  double Get_ap_x(int32_t& Index) override;
  bool GeneralTurning() override;
  bool BoringRough() override;
  bool BoringFine() override;
  bool PartingGrooving() override;
  bool Calc_Vc_PartingGrooving(bool& bRadians) override;
  bool Calc_hex_hm() override;

 private:
  // The formula objects of one calculation: created at its start, released when it returns on any path.
  struct Formulas {
    std::shared_ptr<Orvalis::IUtil> util;  // empty for the threading methods, which convert no angle
    std::shared_ptr<Orvalis::ITurningCuttingEquations> eq;
  };
  static Formulas createFormulas(bool withUtil = true);

  // Chip-thickness corrections of the corner radius (or of a grooving insert's two corners).
  struct Corrections {
    double hex_corr = 0;
    double hm_corr = 0;
  };

  // Runs one calculation; a run-time error or refusal raised inside sets Err and ErrMsg and gives False.
  template <class Body>
  bool trapped(Body body);
  [[noreturn]] void refuse(int32_t code, std::string text) const;
  [[noreturn]] void refuseToolLife(int32_t code);  // also t := TLife, nap := 0

  // Steps that several calculations share.
  void roundInsert(Orvalis::IUtil& util);
  Corrections cornerCorrections(const Formulas& f);
  void completeFeed(Orvalis::ITurningCuttingEquations& eq, const Corrections& c);
  double baseSpeed(Orvalis::ITurningCuttingEquations& eq, double hex_corr) const;
  bool hasHardnessData() const;
  void requireHardnessData() const;
  double hardnessFactor(Orvalis::ITurningCuttingEquations& eq) const;  // 0 when data are missing
  void roundSpeed(bool inch);
  void speedRangeAt(Orvalis::ITurningCuttingEquations& eq, double Dn);

  // General turning; each branch returns the diameter Dn below which n_max limits the speed.
  double toolLifeGiven(Orvalis::ITurningCuttingEquations& eq, double vc0, double HB_comp, double lm);
  double passesGiven(Orvalis::ITurningCuttingEquations& eq, double vc0, double HB_comp, double lm);
  double cutTime(Orvalis::ITurningCuttingEquations& eq, double lm, double Dn, double n_mean) const;

  // Boring.
  void boringSpeed(Orvalis::ITurningCuttingEquations& eq, double hex_corr);
  void capBarSpeed();
  void boringResults(Orvalis::ITurningCuttingEquations& eq);

  // Parting and grooving.
  Corrections groovingCorrections(const Formulas& f);
  void limitedSpeeds(Orvalis::ITurningCuttingEquations& eq, double Dn);

  // Threading.
  void fillInfeeds(Orvalis::ITurningCuttingEquations& eq, int32_t passes);

  // Cumulative infeed depths of single-point threading: element k after pass k + 1.
  std::vector<double> infeeds_;
};

template <class Body>
bool clsTurning::trapped(Body body) {
  try {
    return body();
  } catch (const automation::AutomationError& e) {
    Err = e.number();
    ErrMsg = e.description();
  } catch (const std::bad_alloc&) {
    Err = automation::err::OutOfMemory;
    ErrMsg = automation::standardErrorText(Err);
  }
  return false;
}

}  // namespace Rennick
