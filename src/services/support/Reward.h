#pragma once

#include <functional>
#include <string>

#include "runtime/scene/Object.h"

namespace QX {

/// Asks the reward server whether anything is waiting for a player.
class Reward : public rt::Component {
 public:
  using Callback = std::function<void(const std::string& reply)>;

  /// `callback`, which may be none, hears only of a successful reply.
  void connect(std::string uuid, std::string gameid, Callback callback);

 private:
  static rt::Routine Ask(std::string uuid, std::string gameid, Callback callback);
};

}  // namespace QX
