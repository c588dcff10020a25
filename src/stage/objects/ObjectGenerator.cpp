/*
 * Turns elapsed time into a run of pooled copies, placed where the generator stands. The component
 * switches itself off once the count is reached, and activation starts the run again from zero.
 */
#include "stage/objects/ObjectGenerator.h"

#include "core/framework/ObjectPoolManager.h"
#include "stage/timeline/PlayField.h"

RT_REGISTER(ObjectGeneratorIdGetter);

void ObjectGenerator::Describe(rt::Type<ObjectGenerator>& type) {
  RT_FIELDS(type, prefab, parent, msg, createTime, createCount);
}
RT_REGISTER(ObjectGenerator);

void ObjectGenerator::OnActivate() {
  nextCreateTime = 0;
  enableTime = 0;
  enableCount = 0;
}

void ObjectGenerator::OnFrame() {
  if (!Require(bool(prefab), "prefab")) return enabled(false);
  // A long frame is caught up: with a step of 0.5 and 1.2 seconds gone, copies 1 and 2 come
  // together.
  while (enableCount < createCount && nextCreateTime <= enableTime) {
    // A sealed field still uses up the slot, so that copy is skipped and not postponed.
    if (!PlayField::IsSealed()) CreateOne();
    ++enableCount;
    nextCreateTime += createTime;
  }
  enableTime += rt::Time::delta();
  if (enableCount >= createCount) enabled(false);
}

void ObjectGenerator::CreateOne() {
  const rt::Ref<rt::Object> created = ObjectPoolManager::GetObject(prefab);
  if (!created) return;
  created->transform().SetParent(parent, rt::Keep::Local);
  created->transform().position(transform().position());
  created->transform().localAngles(rt::ZERO);
  if (msg) msg->OnCreateObject(*created, enableCount);
  created->active(true);
}
