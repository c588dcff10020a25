/*
 * Retires an object by pool or destruction, and leaves a doomed one alone.
 */
#include "stage/objects/Recycle.h"

#include "core/framework/ObjectPoolManager.h"

void Recycle(rt::Object& object) {
  if (object.isDoomed()) return;
  if (ObjectPoolManager::isCheck(object)) {
    ObjectPoolManager::DeActive(object);
  } else {
    object.Destroy();
  }
}
