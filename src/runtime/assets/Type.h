#pragma once

#include <bit>
#include <concepts>
#include <type_traits>

#include "runtime/assets/Argument.h"
#include "runtime/assets/Asset.h"
#include "runtime/assets/TypeInfo.h"
#include "runtime/assets/Values.h"
#include "runtime/routines/Routine.h"

namespace rt {
namespace detail {

/// Finds out which hooks a component type overrides. Defined beside Component.
template <class T>
struct HookProbe;

void StartNamed(Component& owner, std::string_view name, Routine routine);

template <class Owner>
Owner* DescribedBy(void (*)(Type<Owner>&));

}  // namespace detail

/// Collects the fields that content sets on a T and the operations that it may call:
///
///     void ObjectGenerator::Describe(rt::Type<ObjectGenerator>& type) {
///       type.Extends<ObjectBase>();
///       RT_FIELDS(type, prefab, parent, createTime);
///       RT_OPERATIONS(type, Restart);
///     }
///     RT_REGISTER(ObjectGenerator);
///
/// A type that adds neither needs no `Describe` of its own. Copying takes over described fields only.
template <class T>
class Type {
 public:
  using Self = T;

  explicit Type(TypeInfo& info) : info(info) {}

  /// Takes over the description of T's first base class. Comes before T's own entries.
  template <class Base>
  requires std::derived_from<T, Base>
  void Extends() {
    static_assert(std::is_polymorphic_v<T> == std::is_polymorphic_v<Base>, "The base must lie at T's start");
    const TypeInfo& base = TypeOf<Base>();
    info.fields = base.fields;
    info.operations = base.operations;
    info.runsEarly = base.runsEarly;
  }

  template <class V, class Owner>
  void Field(std::string_view name, V Owner::*member) {
    // A pointer to a data member is the member's offset.
    info.fields.push_back({name, std::bit_cast<std::ptrdiff_t>(static_cast<V T::*>(member)), &CODEC<V>});
  }

  /// An operation takes nothing, or one number, bool, enumerator or text. One that returns a Routine
  /// starts it under the operation's name.
  template <class Result, class Owner, class... Parameter>
  void Operation(std::string_view name, Result (Owner::*function)(Parameter...)) {
    Add<Result, Parameter...>(name, function);
  }
  template <class Result, class Owner, class... Parameter>
  void Operation(std::string_view name, Result (Owner::*function)(Parameter...) const) {
    Add<Result, Parameter...>(name, function);
  }
  /// A static operation.
  template <class Result, class... Parameter>
  void Operation(std::string_view name, Result (*function)(Parameter...)) {
    Add<Result, Parameter...>(name, [function](T&, Parameter... value) { return function(value...); });
  }
  /// For overloads and default arguments: `type.Operation("Explosion", +[](Boss& boss) { boss.Explosion();
  /// })`.
  template <class Result, class... Parameter>
  void Operation(std::string_view name, Result (*function)(T&, Parameter...)) {
    Add<Result, Parameter...>(name, function);
  }

  /// OnFrame runs before that of the types that do not ask for this.
  void RunEarly() { info.runsEarly = true; }

 private:
  template <class Result, class... Parameter, class Function>
  void Add(std::string_view name, Function function) {
    static_assert(sizeof...(Parameter) <= 1, "Content passes at most one argument");
    OperationInfo& operation = info.operations.emplace_back();
    operation.name = name;
    operation.call = [name, function](Component& component, [[maybe_unused]] const Argument& argument) {
      const auto run = [&] {
        return std::invoke(function, static_cast<T&>(component),
                           argument.As<std::remove_cvref_t<Parameter>>()...);
      };
      if constexpr (std::is_same_v<Result, Routine>) {
        detail::StartNamed(component, name, run());
      } else {
        static_cast<void>(run());
      }
    };
    if constexpr (sizeof...(Parameter) == 1) {
      operation.checkArgument = [](const Argument& argument) {
        argument.As<std::remove_cvref_t<Parameter>...>();
      };
    }
  }

  TypeInfo& info;
};

namespace detail {

template <class T>
TypeInfo Inspect() {
  TypeInfo info;
  info.name = TypeName<T>();
  if constexpr (Described<T>) {
    using Owner = std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>;
    Type<T> type(info);
    if constexpr (std::is_same_v<Owner, T>) {
      T::Describe(type);
    } else {
      type.template Extends<Owner>();
    }
  }
  info.read = [](void* value, const Node& node, Object* owner) {
    ReadValue(*static_cast<T*>(value), node, owner);
  };

  if constexpr (std::derived_from<T, Component>) {
    info.hooks = HookProbe<T>::Overridden(info.runsEarly);
    info.includes = [](const Component* component) { return dynamic_cast<const T*>(component) != nullptr; };
    if constexpr (std::is_default_constructible_v<T>) {
      info.makeComponent = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
  } else if constexpr (std::derived_from<T, Asset> && std::is_default_constructible_v<T>) {
    info.makeAsset = []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); };
  }
  return info;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = detail::Inspect<T>();
  return info;
}

}  // namespace rt

/// Lets content name a component or asset type, without its namespace. Once, in the type's source file.
#define RT_REGISTER(T)                                                 \
  [[maybe_unused]] static const bool RT_JOIN(isRegistered, __LINE__) = \
      ::rt::TypeInfo::Register(::rt::detail::TypeName<T>(), &::rt::TypeOf<T>)

/// Describe up to 64 fields or operations under their own names.
#define RT_FIELDS(type, ...) RT_REPEAT(RT_EACH(type, Field, __VA_ARGS__)) static_cast<void>(0)
#define RT_OPERATIONS(type, ...) RT_REPEAT(RT_EACH(type, Operation, __VA_ARGS__)) static_cast<void>(0)

#define RT_EACH(type, add, member, ...)                                      \
  type.add(#member, &std::remove_reference_t<decltype(type)>::Self::member); \
  __VA_OPT__(RT_EACH_AGAIN RT_PARENTHESES(type, add, __VA_ARGS__))
#define RT_EACH_AGAIN() RT_EACH
#define RT_PARENTHESES ()
#define RT_REPEAT(...) RT_REPEAT16(RT_REPEAT16(RT_REPEAT16(RT_REPEAT16(__VA_ARGS__))))
#define RT_REPEAT16(...) RT_REPEAT4(RT_REPEAT4(RT_REPEAT4(RT_REPEAT4(__VA_ARGS__))))
#define RT_REPEAT4(...) RT_REPEAT1(RT_REPEAT1(RT_REPEAT1(RT_REPEAT1(__VA_ARGS__))))
#define RT_REPEAT1(...) __VA_ARGS__
#define RT_JOIN(a, b) RT_JOIN_EXPANDED(a, b)
#define RT_JOIN_EXPANDED(a, b) a##b
