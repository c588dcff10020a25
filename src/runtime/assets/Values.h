#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/assets/EnumNames.h"
#include "runtime/assets/Node.h"
#include "runtime/assets/Resources.h"
#include "runtime/assets/TypeInfo.h"
#include "runtime/math/Curve.h"
#include "runtime/math/Math.h"
#include "runtime/scene/Ref.h"

/// How each kind of field is read from YAML and re-pointed after copying.
///
/// A type that wants a shorter form than a map of its fields offers `void Read(const Node&, Object* owner)`,
/// which may fall back on `TypeOf<T>().ReadFields`. If it holds references and has no `Describe`, it also
/// offers `void Repoint()`.
namespace rt {
namespace detail {

void ReadPlain(bool& value, const Node& node);
void ReadPlain(int& value, const Node& node);
void ReadPlain(unsigned& value, const Node& node);
void ReadPlain(std::int64_t& value, const Node& node);
void ReadPlain(float& value, const Node& node);
void ReadPlain(double& value, const Node& node);
void ReadPlain(std::string& value, const Node& node);
void ReadPlain(Vec2& value, const Node& node);
void ReadPlain(Vec3& value, const Node& node);
void ReadPlain(Vec4& value, const Node& node);
void ReadPlain(Quat& value, const Node& node);
void ReadPlain(Color& value, const Node& node);
void ReadPlain(Rect& value, const Node& node);
void ReadPlain(Curve& value, const Node& node);

int ReadEnumerator(std::span<const std::string_view> names, const Node& node);

/// The object that `node` names, or its first component, that `fits`.
EntityId ReadReference(const Node& node, Object* owner, bool (*fits)(const Entity*),
                       std::string_view typeName);

/// While a tree is being copied: the copy of `id` if it lies in the tree, else `id`.
EntityId CopyOf(EntityId id);

template <class V, template <class...> class Template>
inline constexpr bool IS = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IS<Template<Args...>, Template> = true;

template <class V>
inline constexpr bool IS_ARRAY = false;
template <class V, std::size_t N>
inline constexpr bool IS_ARRAY<std::array<V, N>> = true;

template <class V>
concept Described = requires {
  &V::Describe;
};

template <class T>
void ReadReference(Ref<T>& value, const Node& node, Object* owner) {
  const auto fits = [](const Entity* entity) { return dynamic_cast<const T*>(entity) != nullptr; };
  value = Ref<T>::FromId(ReadReference(node, owner, fits, TypeName<T>()));
}

}  // namespace detail

/// Throws ContentError when `node` is no V.
template <class V>
void ReadValue(V& value, const Node& node, Object* owner = nullptr) {
  using namespace detail;
  if constexpr (requires { value.Read(node, owner); }) {
    value.Read(node, owner);
  } else if constexpr (Described<V>) {
    TypeOf<V>().ReadFields(&value, node, owner);
  } else if constexpr (std::is_enum_v<V>) {
    value = static_cast<V>(ReadEnumerator(ENUM_NAMES<V>, node));
  } else if constexpr (IS<V, Ref>) {
    ReadReference(value, node, owner);
  } else if constexpr (IS<V, std::optional>) {
    value.reset();
    if (!node.isNull()) ReadValue(value.emplace(), node, owner);
  } else if constexpr (IS<V, std::shared_ptr>) {
    using Target = std::remove_const_t<typename V::element_type>;
    if constexpr (std::derived_from<Target, Asset>) {
      value = Resources::Read<Target>(node);
    } else if (node.isNull()) {
      value = nullptr;
    } else {
      auto record = std::make_shared<Target>();
      ReadValue(*record, node, nullptr);
      value = std::move(record);
    }
  } else if constexpr (IS<V, std::vector>) {
    value.clear();
    for (const Node& item : node.AsList()) {
      typename V::value_type element{};
      ReadValue(element, item, owner);
      value.push_back(std::move(element));
    }
  } else if constexpr (IS_ARRAY<V>) {
    if (node.AsList().size() != value.size())
      node.Fail("expected " + std::to_string(value.size()) + " entries");
    for (std::size_t i = 0; i < value.size(); ++i) ReadValue(value[i], node.items[i], owner);
  } else if constexpr (IS<V, std::map>) {
    value.clear();
    for (const Node& entry : node.AsMap()) {
      typename V::key_type key{};
      ReadValue(key, entry.KeyAsScalar());
      ReadValue(value[key], entry, owner);
    }
  } else {
    ReadPlain(value, node);
  }
}

/// For a `Repoint` of one's own: re-points every reference within `value`.
template <class V>
void RepointValue(V& value) {
  using namespace detail;
  if constexpr (requires { value.Repoint(); }) {
    value.Repoint();
  } else if constexpr (Described<V>) {
    TypeOf<V>().RepointFields(&value);
  } else if constexpr (IS<V, Ref>) {
    value = V::FromId(CopyOf(value.entityId()));
  } else if constexpr (IS<V, std::optional>) {
    if (value) RepointValue(*value);
  } else if constexpr (IS<V, std::vector> || IS_ARRAY<V>) {
    if constexpr (std::is_class_v<typename V::value_type>) {
      for (auto& element : value) RepointValue(element);
    }
  } else if constexpr (IS<V, std::map>) {
    for (auto& entry : value) RepointValue(entry.second);
  }
}

template <class V>
inline constexpr Codec CODEC = {
    typeid(V),
    [](void* value, const Node& node, Object* owner) { ReadValue(*static_cast<V*>(value), node, owner); },
    [](void* to, const void* from) { *static_cast<V*>(to) = *static_cast<const V*>(from); },
    [](void* value) { RepointValue(*static_cast<V*>(value)); },
};

}  // namespace rt
