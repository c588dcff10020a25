#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/GameRecords.h"
#include "core/data/InputType.h"
#include "core/framework/Singleton.h"

/// The state of a game that outlives its stages: crafts, scores, lives, difficulty and the order of play.
///
/// Every accessor works without an instance: reads are then neutral, and writes reach only the HUD.
class PlayerInfo : public Orlenta::Singleton<PlayerInfo> {
 public:
  enum class selectIDs { NONE, apache, comanche, hokum };
  using InputType = ::InputType;

  using StageNames = std::vector<std::string>;
  using Records = std::vector<shooting::SCORE>;

  static inline int& stageUnderWay = rt::Static<int>(0);  ///< The running stage's index in the play order.
  static inline int& p1_shot_level = rt::Static<int>(0);  ///< Carried into the next stage.
  static inline int& p2_shot_level = rt::Static<int>(0);
  static inline bool& fullpower = rt::Static<bool>(false);  ///< A death costs no shot level and no energy.
  static inline bool& isStartClickPlayer2 = rt::Static<bool>(false);
  static inline int& stageAround = rt::Static<int>(1);
  static inline int& maxStage = rt::Static<int>(7);

  /// Starts a new game. The difficulties and the speed and turn factors stay.
  static void Initialize();
  /// Takes the lives and continues from the options.
  static void InitOptionSetting();
  /// The spare lives of a new game or a continue.
  static int startingStamina();

  // The order of play

  /// None without an instance.
  static std::optional<StageNames> NewStageList(StageNames fast, bool isFastShuffle, StageNames second,
                                                bool isSecondShuffle);
  /// None once the last stage is cleared.
  static std::optional<std::string> SelectStageName();
  static std::optional<std::string> GetBeforeStageName();
  static int allStageCount();

  // Settings

  static float speedFactor();
  static void speedFactor(float value);
  static float rotateFactor();
  static void rotateFactor(float value);
  static float gyroSensitivity();
  static void gyroSensitivity(float value);
  /// Follows the user record, whatever was written here.
  static InputType inputType();
  static void inputType(InputType value);
  /// Only gems limit the continues, so this never runs out.
  static int credit() { return 1; }
  static void credit(int value);
  static int difficulty();
  static void difficulty(int value);
  static int entrydifficulty();
  static void entrydifficulty(int value);
  /// Whether both crafts exist.
  static bool isMultiPlay();

  // Either player. Scores, option energy ("bomb") and spare lives ("stamina") also go to the HUD.

  static selectIDs playChara(bool isPlayer2);
  static void playChara(bool isPlayer2, selectIDs value);
  static int bomb(bool isPlayer2);
  static void bomb(bool isPlayer2, int value);
  static int stamina(bool isPlayer2);
  static void stamina(bool isPlayer2, int value);
  static int& shot_level(bool isPlayer2) { return isPlayer2 ? p2_shot_level : p1_shot_level; }

  /// The last digit counts the continues used.
  static int score(bool isPlayer2);
  /// A rise counts as one shoot-down in the stage's record.
  static void score(bool isPlayer2, int value);
  static void score_notShotdown(bool isPlayer2, int value);
  /// These two stop at the largest score there is.
  static void AddScore(bool isPlayer2, int amount);
  static void AddScoreNotShotdown(bool isPlayer2, int amount);

  static shooting::SCORE stage_score(bool isPlayer2);
  static void stage_score(bool isPlayer2, shooting::SCORE value);
  /// Adds one to a counter of the stage's record.
  static void Count(bool isPlayer2, int shooting::SCORE::*counter);
  /// None for a player without a craft.
  static std::optional<Records> clear_stage_list(bool isPlayer2);
  /// Files each playing player's record of the stage among the cleared ones.
  static void AddStageScore();

  /// The energy of one option attack, the most that the craft holds, and what it regains after a death.
  static int bomb_cost(bool isPlayer2);
  static int bomb_max(bool isPlayer2);
  static int bomb_start(bool isPlayer2);

  // The same by name.

  static selectIDs playChara_p1() { return playChara(false); }
  static void playChara_p1(selectIDs value) { playChara(false, value); }
  static int p1_bomb() { return bomb(false); }
  static void p1_bomb(int value) { bomb(false, value); }
  static int p1_stamina() { return stamina(false); }
  static void p1_stamina(int value) { stamina(false, value); }
  static int p1_score() { return score(false); }
  static void p1_score(int value) { score(false, value); }
  static int p1_score_notShotdown() { return score(false); }
  static void p1_score_notShotdown(int value) { score_notShotdown(false, value); }
  static shooting::SCORE p1_stage_score() { return stage_score(false); }
  static void p1_stage_score(shooting::SCORE value) { stage_score(false, std::move(value)); }
  static std::optional<Records> p1_clear_stage_list() { return clear_stage_list(false); }

  static selectIDs playChara_p2() { return playChara(true); }
  static void playChara_p2(selectIDs value) { playChara(true, value); }
  static int p2_bomb() { return bomb(true); }
  static void p2_bomb(int value) { bomb(true, value); }
  static int p2_stamina() { return stamina(true); }
  static void p2_stamina(int value) { stamina(true, value); }
  static int p2_score() { return score(true); }
  static void p2_score(int value) { score(true, value); }
  static int p2_score_notShotdown() { return score(true); }
  static void p2_score_notShotdown(int value) { score_notShotdown(true, value); }
  static shooting::SCORE p2_stage_score() { return stage_score(true); }
  static void p2_stage_score(shooting::SCORE value) { stage_score(true, std::move(value)); }
  static std::optional<Records> p2_clear_stage_list() { return clear_stage_list(true); }

 protected:
  void OnCreate() override;

 private:
  /// One player's fields.
  struct Player {
    selectIDs& playChara;
    int& bomb;
    int& score;
    int& stamina;
    shooting::SCORE& stageScore;
    Records& clearStageList;
  };

  Player Of(bool isPlayer2);
  static std::optional<std::string> StageNameAt(int index);
  static void SetScore(bool isPlayer2, std::int64_t value, bool isShotDown);
  template <class T>
  static void Store(T PlayerInfo::*field, T value);

  /// Shuffles `list` in place. With `isLocal` the answer goes on with the fixed second half.
  StageNames ShufflingStageName(StageNames& list, bool isLocal) const;

  float _speedFactor = 0.9F;
  float _rotateFactor = 0.5F;
  InputType _inputType = InputType::TypeC;
  float _gyroSensitivity = 0;
  int _credit = 99;
  int _difficulty = 2;
  int _entrydifficulty = 2;
  selectIDs _playChara_p1 = selectIDs::NONE;
  selectIDs _playChara_p2 = selectIDs::NONE;
  int _p1_bomb = 2;
  int _p2_bomb = 0;
  int _p1_score = 0;
  int _p2_score = 0;
  int _p1_stamina = 100;
  int _p2_stamina = 100;
  shooting::SCORE _p1_stage_score;
  shooting::SCORE _p2_stage_score;
  Records _p1_clear_stage_list;
  Records _p2_clear_stage_list;
  StageNames RandomStageNameList{"SUBMERGENCE_CITY", "MARINE_BASE", "SEA_OF_CLOUD", "ALPINE_ARMORED_TRAIN"};
  StageNames StageNameList{"ASIAN_SLUM", "ORBITAL_ELEVATOR", "AERIAL_CAPITAL"};
  StageNames playStageNameList;
};
