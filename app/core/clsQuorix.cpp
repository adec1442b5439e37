// SPDX-License-Identifier: MIT
#include "app/core/clsQuorix.h"

#include "app/core/HostEntry.h"
#include "app/core/HostValues.h"
#include "app/core/Language.h"
#include "app/core/ProgramLife.h"
#include "app/core/SharedHelpers.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"
#include "platform/automation/MemberTableBuilder.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"

using namespace modQuorix;

namespace {

// Both limits have to hold before the index is used as a size: -1 would turn into a resize to 0
// elements, followed by an access outside the store, and a huge index would allocate that many
// presets. The limit itself is allowed, so 10000 passes and 10001 is refused.
void checkPresetIndex(int32_t Index) {
  if (Index < 0) automation::raise(automation::err::SubscriptOutOfRange, clsQuorix::ProgId);
  if (Index > clsQuorix::PresetIndexLimit)
    automation::raise(automation::err::SubscriptOutOfRange, clsQuorix::ProgId,
                      "Preset index " + std::to_string(Index) + " is above the limit of " +
                          std::to_string(clsQuorix::PresetIndexLimit) + ".");
}

// A host's call runs as one event chain of the windows: errors of the windows it opens reach the host,
// and End stops the chain.
void runHostCall(const std::function<void()>& body) {
  forms::Application::current().invoke(body);
}

}  // namespace

// An unknown code still ends up in Language_, so the host reads back its own text while the
// program runs in "ENG". The global is set first because the move leaves code without a dependable
// value.
void clsQuorix::setLanguage(std::string code) {
  gsLanguage = IsLanguageCode(code) ? code : "ENG";
  Language_ = std::move(code);
}

// Works in two stages: every check runs on the arguments first, then the store is changed. A
// refused call thus cannot leave a half-written preset or an emptied set behind.
bool clsQuorix::Populate_QRGM_Struct(int32_t Index, int32_t QRGM_ID, double hex, std::string Grade,
                                     double ap) {
  try {
    checkPresetIndex(Index);
    RefuseNonFinite(hex);
    RefuseNonFinite(ap);
    // The length check and the test for an empty grade both see the trimmed text, so blanks around
    // a grade do not count towards the limit and a grade of blanks counts as none.
    std::string grade = TrimmedBlanks(Grade);
    RefuseLongText(grade, "grade");
    // Nothing below can fail but the allocation of new elements, which leaves the store as it was.
    if (Index == 0) gPresets.clear();
    // The store always ends at the index just written. After presets 0, 1 and 2, a call with Index
    // 1 leaves two elements and drops the third; a call with Index 4 instead makes five, with
    // element 3 left at its defaults.
    gPresets.resize(static_cast<size_t>(Index) + 1);
    QrgmPreset& preset = gPresets[Index];
    preset.QRGM_ID = QRGM_ID;
    // An empty grade, like an ap of 0 or less further down, leaves the element's present value
    // alone, whereas QRGM_ID and hex are overwritten each time. Writing index 1 with ap 2 and then
    // again with ap 0 keeps the 2.
    if (!grade.empty()) preset.Grade = std::move(grade);
    preset.hex = hex;
    if (ap > 0) preset.ap = ap;
    return true;
  } catch (const std::exception& error) {
    // The error ends here in a box, so the host learns of it by the False and not by an automation
    // error.
    ShowError(error);
    return false;
  }
}

void clsQuorix::ShowMainForm() {
  runHostCall([this] {
    // Set before any window exists, so that the flag already holds when the main window can first
    // be closed.
    gbQuitOnUnload = true;
    // Written ahead of StartMainMenu, so that a read of the setting during the start finds the
    // host's unit system. A failed write does not stop the start, since WriteFile reports it in a
    // box of its own.
    gIni.WriteFile("Settings", "Metric", Metric ? "True" : "False");
    StartMainMenu();
    // Relies on StartMainMenu having filled gfrmMain, so the two calls cannot change places.
    gfrmMain->setFocus();
  });
}

const automation::MemberTable& clsQuorix::memberTable() const {
  using C = clsQuorix;
  // One table serves all instances and is built at the first call. Language is the one property
  // with a get and a put function: a put by name has to run setLanguage to switch the program's
  // language too.
  static const automation::MemberTable table = automation::MemberTableBuilder<C>()
                                                   .property("Internal", &C::Internal)
                                                   .property("NoOfPoints", &C::NoOfPoints)
                                                   .property("TPI", &C::TPI)
                                                   .property("Pitch", &C::Pitch)
                                                   .method("Populate_QRGM_Struct", &C::Populate_QRGM_Struct,
                                                           {"Index", "QRGM_ID", "hex", "Grade", "ap"})
                                                   .property("ThreadType", &C::ThreadType)
                                                   .property("ShankCarbide", &C::ShankCarbide)
                                                   .property("D21", &C::D21)
                                                   .property("L3", &C::L3)
                                                   .property("D3", &C::D3)
                                                   .property("nap", &C::nap)
                                                   .property("L", &C::L)
                                                   .property("Language", &C::Language, &C::setLanguage)
                                                   .property("Ejector", &C::Ejector)
                                                   .property("Product2", &C::Product2)
                                                   .property("Product1", &C::Product1)
                                                   .property("re2", &C::re2)
                                                   .property("la", &C::la)
                                                   .property("a", &C::a)
                                                   .property("TLife", &C::TLife)
                                                   .property("n_max", &C::n_max)
                                                   .property("D2", &C::D2)
                                                   .property("lz", &C::lz)
                                                   .property("vc", &C::vc)
                                                   .property("n", &C::n)
                                                   .property("vf", &C::vf)
                                                   .property("zc", &C::zc)
                                                   .property("Dm", &C::Dm)
                                                   .property("Dw", &C::Dw)
                                                   .property("ae", &C::ae)
                                                   .property("aei", &C::aei)
                                                   .property("ap", &C::ap)
                                                   .property("Metric", &C::Metric)
                                                   .property("Formula", &C::Formula)
                                                   .method("ShowMainForm", &C::ShowMainForm)
                                                   .method("ShowFormMilling", &C::ShowFormMilling)
                                                   .method("ShowFormTurning", &C::ShowFormTurning)
                                                   .method("ShowFormHolemaking", &C::ShowFormHolemaking)
                                                   .property("hm", &C::hm)
                                                   .property("hex", &C::hex)
                                                   .property("fz", &C::fz)
                                                   .property("fn", &C::fn)
                                                   .property("re", &C::re)
                                                   .property("iC", &C::iC)
                                                   .property("KappaR", &C::KappaR)
                                                   .property("d", &C::d)
                                                   .property("Grade", &C::Grade)
                                                   .build();
  // A host's NaN, infinity or endless text never reaches a property, nor an n_max that a choice
  // window's bag cannot hold as a Long.
  static const automation::MemberTable refusing = RefusingBeyondLong(RefusingUnfitValues(table), "n_max");
  // Handing out the outer table puts both checks in front of each put by name. An n_max of
  // 3000000000 fits the Double here but exceeds 2147483647, so it is refused at the put and not
  // later, when a menu path fills the bag.
  return refusing;
}
