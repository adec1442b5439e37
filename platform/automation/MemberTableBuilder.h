// SPDX-License-Identifier: MIT
// Builds a class's member table from its C++ members, so that one list serves typed and by-name
// callers: MemberTableBuilder<Util>().method("Log10", &Util::Log10).property("vc", &clsTurning::vc).
// The members' C++ types are kept in the table as well (DeclaredType), for interfaces generated from it.
#pragma once

#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/automation/AutomationError.h"
#include "platform/automation/Object.h"

namespace automation {

template <class T>
struct VariantTraits;

template <>
struct VariantTraits<Variant> {
  static constexpr DeclaredType type = DeclaredType::Variant;
  static Variant from(const Variant& v) { return v; }
  static Variant to(const Variant& v) { return v; }
};
template <>
struct VariantTraits<double> {
  static constexpr DeclaredType type = DeclaredType::Double;
  static double from(const Variant& v) { return v.toDouble(); }
  static Variant to(double v) { return v; }
};
template <>
struct VariantTraits<int32_t> {
  static constexpr DeclaredType type = DeclaredType::Long;
  static int32_t from(const Variant& v) { return v.toLong(); }
  static Variant to(int32_t v) { return v; }
};
template <>
struct VariantTraits<int16_t> {
  static constexpr DeclaredType type = DeclaredType::Integer;
  static int16_t from(const Variant& v) { return v.toInteger(); }
  static Variant to(int16_t v) { return Variant::integer(v); }
};
template <>
struct VariantTraits<bool> {
  static constexpr DeclaredType type = DeclaredType::Boolean;
  static bool from(const Variant& v) { return v.toBool(); }
  static Variant to(bool v) { return v; }
};
template <>
struct VariantTraits<std::string> {
  static constexpr DeclaredType type = DeclaredType::String;
  static std::string from(const Variant& v) { return v.toString(); }
  static Variant to(std::string v) { return v; }
};
template <>
struct VariantTraits<std::shared_ptr<Object>> {
  static constexpr DeclaredType type = DeclaredType::Object;
  static std::shared_ptr<Object> from(const Variant& v) { return v.isEmpty() ? nullptr : v.toObject(); }
  static Variant to(std::shared_ptr<Object> v) { return v ? Variant(std::move(v)) : Variant(); }
};

// A parameter taken by non-const reference: its value goes back into the caller's argument.
template <class P>
inline constexpr bool writesBack = std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;

template <class R>
constexpr DeclaredType declaredTypeOf() {
  if constexpr (std::is_void_v<R>)
    return DeclaredType::None;
  else
    return VariantTraits<std::decay_t<R>>::type;
}

template <class C>
class MemberTableBuilder {
 public:
  // A method; parameters taken by non-const reference are written back into the caller's Args.
  // parameterNames, when given, name the parameters for hosts that read the interface.
  template <class R, class... P>
  MemberTableBuilder& method(std::string name, R (C::*fn)(P...), std::vector<std::string> parameterNames = {}) {
    Member m{std::move(name), Member::Kind::Method,
             [fn](Object& self, Args& args) {
               return invokeMember<R, P...>(static_cast<C&>(self), fn, args, std::index_sequence_for<P...>{});
             },
             {}, declaredTypeOf<R>(), {Parameter{declaredTypeOf<P>(), writesBack<P>, {}}...}};
    for (size_t i = 0; i < parameterNames.size() && i < m.parameters.size(); ++i)
      m.parameters[i].name = std::move(parameterNames[i]);
    members_.push_back(std::move(m));
    return *this;
  }

  // A read-write property backed by a data member.
  template <class T>
  MemberTableBuilder& property(std::string name, T C::*field) {
    Member m = fieldProperty(std::move(name), field);
    m.assign = [field](Object& self, const Variant& v) { static_cast<C&>(self).*field = VariantTraits<T>::from(v); };
    members_.push_back(std::move(m));
    return *this;
  }

  // A read-only property backed by a data member (letting it raises 450).
  template <class T>
  MemberTableBuilder& readOnly(std::string name, T C::*field) {
    members_.push_back(fieldProperty(std::move(name), field));
    return *this;
  }

  // A property with its own get and let procedures (get may be nullptr for write-only, let for
  // read-only).
  template <class G, class S>
  MemberTableBuilder& property(std::string name, G (C::*getter)(), void (C::*setter)(S)) {
    using T = std::decay_t<G>;
    using U = std::decay_t<S>;
    Member m = propertyMember(std::move(name), getter ? declaredTypeOf<G>() : declaredTypeOf<S>());
    if (getter)
      m.invoke = [getter](Object& self, Args&) { return VariantTraits<T>::to((static_cast<C&>(self).*getter)()); };
    if (setter)
      m.assign = [setter](Object& self, const Variant& v) {
        (static_cast<C&>(self).*setter)(VariantTraits<U>::from(v));
      };
    members_.push_back(std::move(m));
    return *this;
  }

  MemberTable build() { return MemberTable(std::move(members_)); }

 private:
  static Member propertyMember(std::string name, DeclaredType type) {
    Member m;
    m.name = std::move(name);
    m.kind = Member::Kind::Property;
    m.type = type;
    return m;
  }

  template <class T>
  static Member fieldProperty(std::string name, T C::*field) {
    Member m = propertyMember(std::move(name), VariantTraits<T>::type);
    m.invoke = [field](Object& self, Args&) { return VariantTraits<T>::to(static_cast<C&>(self).*field); };
    return m;
  }

  template <class R, class... P, size_t... I>
  static Variant invokeMember(C& self, R (C::*fn)(P...), Args& args, std::index_sequence<I...>) {
    if (args.size() != sizeof...(P)) raise(err::WrongNumberOfArguments, self.progId());
    std::tuple<std::decay_t<P>...> values{VariantTraits<std::decay_t<P>>::from(args[I])...};
    Variant result;
    if constexpr (std::is_void_v<R>) {
      (self.*fn)(std::get<I>(values)...);
    } else {
      result = VariantTraits<std::decay_t<R>>::to((self.*fn)(std::get<I>(values)...));
    }
    (writeBack<P>(args[I], std::get<I>(values)), ...);
    return result;
  }

  template <class P, class V>
  static void writeBack(Variant& slot, const V& value) {
    if constexpr (writesBack<P>) slot = VariantTraits<std::decay_t<P>>::to(value);
  }

  std::vector<Member> members_;
};

}  // namespace automation
