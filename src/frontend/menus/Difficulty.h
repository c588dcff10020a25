#pragma once

/// Of the seven difficulty values, the game plays the even ones.
namespace Difficulty {

inline constexpr int STEP = 2;
inline constexpr int HARD = 4;
inline constexpr int VERY_HARD = 6;

}  // namespace Difficulty
