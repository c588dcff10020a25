#pragma once

#include <memory>
#include <string_view>

#include "runtime/assets/Resources.h"
#include "runtime/scene/Ref.h"

/// The gameplay constants and the cache of loaded resources.
namespace Common {

/// The game plays 0, 2, 4 and 6, which it shows as EASY, NORMAL, HARD and VERY HARD.
enum class DC_DIFFICULTY {
  GMSET_DC_DIFFICULTY_CHILD,
  GMSET_DC_DIFFICULTY_VERY_EASY,
  GMSET_DC_DIFFICULTY_EASY,
  GMSET_DC_DIFFICULTY_NORMAL,
  GMSET_DC_DIFFICULTY_ARCADE,
  GMSET_DC_DIFFICULTY_HARD,
  GMSET_DC_DIFFICULTY_VERYHARD,
  GMSET_DC_DIFFICULTY_MAX,
};

/// The length of every table that is indexed by difficulty.
inline constexpr int DIFFICULTY_COUNT = static_cast<int>(DC_DIFFICULTY::GMSET_DC_DIFFICULTY_MAX);

/// The shape of the picture that the game is laid out for.
struct ASPECT {
  static constexpr float width = 16;
  static constexpr float height = 9;
  static constexpr float asp = width / height;
};

/// How dropped items scatter.
struct ITEM_DROP {
  static constexpr float randAngle = 30;  ///< Degrees.
  static constexpr float randDistance = 2;
  static constexpr float popDelay = 0.05F;  ///< Seconds.
};

inline constexpr int DAT_SCORE_COUNTER_STOP = 99999990;
inline constexpr int DAT_PLAYER_POWLEVEL_MAX_BONUS = 1000;
inline constexpr int DAT_PLAYER_POWLEVEL_MAX = 2;
inline constexpr int DAT_PLAYER_BONUS_ITEM_PTS = 500;
inline constexpr int DAT_PLAYER_ENERGY_S_ITEM_PTS = 50;
inline constexpr int DAT_PLAYER_ENERGY_L_ITEM_PTS = 500;
inline constexpr int DAT_PLAYER_OPT_ENERGY_L_UP = 10;
inline constexpr int DAT_PLAYER_OPT_ENERGY_S_UP = 1;
inline constexpr int DAT_PLAYER_LEFT_BONUS = 10000;
inline constexpr int DAT_PLAYER_ENERGY_BONUS = 100;
inline constexpr int DAT_PLAYER_POW_BONUS = 1000;
inline constexpr int DAT_PLAYER_DUTCHROLLTIME = 20;
inline constexpr int DAT_PLAYER_ENTER_WAIT_TIME = 50;

// The option energy that one option attack costs.
inline constexpr int PLAYER_FULL_OPTENERGY_COMANCHE = 60;
inline constexpr int PLAYER_FULL_OPTENERGY_APACHE = 230;
inline constexpr int PLAYER_FULL_OPTENERGY_HOKUM = 150;

inline constexpr int DAT_PLAYER_DEFAULT_OPTENERGY_COMANCHE = 120;
inline constexpr int DAT_PLAYER_DEFAULT_OPTENERGY_APACHE = 460;
inline constexpr int DAT_PLAYER_DEFAULT_OPTENERGY_HOKUM = 300;
inline constexpr int DAT_PLAYER_COMANCHE_OPTENERGY_MAX = 360;
inline constexpr int DAT_PLAYER_APACHE_OPTENERGY_MAX = 1380;
inline constexpr int DAT_PLAYER_HOKUM_OPTENERGY_MAX = 900;

inline constexpr int DAT_DEMO_SOUND_HALF_BIAS = -12;
inline constexpr int DAT_PLAYER_DEATH_DISABLE_FIRE_TIME = 300;
/// The share of a character's full life that the craft's own explosion takes.
inline constexpr float DAT_DEATH_PLAYER_HP_DELTA = 0.165F;
inline constexpr float PLAYER_MOVE_SPPED = 100;

inline constexpr float SHOT_APACHE_FIRE_WIDTH = 1.3F;
inline constexpr float SHOT_APACHE_SUB1_POWER = 0.4F;
inline constexpr float SHOT_APACHE_SUB1_EXPPW = 0.06F;
inline constexpr float SHOT_APACHE_SUB2_POWER = 0.35F;
inline constexpr float SHOT_APACHE_SUB2_EXPPW = 0.058F;
inline constexpr float SHOT_HOKUM_SUB1_POWER = 4;
inline constexpr float SHOT_HOKUM_SUB2_POWER = 3.5F;
inline constexpr float SHOT_OUT_SIZE_SCREEN = 3;
inline constexpr float SHOT_REMOVE_COL_SCREEN = -3.7F;
inline constexpr float SHOTSUB_OUT_SIZE_SCREEN = 10;

/// The craft's speed with the player's speed factor applied.
float PLAYER_SPEED();

/// The template at a path, looked for once: a path that led nowhere stays none.
rt::Ref<rt::Object> Load(std::string_view path);

/// Enters a template under a path that has no entry yet.
void Insert(std::string_view path, rt::Ref<rt::Object> prefab);

namespace detail {
std::shared_ptr<rt::Asset> LoadAsset(const rt::Resources::detail::AssetKind& kind, std::string_view path);
}

/// The asset at a path, looked for once and held for good. None when there is none of this type.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  return std::dynamic_pointer_cast<T>(detail::LoadAsset(rt::Resources::detail::KindOf<T>(), path));
}

}  // namespace Common
