/*
 * Keeps an object's place in its tree and the flags that follow from it. A switch, a destruction
 * or a new object goes through Reconcile, which has two passes: UpdateFlags works out what is
 * active and doomed down the tree and lists the changed objects, then RunPendingHooks creates,
 * activates or deactivates their components. Hooks therefore find the flags of the whole tree
 * already settled. Removal itself is left to ObjectStore.
 */
#include "runtime/scene/Object.h"

#include <stdexcept>

#include "runtime/assets/TreeBuilder.h"
#include "runtime/routines/Scheduler.h"
#include "runtime/scene/Layers.h"
#include "runtime/scene/ObjectStore.h"
#include "runtime/scene/Scenes.h"

namespace rt {
namespace {

/// The objects whose flags have changed and whose hooks are still to run. Hooks may switch further objects,
/// so each Reconcile works on its own stretch at the top.
auto& changed = Static<std::vector<Object*>>();

}  // namespace

Object::Object(std::string name) : _name(std::move(name)) {
  _transform._object = this;
  _transform._transform = &_transform;
  _transform._typeInfo = &TypeOf<Transform>();
}

Object& Object::Create(std::string name, Ref<Transform> parent) {
  Object& object = ObjectStore::Make(std::move(name), parent.get(), &Scenes::active());
  object.Reconcile();
  return object;
}

Object& Object::Copy(Ref<Transform> parent) const {
  Object& copy = TreeBuilder::Copy(*this, parent.get());
  copy.Reconcile();
  return copy;
}

void Object::Destroy() {
  if (isDestroyRequested) return;
  isDestroyRequested = true;
  ObjectStore::RemoveLater(*this);
  // Dooms the whole tree now. Doom alone runs no OnDeactivate; that comes with Finish.
  Reconcile();
}

void Object::KeepAcrossScenes() {
  Object& root = _transform.root().object();
  if (root.rootScene->isPlaying && root.rootScene != &Scenes::kept()) root.Place(nullptr, &Scenes::kept());
}

std::string Object::path() const {
  return _transform._parent ? _transform._parent->object().path() + '/' + _name : _name;
}

void Object::active(bool value) {
  if (_active == value) return;
  // An OnDeactivate that is still pending must run now: with the flags back on, the component's
  // Reconcile would see no change and skip both hooks.
  if (value) FinishDeactivation();
  _active = value;
  Reconcile();
}

void Object::layer(int value) {
  if (_transform.Require(value >= 0 && value < Layers::COUNT, "layer", "out of range")) _layer = value;
}

Scene& Object::scene() const { return *_transform.root().object().rootScene; }

Component& Object::Add(const TypeInfo& type) {
  Component& component = Attach(type);
  // On an inactive object neither step does anything yet; RunPendingHooks creates the component
  // once the object is active.
  if (_activeInScene) component.Create();
  component.Reconcile();
  return component;
}

bool Object::CallNamed(std::string_view operation, const Argument& argument) const {
  bool isOffered = false;
  for (size_t i = 0, count = _components.size(); i < count; ++i) {
    Component& component = *_components[i];
    if (const OperationInfo* found = component.typeInfo().FindOperation(operation)) {
      isOffered = true;
      component.Guard([&] { found->call(component, argument); });
    }
  }
  return isOffered;
}

Component& Object::Attach(const TypeInfo& type) {
  if (!type.makeComponent) throw std::logic_error(fmt::format("{} cannot be made", type.name));
  std::unique_ptr<Component> component = type.makeComponent();
  // The cast yields the start of the whole object, which differs when another base comes before
  // the component one.
  if (dynamic_cast<void*>(component.get()) != component.get()) {
    throw std::logic_error(fmt::format("{} must list its component base first", type.name));
  }
  component->_object = this;
  component->_transform = &_transform;
  component->_typeInfo = &type;
  component->_isDoomed = isDoomed();
  hooks.Add(type.hooks);
  return *_components.emplace_back(std::move(component));
}

void Object::Detach(Component& component) {
  component.Finish();
  std::erase_if(_components, [&](const auto& entry) { return entry.get() == &component; });
}

void Object::FinishComponents() {
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->Finish();
  // The transform is not among `_components`, so its routines are ended apart.
  Scheduler::StopAll(_transform);
}

void Object::Place(Transform* parent, Scene* scene) {
  if (_transform._parent) _transform.Unlink();
  if (rootScene) std::erase(rootScene->roots, this);
  // An object has either a parent or a scene of its own; scene() finds the latter through the
  // root.
  rootScene = parent ? nullptr : scene;
  if (parent) _transform.Link(*parent);
  if (rootScene) rootScene->roots.push_back(this);
  _transform.Invalidate();
}

void Object::Reconcile() { Reconcile(std::array{this}); }

void Object::Reconcile(std::span<Object* const> trees) {
  // If a hook switches two more objects while three are listed, the inner call works on entries 3
  // and 4 and cuts the list back to 3.
  const size_t first = changed.size();
  for (Object* tree : trees) tree->UpdateFlags();
  for (size_t i = first, end = changed.size(); i < end; ++i) changed[i]->RunPendingHooks();
  changed.resize(first);
}

void Object::FinishDeactivation() {
  for (size_t i = 0, end = changed.size(); i < end; ++i) {
    if (!changed[i]->_activeInScene && changed[i]->_transform.IsWithin(_transform))
      changed[i]->RunPendingHooks();
  }
}

void Object::UpdateFlags() {
  const Transform* parent = _transform._parent;
  const bool isActive = _active && (parent ? parent->object()._activeInScene : rootScene->isPlaying);
  const bool isDoomedNow = isDestroyRequested || (parent && parent->isDoomed());
  // Children take their flags from this object, so with no change here they need no visit.
  if (isActive == _activeInScene && isDoomedNow == isDoomed()) return;

  if (_activeInScene && !isActive) ++_deactivations;
  _activeInScene = isActive;
  _transform._isDoomed = isDoomedNow;
  for (const auto& component : _components) {
    component->_isDoomed = isDoomedNow || component->isRemovalRequested;
    // Routines end here, before the OnDeactivate hooks of this change run.
    if (!isActive) Scheduler::StopAll(*component);
  }
  if (!_components.empty()) changed.push_back(this);
  // Parents are listed before their children, and so get their hooks first.
  for (Transform& child : _transform.children()) child.object().UpdateFlags();
}

void Object::RunPendingHooks() {
  // Should one OnCreate hide the object, its other components are still created.
  if (_activeInScene) {
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->Create();
  }
  // A second loop, so that OnActivate can count on the object's other components being created.
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->Reconcile();
}

}  // namespace rt
