#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/scene/Component.h"
#include "runtime/scene/Transform.h"

namespace rt {

struct Scene;

/// Whether a search goes into children that are switched off.
enum class Search { Active, All };

/// A named node of a scene that carries components. This header is all that most components need.
class Object final : public Entity {
 public:
  /// A new, empty, active object below `parent`, or at the root of the active scene.
  static Object& Create(std::string name, Ref<Transform> parent = nullptr);

  /// A copy of this template or live tree, named "<name>(Clone)", with its local values below `parent` or
  /// at the root of the active scene. References within the tree point at the copies.
  Object& Copy(Ref<Transform> parent = nullptr) const;

  /// The tree goes at the end of the frame. It gets no frame hook or contact from now on.
  void Destroy();
  bool isDoomed() const { return _transform.isDoomed(); }

  /// Lets this object's whole tree, from its root, outlive every scene load.
  void KeepAcrossScenes();

  const std::string& name() const { return _name; }
  void name(std::string value) { _name = std::move(value); }
  /// The names from the root down, for messages.
  std::string path() const;

  /// The object's own switch.
  bool active() const { return _active; }
  void active(bool value);
  /// Whether it and everything above it is switched on. Never true for a template.
  bool activeInScene() const { return _activeInScene; }
  /// How often that has ended, for components that must notice it even while they are disabled.
  std::uint32_t deactivations() const { return _deactivations; }

  int layer() const { return _layer; }
  void layer(int value);
  const std::string& tag() const { return _tag; }
  void tag(std::string value) { _tag = std::move(value); }

  Transform& transform() const { return _transform; }
  Scene& scene() const;

  /// Adds a component, whose OnCreate and OnActivate run at once if the object is active.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(TypeOf<T>()));
  }
  Component& Add(const TypeInfo& type);

  /// All components but the transform, in the order added.
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  /// The first component that is a T, which may be an interface; or null.
  template <class T>
  T* As() const {
    if constexpr (std::is_same_v<T, Transform>) return &_transform;
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  Ref<T> Get() const {
    return As<T>();
  }

  /// The first T on this object or, depth first, below it.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::Active) const {
    if (T* found = As<T>()) return found;
    for (const Transform& child : _transform.children()) {
      if (search == Search::Active && !child.object().active()) continue;
      if (Ref<T> found = child.object().GetInChildren<T>(search)) return found;
    }
    return nullptr;
  }

  /// The nearest T on this object or above it, active or not.
  template <class T>
  Ref<T> GetInParents() const {
    for (const Transform* level = &_transform; level; level = level->_parent) {
      if (T* found = level->object().As<T>()) return found;
    }
    return nullptr;
  }

  /// Calls `visit(T&)` for each T on this object.
  template <class T, class Visit>
  void ForEach(Visit&& visit) const {
    if constexpr (std::is_same_v<T, Transform>) visit(_transform);
    // By index, since a visit may add components.
    for (size_t i = 0; i < _components.size(); ++i) {
      if (T* found = dynamic_cast<T*>(_components[i].get())) visit(*found);
    }
  }

  /// The same for this object and, depth first, those below it. Allocates nothing; a visit that
  /// rearranges the tree wants GetAllInChildren instead.
  template <class T, class Visit>
  void ForEachInChildren(Visit&& visit, Search search = Search::Active) const {
    ForEach<T>(visit);
    for (const Transform& child : _transform.children()) {
      if (search == Search::All || child.object().active())
        child.object().ForEachInChildren<T>(visit, search);
    }
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
    std::vector<Ref<T>> all;
    ForEachInChildren<T>([&](T& found) { all.push_back(found); }, search);
    return all;
  }

  /// Calls the operation on every component here that offers it, enabled or not. Answers whether any did.
  bool CallNamed(std::string_view operation, const Argument& argument = {}) const;

  /// Whether any component here overrides the hook.
  bool Has(Hook hook) const { return hooks.Has(hook); }
  /// Component::Notify for each component.
  template <class... Args>
  void Notify(Args&&... args) const {
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->Notify(args...);
  }

  /// Use Create or Copy.
  explicit Object(std::string name);

 private:
  friend class Component;
  friend class ObjectStore;
  friend class Transform;
  friend class TreeBuilder;

  Component& Attach(const TypeInfo& type);
  void Detach(Component& component);
  void FinishComponents();
  /// Moves the object to the end of a parent's children or of a scene's roots. Runs no hook.
  void Place(Transform* parent, Scene* scene);
  /// Brings the flags of the tree in line with its switches, then runs the hooks that follow from that.
  void Reconcile();
  static void Reconcile(std::span<Object* const> trees);
  /// Runs the OnDeactivate hooks that the tree is still owed. Were a hook to switch it on again before them,
  /// those components would lose their routines and never hear OnActivate.
  void FinishDeactivation();
  void UpdateFlags();
  void RunPendingHooks();

  std::string _name;
  std::string _tag;
  int _layer = 0;
  bool _active = true;
  bool _activeInScene = false;
  bool isDestroyRequested = false;
  std::uint32_t _deactivations = 0;
  HookSet hooks;
  Scene* rootScene = nullptr;  ///< Set on roots only.
  size_t storePlace = 0;
  mutable Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace rt
