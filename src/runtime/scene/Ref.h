#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace rt {

class Entity;

namespace detail {

struct EntitySlot {
  Entity* entity = nullptr;
  std::uint32_t generation = 0;
};

/// Slot 0 is never taken, so that a zeroed id is none.
inline std::vector<EntitySlot> entitySlots(1);

[[noreturn]] void ThrowNone(const std::type_info& wanted);

}  // namespace detail

/// Names an entity for its lifetime; the same id never names another.
struct EntityId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  Entity* Resolve() const {
    const detail::EntitySlot& entry = detail::entitySlots[slot];
    return entry.generation == generation ? entry.entity : nullptr;
  }

  friend bool operator==(EntityId, EntityId) = default;
};

/// What a Ref can point at: an object or a component.
class Entity {
 public:
  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  EntityId entityId() const { return _entityId; }

 private:
  EntityId _entityId;
};

/// A handle to an object or component that reads as none once its target has gone. Using none throws.
/// Holding, copying and testing one needs only a declaration of T.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::convertible_to<T*> Pointer>
  Ref(Pointer target) : id(target ? target->entityId() : EntityId()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : id(target.entityId()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(Ref<U> other) : id(other.entityId()) {}

  /// `id` must name a T, or nothing.
  static Ref FromId(EntityId id) {
    Ref ref;
    ref.id = id;
    return ref;
  }

  T* get() const { return static_cast<T*>(id.Resolve()); }
  T& operator*() const {
    T* target = get();
    if (!target) [[unlikely]]
      detail::ThrowNone(typeid(T));
    return *target;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return id.Resolve() != nullptr; }

  /// The target as a U, or none if it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(id.Resolve());
  }

  EntityId entityId() const { return id; }

  /// Handles whose targets have gone equal each other and none.
  friend bool operator==(Ref a, Ref b) { return a.id.Resolve() == b.id.Resolve(); }

 private:
  EntityId id;
};

}  // namespace rt
