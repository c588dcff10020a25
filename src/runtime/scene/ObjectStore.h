#pragma once

#include <string>
#include <vector>

#include "runtime/scene/Ref.h"

namespace rt {

class Component;
class Object;
class Transform;
struct Scene;

/// Owns every object, and ends the lives of those that were destroyed.
class ObjectStore {
 public:
  /// A new object below `parent` or, without one, at the root of `scene`. It wakes with Object::Reconcile.
  static Object& Make(std::string name, Transform* parent, Scene* scene);

  static void RemoveLater(Object& object);
  static void RemoveLater(Component& component);
  /// The last step of a frame.
  static void RemoveDestroyed();

  /// Removes whole trees at once. All are deactivated before any OnRemove runs, and none is freed before
  /// the last OnRemove, so that these hooks may still use each other's objects.
  static void RemoveNow(const std::vector<Ref<Object>>& trees);
  /// Removes whatever is left, templates included.
  static void RemoveAll();

 private:
  static void Finish(Object& object);
  static void Free(Object& object);
};

}  // namespace rt
