#pragma once

#include <functional>
#include <vector>

#include "runtime/assets/Argument.h"
#include "runtime/assets/TypeInfo.h"
#include "runtime/scene/Ref.h"

namespace rt {

/// The operations that content binds to an event such as a button's click:
///
///     onClick: TitleMenu.OnTapDifficulty 2
///     onClick: [SoundManager.CallSE CURSOR, {target: Help, call: Transform.SetActive true}]
///
/// Without a target the call goes to the nearest component of that type at or above the sender, or else
/// to the first one in any scene.
class EventList {
 public:
  struct Call {
    const TypeInfo* type = nullptr;
    const OperationInfo* operation = nullptr;
    Argument argument;
    bool hasTarget = false;
    Ref<Object> target;
  };

  /// Makes the calls, then tells the listeners. `value` goes to the calls that have no argument of their own.
  void Invoke(Component& sender, const Argument& value = {}) const;

  void AddListener(std::function<void(const Argument&)> listener);

  const std::vector<Call>& calls() const { return _calls; }

  void Read(const Node& node, Object* owner);
  /// A copy keeps the calls but not the listeners.
  void Repoint();

 private:
  std::vector<Call> _calls;
  std::vector<std::function<void(const Argument&)>> listeners;
};

}  // namespace rt
