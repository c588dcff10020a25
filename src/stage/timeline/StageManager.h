#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/screens/ScreenBase.h"
#include "stage/timeline/EnemyInformation.h"
#include "stage/timeline/StageSettings.h"

namespace rt {
class Animator;
}
class BossParameterBase;
class CameraRect;
class PlayerTurnMarker;

/// The screen of a running stage. Its timeline, an animator, moves it through the phases by events: the
/// approach with the mid-boss, a warning and a fight for each of two bosses, and the clear.
class StageManager : public ScreenBase {
 public:
  enum class StageSeek {
    None,
    StageA,
    StageB,  ///< The mid-boss.
    StageC,
    Boss_effectA,             ///< The first boss's warning.
    Boss_effect_Animation_A,  ///< Its fight.
    BossA,
    Boss_effectB,             ///< The second boss's warning.
    Boss_effect_Animation_B,  ///< Its fight.
    BossB,
    Clear,
  };

  /// A stopwatch in scaled time. While it runs it stands in for the stage clock.
  struct TimeSeek {
    double oldTime = 0;
    float timer = 0;
    bool isPlay = false;

    void Start();
    void Stop() { isPlay = false; }
    void Update();
  };

  static void Describe(rt::Type<StageManager>& type);

  StageManager();

  rt::Ref<rt::Animator> mainAnimator;
  rt::Ref<CameraRect> cameraRect;
  rt::Ref<rt::Transform> parentPlayer;
  rt::Ref<rt::Transform> parentPlayerShot;
  rt::Ref<PlayerTurnMarker> turnMarker;
  rt::Ref<PlayerTurnMarker> turnMarker2;
  std::array<std::string, 6> playerPath;  ///< Apache, comanche and hokum for player 1, then for player 2.
  rt::Ref<rt::Transform> EnemyParent;
  rt::Ref<BossParameterBase> MBoss;
  rt::Ref<BossParameterBase> Boss1st;
  rt::Ref<BossParameterBase> Boss2st;
  std::vector<rt::Ref<rt::Object>> StageList;  ///< The sections of the scenery; one is shown at a time.
  bool isStageC = false;
  float stageC_Seek = -1;  ///< Where phase C replays the timeline's state from, 0..1; -1 for nowhere.
  // One record for each of phases A, B and C and the two bosses. The light has one more, for the clear.
  std::vector<StageBGMInfo> bgmInfo;
  std::vector<StageFogInfo> fogInfo;
  std::vector<StageSpeedInfo> speedInfo;
  std::vector<StageLightInfo> stageLightInfo;
  rt::Ref<rt::Light> lightTarget;
  bool isBossSENotStopPlaying1 = false;
  bool isBossSENotStopPlaying2 = false;
  EnemyInformation e_info;

  TimeSeek timeSeek_C;  ///< The second boss starts it with its fight.

  /// The stage that is loaded; none between stages.
  static rt::Ref<StageManager> current() { return _current; }
  /// How fast the stage clock runs against the timeline.
  static float direction() { return _direction; }
  static void direction(float value) { _direction = value; }

  const std::string& stageIdentifier() const { return _stageIdentifier; }
  rt::Ref<rt::Object> initPlayer() const { return _initPlayer; }
  rt::Ref<rt::Object> initPlayer2() const { return _initPlayer2; }
  StageSeek GetSeek() const { return stageSeek; }

  void Load() override;
  void Init() override;
  void Close() override;
  void AndroidBack() override;

  // The timeline's events

  void OnCallStageA() { UpdateStageSeek(StageSeek::StageA); }
  void OnCallStageB() { UpdateStageSeek(StageSeek::StageB); }
  void OnCallStageC() { UpdateStageSeek(StageSeek::StageC); }
  void OnCallBossEffect1() { UpdateStageSeek(StageSeek::Boss_effectA); }
  void OnCallBossEffect2() { UpdateStageSeek(StageSeek::Boss_effectB); }
  void OnCallEndBossEffect();
  void OnCallClear() { UpdateStageSeek(StageSeek::Clear); }
  void UpdateStageSeek(StageSeek seek) { Start(IEUpdateStageSeek(seek)); }

  /// "In" covers the screen and "out" uncovers it.
  void FadeIn(float speed);
  void FadeInEnforce(float speed);
  void FadeOut(float speed);
  void FadeOutEnforce(float speed) { FadeOut(speed); }
  void FadeInOut(float speed);
  void FadeInWhite(float speed);
  void FadeOutWhite(float speed);
  /// Of the timeline and the boss being fought.
  void SetSpeed(float speed);
  /// Opens or seals fire. The schedule rests while it is sealed.
  void SetShot(bool isShot);
  /// Shows the next section of the scenery.
  void SeekStageObject();
  /// Jumps, behind a fade, to the end of a boss's entrance.
  rt::Routine IESkipEffect();

  // For bosses and the HUD

  /// Moves on from the boss that has just been destroyed.
  void SeekStage();
  /// A full clear leaves the seal as it is.
  static void ClearBullet(bool isFull, bool isShotSeared);
  /// With `isInit` the craft enters at once, as after a continue.
  void PlayerCreate(bool isPlayer2, bool isInit);
  /// How many stages this game has cleared, at most 7.
  static int GetStageClear();
  static void ChangeTouchCursor(bool isActive);

  void Verify() override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  /// The rows of the settings tables.
  enum Row : std::size_t { ROW_A, ROW_B, ROW_C, ROW_BOSS1, ROW_BOSS2, ROW_CLEAR };

  rt::Routine IEUpdateStageSeek(StageSeek seek);
  rt::Routine EnforceSeekStage(StageSeek nextSeek);
  void EnterStageA();
  void EnterStageB();
  void EnterStageC();
  void EnterWarning(Row row);
  void EnterFight(Row row);
  void EnterClear();
  rt::Routine IEClear();
  void ReportStageAchievement() const;
  /// Also unlocks the next difficulty.
  static void ReportEndingAchievement();
  static void UpdateScore();

  void ApplySettings(Row row);
  void ApplySpeed(Row row);
  void ApplyFog(Row row);
  void ApplyLight(Row row);
  void ApplyMusic(Row row);
  void StartPart(int part);
  /// Hands the field to the players, or takes it from them for a boss's entrance.
  void OpenField(bool isOpen);
  void PlayTimeline(std::string_view state);
  void ReplayTimelineFrom(float normalizedTime);

  rt::Routine IEInitPlayer();
  rt::Routine IEComebackPlayer();
  void DeletePlayer();
  rt::Routine CloseAdvert();

  std::array<rt::Ref<BossParameterBase>, 3> bosses() const { return {Boss1st, Boss2st, MBoss}; }
  /// The boss of the present phase's fight, if any.
  rt::Ref<BossParameterBase> fightingBoss() const;
  bool isExplosion() const;
  /// The stage clock, in seconds. Reading it is what advances it.
  float animationSeek();

  static inline auto& _current = rt::Static<rt::Ref<StageManager>>();
  static inline float& _direction = rt::Static<float>(1.0F);

  std::string _stageIdentifier = "SubmergenceCity";
  rt::Ref<rt::Object> _initPlayer;
  rt::Ref<rt::Object> _initPlayer2;
  std::size_t stageID = 0;  ///< The next section of the scenery.
  StageSeek stageSeek = StageSeek::None;
  bool isEffect = false;  ///< The schedule is halted.
  bool isSkipEffect = false;
  bool isShotOutside = false;  ///< The timeline has sealed fire.
  float stageTimer = 0;        ///< Seconds since Init.
  float _seek = 0;
  float _oldSeek = 0;
  /// Kept from the load: a retry draws the stages anew while this one plays on behind the fade.
  std::string scheduleName;
};
