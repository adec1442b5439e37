// SPDX-License-Identifier: MIT
#include "app/core/clsPropertys.h"

#include "app/core/HostValues.h"
#include "platform/automation/MemberTableBuilder.h"

// Ties the property names to the fields of the bag, so that let can store by name what a host
// entry hands over. The names are the bag's own and differ in places from those of clsQuorix: the
// turning entry puts its d into "Dc", its D2 into "Dc2" and its TLife into "t", although the bag
// has a TLife too. Renaming a row therefore breaks callers that the compiler cannot point out, as
// they pass the name as text.
const automation::MemberTable& clsPropertys::memberTable() const {
  using C = clsPropertys;
  // Built once, at the first call, and shared by every bag: the rows hold pointers to members, not
  // values of one object. They follow the order of the fields in the header, and a field without a
  // row cannot be reached by name. The type of the field decides the conversion: n_max is a 32-bit
  // integer, so 1250.5 is stored as 1250 and 1251.5 as 1252.
  static const automation::MemberTable table = automation::MemberTableBuilder<C>()
                                                   .property("Internal", &C::Internal)
                                                   .property("TPI", &C::TPI)
                                                   .property("Pitch", &C::Pitch)
                                                   .property("NoOfPoints", &C::NoOfPoints)
                                                   .property("ThreadType", &C::ThreadType)
                                                   .property("Product2", &C::Product2)
                                                   .property("Product1", &C::Product1)
                                                   .property("n_max", &C::n_max)
                                                   .property("ShankCarbide", &C::ShankCarbide)
                                                   .property("D21", &C::D21)
                                                   .property("L3", &C::L3)
                                                   .property("D3", &C::D3)
                                                   .property("nap", &C::nap)
                                                   .property("Starts", &C::Starts)
                                                   .property("L", &C::L)
                                                   .property("zn", &C::zn)
                                                   .property("Ejector", &C::Ejector)
                                                   .property("la", &C::la)
                                                   .property("Wiper", &C::Wiper)
                                                   .property("n", &C::n)
                                                   .property("vc", &C::vc)
                                                   .property("TLife", &C::TLife)
                                                   .property("t", &C::t)
                                                   .property("lz", &C::lz)
                                                   .property("re2", &C::re2)
                                                   .property("Dc2", &C::Dc2)
                                                   .property("a", &C::a)
                                                   .property("vf", &C::vf)
                                                   .property("re", &C::re)
                                                   .property("fn", &C::fn)
                                                   .property("Ff", &C::Ff)
                                                   .property("HB", &C::HB)
                                                   .property("Dw", &C::Dw)
                                                   .property("Dm", &C::Dm)
                                                   .property("ae", &C::ae)
                                                   .property("aei", &C::aei)
                                                   .property("ap", &C::ap)
                                                   .property("zc", &C::zc)
                                                   .property("Dc", &C::Dc)
                                                   .property("iC", &C::iC)
                                                   .property("KappaR", &C::KappaR)
                                                   .property("hm", &C::hm)
                                                   .property("fz", &C::fz)
                                                   .property("Grade", &C::Grade)
                                                   .property("hex", &C::hex)
                                                   .build();
  // A host's NaN, infinity or endless text never reaches a property.
  static const automation::MemberTable refusing = modQuorix::RefusingUnfitValues(table);
  // The checking table is the one handed out, so a put by name meets the checks before it changes
  // a field. C++ code that assigns a field directly passes by both the checks and the conversions.
  return refusing;
}
