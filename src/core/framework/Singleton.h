#pragma once

#include "runtime/scene/Object.h"

namespace Orlenta {

struct SingletonCounter {
  /// The accepted singletons alive.
  static inline int& SingletonTotalCt = rt::Static<int>(0);
};

/// Base of a manager: the first T wins, and a later one destroys its whole object.
///
/// A manager with creation work of its own calls this OnCreate first and goes on only if `isAccepted()`.
template <class T>
class Singleton : public rt::Component {
 public:
  static inline rt::Ref<T> Instance;

 protected:
  bool isAccepted() const { return Instance.entityId() == entityId(); }

  void OnCreate() override {
    if (Instance) {
      object().Destroy();
      return;
    }
    Instance = static_cast<T*>(this);
    ++SingletonCounter::SingletonTotalCt;
  }

  /// In place of this OnCreate, for a manager of which the newest wins. The previous component goes.
  void TakeOver() {
    if (Instance) {
      Instance->RemoveComponent();
    } else {
      ++SingletonCounter::SingletonTotalCt;
    }
    Instance = static_cast<T*>(this);
  }

  void OnRemove() override {
    if (!isAccepted()) return;
    Instance = nullptr;
    --SingletonCounter::SingletonTotalCt;
  }
};

}  // namespace Orlenta
