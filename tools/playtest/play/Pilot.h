#pragma once

#include "playtest/play/Field.h"

class ObjectPlayer;

namespace playtest {

/// Flies each player's craft with that player's pad: aims, dodges, collects and makes option attacks.
class Pilot : public Agent {
 public:
  bool isMortal = false;    ///< Otherwise nothing can hurt its craft.
  bool isPacifist = false;  ///< Nothing that it fires hits anything.

  void TakeOver(Driver& driver);
  void LetGo(Driver& driver);

  void BeforeFrame(Driver& driver) override;

 private:
  void Fly(Driver& driver, ObjectPlayer& craft, int pad) const;
  const Field::Body* ChooseTarget(rt::Vec2 place) const;
  rt::Vec2 ChooseGoal(rt::Vec2 place, const Field::Body* target, int pad) const;
  /// The tilt of the stick that is safest and, of the safe ones, nearest to the way to the goal.
  rt::Vec2 ChooseMove(rt::Vec2 place, rt::Vec2 goal, float& danger) const;

  const Field* field = nullptr;  ///< Null while it does not fly.
};

}  // namespace playtest
