#pragma once

#include "runtime/scene/Object.h"
#include "runtime/scene/Scenes.h"

/// The manager that has registered as `instance`; else one that waits in a scene for its creation hook;
/// else a new one, on an object of its own.
template <class T>
rt::Ref<T> FindOrCreate(rt::Ref<T> instance, const char* name) {
  if (instance) return instance;
  if (const rt::Ref<T> placed = rt::Scenes::Find<T>(rt::Search::Active)) return placed;
  return rt::Object::Create(name).Add<T>();
}
