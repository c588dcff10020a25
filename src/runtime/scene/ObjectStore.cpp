/*
 * Owns the objects in one flat vector and takes destroyed ones apart in stages. RemoveLater only
 * queues; RemoveDestroyed drains both queues, components before trees, and passes the trees to
 * RemoveNow, which deactivates them all, finishes them all and then frees them, children before
 * parents. The queues hold Ref handles, so an entry whose target has already gone is skipped.
 */
#include "runtime/scene/ObjectStore.h"

#include "runtime/scene/Object.h"

namespace rt {
namespace {

auto& objects = Static<std::vector<std::unique_ptr<Object>>>();
auto& destroyedObjects = Static<std::vector<Ref<Object>>>();
auto& removedComponents = Static<std::vector<Ref<Component>>>();
auto& batch = Static<std::vector<Ref<Object>>>();

}  // namespace

Object& ObjectStore::Make(std::string name, Transform* parent, Scene* scene) {
  Object& object = *objects.emplace_back(std::make_unique<Object>(std::move(name)));
  object.storePlace = objects.size() - 1;
  object.Place(parent, scene);
  return object;
}

void ObjectStore::RemoveLater(Object& object) { destroyedObjects.emplace_back(object); }

void ObjectStore::RemoveLater(Component& component) { removedComponents.emplace_back(component); }

void ObjectStore::RemoveDestroyed() {
  // The hooks of those that go may destroy more.
  while (!removedComponents.empty() || !destroyedObjects.empty()) {
    for (size_t i = 0; i < removedComponents.size(); ++i) {
      if (Component* component = removedComponents[i].get()) component->object().Detach(*component);
    }
    removedComponents.clear();

    // Hooks run by RemoveNow may queue more objects; these land in the emptied list, not in the
    // one being walked.
    batch.swap(destroyedObjects);
    RemoveNow(batch);
    batch.clear();
  }
}

void ObjectStore::RemoveNow(const std::vector<Ref<Object>>& trees) {
  for (const Ref<Object> tree : trees) {
    if (!tree) continue;
    tree->isDestroyRequested = true;
    tree->_active = false;
    tree->Reconcile();
  }
  for (const Ref<Object> tree : trees) {
    if (tree) Finish(*tree);
  }
  for (const Ref<Object> tree : trees) {
    if (tree) Free(*tree);
  }
}

void ObjectStore::RemoveAll() {
  while (!objects.empty()) RemoveNow({objects.back()->transform().root().object()});
}

void ObjectStore::Finish(Object& object) {
  object.FinishComponents();
  for (Transform& child : object.transform().children()) {
    // A hook may have taken the child to safety.
    if (child.isDoomed()) Finish(child.object());
  }
}

void ObjectStore::Free(Object& object) {
  object.FinishComponents();
  while (object.transform().childCount() > 0) Free(object.transform().Child(0)->object());
  object.Place(nullptr, nullptr);

  const size_t place = object.storePlace;
  // The last object takes over the freed place, so no other moves: with five objects, freeing
  // place 1 brings the one at 4 there. Its storePlace must change before the swap, while back()
  // still names it.
  objects.back()->storePlace = place;
  std::swap(objects[place], objects.back());
  objects.pop_back();
}

}  // namespace rt
