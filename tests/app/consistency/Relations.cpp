// SPDX-License-Identifier: MIT
#include "tests/app/consistency/Relations.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/runtime/Conversions.h"

namespace consistency {

namespace {

constexpr double Pi = 3.14159265358979;
constexpr double MmPerInch = 25.4;
// Spindle speed per (cutting speed / diameter): metric m/min and mm, inch ft/min and inches.
constexpr double MetricRevolutions = 1000 / Pi;
constexpr double InchRevolutions = 12 / Pi;
// The holemaking windows convert speeds at 3.28 ft per metre.
constexpr double DrillingInchRevolutions = 1000 / 3.28 / MmPerInch / Pi;
// Torque per (power / spindle speed): N m from kW, lbf ft from hp.
constexpr double MetricTorque = 9550;
constexpr double InchTorque = 9550 * 0.7376 / 1.34102;

// A shown number and half its display step.
struct Shown {
  double value;
  double half;
};

std::optional<Shown> number(std::string text) {
  if (!text.empty() && text.back() == '%') text.pop_back();
  const std::optional<double> value = runtime::parseNumber(text, {'.', ','});
  if (text.empty() || !value) return std::nullopt;
  const std::size_t point = text.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  return Shown{*value, 0.5 * std::pow(10.0, -decimals)};
}

// The sides of a range "a - b", or the text itself.
std::vector<std::string> sides(const std::string& text) {
  constexpr std::string_view separator = " - ";
  const std::size_t at = text.find(separator);
  if (at == std::string::npos) return {text};
  return {text.substr(0, at), text.substr(at + separator.size())};
}

using Formula = std::function<double(const std::vector<double>&)>;

class Checker {
 public:
  explicit Checker(const ShownTexts& shown) : shown_(shown) {}

  bool shows(const std::string& key) const { return shown_.count(key) > 0; }
  std::optional<Shown> operand(const std::string& key) const {
    auto it = shown_.find(key);
    if (it == shown_.end()) return std::nullopt;
    std::optional<Shown> value = number(it->second);
    if (auto coarse = steps_.find(key); value && coarse != steps_.end())
      value->half = std::max(value->half, coarse->second / 2);
    return value;
  }
  // A value the window shows in steps coarser than its last decimal (a speed in tens).
  void showsInSteps(const std::string& key, double step) { steps_[key] = step; }

  // The result's `side` of a range (0 for a single value) against `formula` over every combination of
  // the operands' ends (each shown value plus or minus half its step): the formulas are monotonic in
  // each operand, so the corners bound them.
  void check(const std::string& name, const std::string& result, int side, const std::vector<std::string>& keys,
             const Formula& formula) {
    if (!shows(result)) return;
    std::vector<Shown> operands;
    for (const std::string& key : keys) {
      if (!shows(key)) return;
      const std::optional<Shown> value = operand(key);
      if (!value) return;  // an input box left empty: the window names what is missing
      operands.push_back(*value);
    }
    const std::vector<std::string> texts = sides(shown_.at(result));
    const std::optional<Shown> got = side < static_cast<int>(texts.size()) ? number(texts[side]) : std::nullopt;
    if (!got) {
      report_ += name + ": " + result + " shows '" + shown_.at(result) + "'\n";
      return;
    }
    double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
    std::vector<double> corner(operands.size());
    for (unsigned mask = 0; mask < (1u << operands.size()); ++mask) {
      for (std::size_t k = 0; k < operands.size(); ++k)
        corner[k] = operands[k].value + ((mask >> k) & 1 ? operands[k].half : -operands[k].half);
      const double value = formula(corner);
      low = std::min(low, value);
      high = std::max(high, value);
    }
    const double slack = got->half + 1e-9 * std::fabs(got->value);
    if (got->value >= low - slack && got->value <= high + slack) return;
    report_ += name + ": " + result + " '" + texts[side] + "' but the shown";
    for (const std::string& key : keys) report_ += " " + key + " '" + shown_.at(key) + "'";
    report_ += " give " + runtime::numberToText(low, '.') + " .. " + runtime::numberToText(high, '.') + "\n";
  }

  // The spindle speed from the cutting speed and a diameter, capped at the largest spindle speed where
  // the window has one.
  void checkSpeed(const std::string& vc, const std::string& diameter, int side, double revolutions,
                  const std::string& n = "lbln") {
    std::optional<Shown> cap = operand("txtMaxn");
    if (!cap) cap = operand("txtn_max");
    const double most = cap && cap->value > 0 ? cap->value : std::numeric_limits<double>::max();
    check("n = vc / (pi D)", n, side, {vc, diameter},
          [=](const std::vector<double>& v) { return std::min(most, revolutions * v[0] / v[1]); });
  }

  // A range of two diameters: the spindle speeds in the order of the diameters, or one speed that both
  // give.
  void checkSpeedRange(const std::string& vc, const std::string& d0, const std::string& d1, double revolutions) {
    const bool range = shows("lbln") && sides(shown_.at("lbln")).size() > 1;
    checkSpeed(vc, d0, 0, revolutions);
    checkSpeed(vc, d1, range ? 1 : 0, revolutions);
  }

  void checkTorque(const std::string& torque, bool inch) {
    const double k = inch ? InchTorque : MetricTorque;
    check("Mc = k Pc / n", torque, 0, {"lblPc", "lbln"},
          [=](const std::vector<double>& v) { return k * v[0] / v[1]; });
  }

  const std::string& report() const { return report_; }
  void add(const std::string& lines) { report_ += lines; }

 private:
  const ShownTexts& shown_;
  std::map<std::string, double> steps_;
  std::string report_;
};

double times(const std::vector<double>& v) {
  double product = 1;
  for (double x : v) product *= x;
  return product;
}

// The removal rate of a cut ap x fn at the speed vc: cm3/min from m/min and mm, in3/min from ft/min and
// inches.
Formula removal(bool inch) {
  return [inch](const std::vector<double>& v) { return times(v) * (inch ? 12 : 1); };
}

// Turning removes the cut ap over the path from one diameter to the other in the machining time Tc
// (minutes): lm ap pi (Dm1 + Dm2) / 2 / Tc, lm = sqrt(lz^2 + (Dm1 - Dm2)^2 / 4); cm3 from mm3.
void turning(Checker& c, bool inch) {
  c.checkSpeedRange("lblVc", "txtd(0)", "txtd(1)", inch ? InchRevolutions : MetricRevolutions);
  c.check("Q = lm ap pi (Dm1 + Dm2) / (2 Tc)", "lblQ", 0, {"txtlz", "txtap", "txtd(0)", "txtd(1)", "lblTc"},
          [inch](const std::vector<double>& v) {
            const double lm = std::sqrt(v[0] * v[0] + (v[2] - v[3]) * (v[2] - v[3]) / 4);
            return lm * v[1] * Pi * (v[2] + v[3]) / (2 * v[4]) / (inch ? 1 : 1000);
          });
}

void partingGrooving(Checker& c, bool inch) {
  c.checkSpeedRange("lblVc", "txtd(0)", "txtd(1)", inch ? InchRevolutions : MetricRevolutions);
  c.check("Q = vc la fn", "lblQ", 0, {"lblVc", "txtla", "txtfn"}, removal(inch));
}

void threading(Checker& c, bool inch) {
  c.checkSpeed("lblVc", "txtd", 0, inch ? InchRevolutions : MetricRevolutions);
}

void boring(Checker& c, bool inch) {
  c.checkSpeed("lblVc", "txtd", 0, inch ? DrillingInchRevolutions : MetricRevolutions);
  if (c.shows("txtzn"))
    c.check("vf = fz zn n", "lblvf", 0, {"txtfz", "txtzn", "lbln"}, times);
  else
    c.check("vf = fz n", "lblvf", 0, {"txtfz", "lbln"}, times);
  if (c.shows("txtap")) c.check("Q = vc ap fz", "lblQ", 0, {"lblVc", "txtap", "txtfz"}, removal(inch));
}

void drilling(Checker& c, bool inch) {
  c.checkSpeed("txtVc", "txtd", 0, inch ? DrillingInchRevolutions : MetricRevolutions, "txtn");
  c.check("vf = fn n", "txtVf", 0, {"txtfn", "txtn"}, times);
  c.check("Q = Dc fn vc / 4", "lblQ", 0, {"txtd", "txtfn", "txtVc"},
          [inch](const std::vector<double>& v) { return times(v) / 4 * (inch ? 12 : 1); });
  c.check("Mc = k Pc / n", "lblMc", 0, {"lblPc", "txtn"},
          [inch](const std::vector<double>& v) { return (inch ? InchTorque : MetricTorque) * v[0] / v[1]; });
}

// The milling cutter's effective diameter at the depth of cut: a straight insert's from the entering
// angle (inch: the lead angle), a round insert's from its diameter iC, a ball-nose cutter's from D3.
enum class Cutter { Straight, Round, BallNose };

Formula effectiveDiameter(Cutter cutter, bool inch) {
  constexpr double Degree = Pi / 180;
  return [=](const std::vector<double>& v) {  // Dc, the angle / iC / D3, ap
    const double dc = v[0], shape = v[1], ap = v[2];
    switch (cutter) {
      case Cutter::Straight:
        if (inch) return dc + 2 * ap * std::tan(shape * Degree);
        return shape >= 90 ? dc : dc + 2 * ap / std::tan(shape * Degree);
      case Cutter::Round:
        return dc + 2 * std::sqrt(std::max(0.0, ap * (shape - ap)));
      case Cutter::BallNose:
        return 2 * std::sqrt(std::max(0.0, ap * (shape - ap)));
    }
    return dc;
  };
}

void milling(Checker& c, const ShownTexts& shown, bool inch) {
  const std::string header = shown.count("lblHeader") ? shown.at("lblHeader") : "";
  const Cutter cutter = !c.shows("txtd")                              ? Cutter::BallNose
                        : header.find("Round") != std::string::npos ? Cutter::Round
                                                                      : Cutter::Straight;
  const Formula dap = effectiveDiameter(cutter, inch);
  const double revolutions = inch ? InchRevolutions : MetricRevolutions;
  // A ball-nose cutter shows no Dc: its place in the corners is taken by a fixed 0.
  ShownTexts withDc = shown;
  if (cutter == Cutter::BallNose) withDc["txtd"] = "0";
  Checker effective(withDc);
  // The inch speed is shown in tens of ft/min.
  if (inch) {
    c.showsInSteps("lblVc", 10);
    effective.showsInSteps("lblVc", 10);
  }
  effective.check("n = vc / (pi Dap)", "lbln", 0, {"lblVc", "txtd", "txtKriCD3", "txtap"},
                  [&](const std::vector<double>& v) { return revolutions * v[0] / dap({v[1], v[2], v[3]}); });
  c.check("vf = fz z n", "lblVf", 0, {"txtfz", "txtz", "lbln"}, times);
  c.checkTorque("lblTorque", inch);
  // The removal rate of a general milling cut narrower than the cutter (the circular interpolation
  // shows the tool centre's feed beside the edge's and takes the paths' diameters).
  const std::optional<Shown> ae = c.operand("txtaeDm"), ap = c.operand("txtap"), shape = c.operand("txtKriCD3");
  const std::optional<Shown> dc = cutter == Cutter::BallNose ? Shown{0, 0} : c.operand("txtd");
  if (!c.shows("lblVfm") && ae && ap && shape && dc &&
      ae->value + ae->half < dap({dc->value - dc->half, shape->value, ap->value}))
    c.check("Q = ap ae vf / 1000", "lblQ", 0, {"txtap", "txtaeDm", "lblVf"},
            [inch](const std::vector<double>& v) { return times(v) / (inch ? 1 : 1000); });
  c.add(effective.report());
}

}  // namespace

std::string relationDifferences(const std::string& window, const ShownTexts& shown, bool inch) {
  Checker c(shown);
  if (window == "frmTurning") turning(c, inch);
  if (window == "frmPartGroov") partingGrooving(c, inch);
  if (window == "frmThreading") threading(c, inch);
  if (window == "frmBoringFine" || window == "frmBoringRough") boring(c, inch);
  if (window == "frmDrilling") drilling(c, inch);
  if (window == "frmMilling") milling(c, shown, inch);
  return c.report();
}

}  // namespace consistency
