#pragma once

#include <array>

#include "playtest/play/Field.h"

class StageManager;

namespace playtest {

/// Adds an entry to the report for each stage that is played, and keeps it up to date until the clear.
class StageRecorder : public Agent {
 public:
  void AfterFrame(Driver& driver) override;

 private:
  rt::Ref<StageManager> stage;
  std::int64_t shotsBefore = 0;
  std::array<bool, 3> hasExploded{};
};

}  // namespace playtest
