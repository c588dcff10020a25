#pragma once

#include <optional>
#include <string>

namespace playtest {

class Driver;

/// What a player chooses on the way into a game.
struct NewGame {
  std::string craft = "comanche";
  std::optional<int> difficulty;  ///< Unlocked if need be; without one the title's choice stays.
  int players = 1;
  std::string stage;  ///< A scene's name makes that stage the whole game.

  /// Taps through the consent screen, the title and player select, from wherever it is in them, until the
  /// craft flies.
  void Start(Driver& driver) const;

 private:
  void LeaveTitle(Driver& driver) const;
  void TakeOff(Driver& driver) const;
};

/// On player select: makes the stage with that scene the whole game.
void PlayOnlyStage(std::string_view scene);

/// Taps the control that is bound to the operation, if one is in reach.
bool TryTap(Driver& driver, std::string_view operation, std::string_view argument = {});

}  // namespace playtest
