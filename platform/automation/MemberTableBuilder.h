// SPDX-License-Identifier: MIT
// Builds a class's member table from its C++ members, so that one list serves typed and by-name
// callers: MemberTableBuilder<Util>().method("Log10", &Util::Log10).property("vc", &clsTurning::vc).
#pragma once

#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/automation/AutomationError.h"
#include "platform/automation/Object.h"

namespace automation {

template <class T>
struct VariantTraits;

template <>
struct VariantTraits<Variant> {
  static Variant from(const Variant& v) { return v; }
  static Variant to(const Variant& v) { return v; }
};
template <>
struct VariantTraits<double> {
  static double from(const Variant& v) { return v.toDouble(); }
  static Variant to(double v) { return v; }
};
template <>
struct VariantTraits<int32_t> {
  static int32_t from(const Variant& v) { return v.toLong(); }
  static Variant to(int32_t v) { return v; }
};
template <>
struct VariantTraits<int16_t> {
  static int16_t from(const Variant& v) { return v.toInteger(); }
  static Variant to(int16_t v) { return Variant::integer(v); }
};
template <>
struct VariantTraits<bool> {
  static bool from(const Variant& v) { return v.toBool(); }
  static Variant to(bool v) { return v; }
};
template <>
struct VariantTraits<std::string> {
  static std::string from(const Variant& v) { return v.toString(); }
  static Variant to(std::string v) { return v; }
};
template <>
struct VariantTraits<std::shared_ptr<Object>> {
  static std::shared_ptr<Object> from(const Variant& v) { return v.isEmpty() ? nullptr : v.toObject(); }
  static Variant to(std::shared_ptr<Object> v) { return v ? Variant(std::move(v)) : Variant(); }
};

template <class C>
class MemberTableBuilder {
 public:
  // A method; parameters taken by non-const reference are written back into the caller's Args.
  template <class R, class... P>
  MemberTableBuilder& method(std::string name, R (C::*fn)(P...)) {
    members_.push_back({std::move(name), Member::Kind::Method,
                        [fn](Object& self, Args& args) {
                          return invokeMember<R, P...>(static_cast<C&>(self), fn, args,
                                                       std::index_sequence_for<P...>{});
                        },
                        {}});
    return *this;
  }

  // A read-write property backed by a data member.
  template <class T>
  MemberTableBuilder& property(std::string name, T C::*field) {
    members_.push_back({std::move(name), Member::Kind::Property,
                        [field](Object& self, Args&) { return VariantTraits<T>::to(static_cast<C&>(self).*field); },
                        [field](Object& self, const Variant& v) {
                          static_cast<C&>(self).*field = VariantTraits<T>::from(v);
                        }});
    return *this;
  }

  // A read-only property backed by a data member (letting it raises 450).
  template <class T>
  MemberTableBuilder& readOnly(std::string name, T C::*field) {
    members_.push_back({std::move(name), Member::Kind::Property,
                        [field](Object& self, Args&) { return VariantTraits<T>::to(static_cast<C&>(self).*field); },
                        {}});
    return *this;
  }

  // A property with its own get and let procedures (let may be nullptr for read-only).
  template <class G, class S>
  MemberTableBuilder& property(std::string name, G (C::*getter)(), void (C::*setter)(S)) {
    using T = std::decay_t<G>;
    using U = std::decay_t<S>;
    Member m{std::move(name), Member::Kind::Property,
             [getter](Object& self, Args&) { return VariantTraits<T>::to((static_cast<C&>(self).*getter)()); },
             {}};
    if (setter)
      m.assign = [setter](Object& self, const Variant& v) {
        (static_cast<C&>(self).*setter)(VariantTraits<U>::from(v));
      };
    members_.push_back(std::move(m));
    return *this;
  }

  MemberTable build() { return MemberTable(std::move(members_)); }

 private:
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
    if constexpr (std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>)
      slot = VariantTraits<std::decay_t<P>>::to(value);
  }

  std::vector<Member> members_;
};

}  // namespace automation
