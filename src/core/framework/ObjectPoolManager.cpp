/*
 * Gives the whole game one pool through static functions, with a template's name as the tag.
 * GetObject creates the pool on first use and takes a copy from it, and DeActive finds the way
 * back by the copy's name, so a copy must not be renamed while it is out. GetObject, DeActive and
 * isCheck log an error when there is no manager, whereas Clear stays silent.
 */
#include "core/framework/ObjectPoolManager.h"

#include "core/framework/ObjectPool.h"

namespace {

constexpr int FIRST_COPIES = 3;

Orlenta::ObjectPool* SharedPool() {
  if (ObjectPoolManager::Instance) return ObjectPoolManager::Instance->pool.get();
  rt::LogError("NOT SET ObjectPoolManager Instance");
  return nullptr;
}

void ActivateDescendants(const rt::Transform& parent) {
  for (const rt::Transform& child : parent.children()) {
    if (!child.object().active()) child.object().active(true);
    ActivateDescendants(child);
  }
}

}  // namespace

void ObjectPoolManager::Describe(rt::Type<ObjectPoolManager>& type) { RT_FIELDS(type, pool); }
RT_REGISTER(ObjectPoolManager);

void ObjectPoolManager::OnCreate() {
  Singleton::OnCreate();
  // A rejected duplicate must not go on to set up a pool, and a pool that was already assigned is
  // kept.
  if (!isAccepted() || pool) return;
  pool = object().Get<Orlenta::ObjectPool>();
  if (pool) return;
  pool = object().Add<Orlenta::ObjectPool>();
  pool->parent = transform();
}

rt::Ref<rt::Object> ObjectPoolManager::GetObject(rt::Ref<rt::Object> prefab) {
  Orlenta::ObjectPool* shared = SharedPool();
  if (!shared || !prefab) return nullptr;
  // The answer is ignored, since false here just means that the pool exists already. A fourth copy
  // in use at once makes the pool grow.
  shared->CreateObjectPools(prefab, prefab->name(), FIRST_COPIES);
  const rt::Ref<rt::Object> copy = shared->GetInstance(prefab->name());
  if (copy) ActivateDescendants(copy->transform());
  return copy;
}

void ObjectPoolManager::DeActive(rt::Ref<rt::Object> copy) {
  Orlenta::ObjectPool* shared = SharedPool();
  if (shared && copy) shared->Deactive(copy, copy->name());
}

bool ObjectPoolManager::isCheck(rt::Ref<rt::Object> object) {
  const Orlenta::ObjectPool* shared = SharedPool();
  return shared && object && !shared->isCheckTag(object->name());
}

void ObjectPoolManager::Clear() {
  if (Instance && Instance->pool) Instance->pool->Clear();
}
