#pragma once

/// How the craft is steered; `PlayerInfo::InputType` to the rest of the game. Saved options hold the numbers.
enum class InputType { TypeA, TypeB, TypeC, TypeD, TypeZ };

/// The control type that the user record's `OperationType` stands for.
constexpr InputType InputTypeOfOperation(int operationType) {
  if (operationType == 1) return InputType::TypeA;
  return operationType == 2 ? InputType::TypeD : InputType::TypeC;
}
