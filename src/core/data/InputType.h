#pragma once

/// How the craft is steered; `PlayerInfo::InputType` to the rest of the game. Saved options hold the numbers.
enum class InputType { TypeA, TypeB, TypeC, TypeD, TypeZ };
