#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "runtime/scene/Hook.h"

namespace rt {

class Argument;
class Asset;
class Component;
class Object;
struct Node;

/// How to read and copy values of one C++ type.
struct Codec {
  const std::type_info& valueType;
  /// References are looked up from `owner`, which is null inside assets.
  void (*read)(void* value, const Node& node, Object* owner);
  void (*assign)(void* to, const void* from);
  /// Points the references in a fresh copy at the copies of their targets.
  void (*repoint)(void* value);
};

struct FieldInfo {
  std::string_view name;
  std::ptrdiff_t offset;
  const Codec* codec;

  template <class V>
  bool Is() const {
    return codec->valueType == typeid(V);
  }
  /// The field within `owner`, which is of the described type.
  void* In(void* owner) const { return static_cast<std::byte*>(owner) + offset; }
  const void* In(const void* owner) const { return static_cast<const std::byte*>(owner) + offset; }
};

struct OperationInfo {
  std::string_view name;
  std::function<void(Component&, const Argument&)> call;
  /// Throws std::invalid_argument for a value that `call` cannot take. Null when it takes none.
  void (*checkArgument)(const Argument&);
};

/// What `Describe` says about a component, asset or record type.
struct TypeInfo {
  std::string_view name;  ///< Without namespaces.
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  HookSet hooks;
  bool runsEarly = false;

  std::unique_ptr<Component> (*makeComponent)() = nullptr;
  /// Whether a component is of this type or one derived from it.
  bool (*includes)(const Component*) = nullptr;
  std::shared_ptr<Asset> (*makeAsset)() = nullptr;
  /// Reads a whole value of the type.
  void (*read)(void* value, const Node& node, Object* owner) = nullptr;

  const FieldInfo* FindField(std::string_view name) const;
  const OperationInfo* FindOperation(std::string_view name) const;

  /// Reads each entry of a map into the field of its name. A faulty entry is reported and passed over.
  void ReadFields(void* value, const Node& map, Object* owner) const;
  void RepointFields(void* value) const;

  /// The type that content calls by this name, or null.
  static const TypeInfo* Find(std::string_view name);
  /// Every registered type, by name.
  static std::vector<const TypeInfo*> All();
  static bool Register(std::string_view name, const TypeInfo& (*describe)());
};

template <class T>
class Type;

template <class T>
const TypeInfo& TypeOf();

}  // namespace rt
