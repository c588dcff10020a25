#pragma once

#include "core/framework/Singleton.h"

namespace Orlenta {
class ObjectPool;
}

/// The one pool that the whole game shares, keyed by the templates' names.
class ObjectPoolManager : public Orlenta::Singleton<ObjectPoolManager> {
 public:
  static void Describe(rt::Type<ObjectPoolManager>& type);

  rt::Ref<Orlenta::ObjectPool> pool;

  /// An active copy with everything below it active too; none without a manager or a template.
  static rt::Ref<rt::Object> GetObject(rt::Ref<rt::Object> prefab);
  /// Gives a copy back. Nothing happens to an object whose name has no pool.
  static void DeActive(rt::Ref<rt::Object> copy);
  /// Whether there is a pool with the name of this template or copy.
  static bool isCheck(rt::Ref<rt::Object> object);
  static void Clear();

 protected:
  void OnCreate() override;
};
