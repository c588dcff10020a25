#pragma once

#include <memory>
#include <vector>

#include "core/data/StageRecords.h"
#include "stage/objects/ObjectCharacter.h"

namespace rt {
class Animator;
}

/// Every regular enemy. Bound to one record of the schedule, it flies a path or plays an animation, fires the
/// record's burst and leaves or is shot down. It also keeps the target: the craft that all enemies aim at.
class EnemyParameter : public ObjectCharacter {
 public:
  using Record = std::shared_ptr<Stage::StageEnemyDataEX>;
  using Pattern = std::shared_ptr<const Stage::EnemyAnimationPattern>;

  static constexpr float gravity = 19.6F;  ///< How far a falling wreck sinks.
  static constexpr int maxLengthMoveDeltaHistory = 5;
  /// An enemy holds its fire unless the target is further away than this.
  static constexpr float MIN_FIRING_DISTANCE = 25;
  /// The local angles of `enemyBody` at which it faces the way that the enemy does.
  static constexpr rt::Vec3 BODY_ANGLES{0, 180, -90};

  /// 0 for player 1's craft, 1 for player 2's.
  static inline int& nowTarget = rt::Static<int>(0);

  static void Describe(rt::Type<EnemyParameter>& type);

  float scale = 1;                                    ///< Given to the copy when it spawns.
  rt::Ref<rt::Transform> shotPosition;                ///< The first muzzle; optional.
  std::vector<rt::Ref<rt::Transform>> shotPositions;  ///< Further muzzles.
  rt::Ref<rt::Transform> enemyBody;                   ///< What is seen, if that can be apart from the root.
  bool autoDestroy = true;                            ///< It leaves when its movement ends.

  /// Sends off a copy of an enemy template below `parent`. `path` is its own copy of the pattern's curve, or
  /// none for a pattern that is an animation.
  static EnemyParameter& Spawn(rt::Object& copy, rt::Ref<rt::Transform> parent, const Record& record,
                               const Pattern& pattern, const shooting::SHOT& shot, rt::Ref<BezierCurve> path);

  /// Binds the inactive copy to a record. Without a curve it moves by its animator.
  bool Init(Record record, Pattern pattern, const shooting::SHOT& shot, rt::Ref<BezierCurve> curve);
  virtual void Play();
  virtual void OnMove(float seek, float elapsed);
  void LookAtFront();
  /// The heading of the last movement; false and -1 if there was none.
  bool GetLookAtFrontAngle(float& angle) const;
  rt::Routine GoToOutOfDisplay();

  /// The record's burst.
  virtual void Shot();
  /// A fire order of the stage.
  virtual void Shot(int shotNum, float duration, const shooting::SHOT& shot);
  virtual rt::Routine IEShot(int shotNum, float duration);
  virtual void ShotToPlayer();
  virtual void ShotToFront();
  /// `shotPosition`, even if it is none, then `shotPositions`.
  const std::vector<rt::Ref<rt::Transform>>& GetShotPositionList();

  using ObjectCharacter::Explosion;
  void Explosion() override;
  /// The wreck falls for `explosionDereteDelay` seconds.
  virtual void DeadEffect();
  /// The crash at the end of the fall.
  virtual void ExplosionEffect();
  void Delete(float delay) override;
  void DeleteOther() override;

  float ElapsedTime() const { return static_cast<float>(rt::Time::now() - startTime); }
  float Scale() const { return scale; }
  float Seek() const { return seek; }
  rt::Vec3 MoveDelta() const;
  /// Oldest first.
  const std::vector<rt::Vec3>& MoveDeltaHistory() const { return moveDeltaHistory; }
  bool AutoDestroy() const { return autoDestroy; }
  void AutoDestroy(bool value) { autoDestroy = value; }
  void ShotData(const shooting::SHOT& value) { shotData = value; }

  /// Player 0 or 1 has lost a life or left the game.
  static void OnPlayerDead(int player);
  /// Moves the target off a player who is not playing, if the other one is.
  static void OnEndContinue();
  static int NowTargetPlyer() { return nowTarget; }
  // Each of these checks the target first.
  static rt::Ref<ObjectCharacter> GetTargetPlayerChara();
  static rt::Ref<rt::Transform> GetTargetPlayerTransform();
  /// Zero when there is no craft.
  static rt::Vec3 GetTargetPlayerPos();

 protected:
  enum class Aim { AtPlayer, Ahead };
  enum class Cease { WithMovement, Never };

  void OnActivate() override;
  void OnFirstFrame() override;
  void OnAfterFrame() override;
  void OnRemove() override;

  virtual void OnInit() {}
  virtual void OnPlay() {}

  rt::Routine IEBurst(float shotNum, float duration, Aim aim, Cease cease);
  /// The record's burst as the kinds with one of their own fire it: a count of 2.5 makes three shots.
  void StartRecordBurst(Aim aim, Cease cease);

  /// Puts it on its path and answers the heading there, for the kinds that add a tilt of their own.
  float FollowPath(float seek);
  void DestroyPath();
  /// The record's `animationParameter` as numbers, if there are exactly `count`; otherwise empty.
  std::vector<float> ReadParameters(size_t count) const;
  /// Plays a state on an animator that content must have set in `field`.
  void PlayOn(rt::Ref<rt::Animator> animator, std::string_view field, std::string_view state,
              int layer = 0) const;

  /// Takes the values that both kinds of record give.
  template <class AnyRecord>
  void TakeValues(const AnyRecord& record) {
    lifeMax = life = record.life;
    explosionEffId = record.explosionEffectID;
    explosionAddScore = record.score;
    dropItem = record.dropItem();
  }
  void EnableColliders(bool isEnabled);
  /// How every explosion begins: the movement ends, the items drop and the effect is settled. False for a
  /// falling wreck, which clearing the field would otherwise make pay and drop again.
  bool BreakUp();

  /// `enemyBody`, or the enemy itself without one.
  rt::Transform& body() const { return enemyBody ? *enemyBody : transform(); }

  shooting::SHOT shotData;
  float seek = 0;  ///< How much of `moveTime` has passed.
  bool isInit = false;
  bool isPlay = false;
  bool isEnd = false;   ///< The movement is over, or it has exploded.
  bool isShot = false;  ///< The record's burst has had its moment.
  Record param;         ///< Shared with the schedule.
  Pattern animationPattern;
  rt::Ref<BezierCurve> moveCurve;
  double startTime = 0;
  rt::Ref<rt::Animator> moveAnimator;
  std::vector<shooting::ItemType> dropItem;
  bool isDeadEffect = false;

 private:
  rt::Routine IEMovement();
  rt::Routine IEWaitAnimationEnd();
  rt::Routine IEDeadEffect(rt::Vec3 tilt);

  void BindAnimator();
  /// Puts the body back where the template has it, from wherever an earlier animation left it.
  void RestoreBody();
  void RememberMoveDelta();
  /// True once: when the record's shot time has passed.
  bool TakeShotMoment(float elapsed);
  bool IsTargetInRange() const;
  template <class Fire>
  void ForEachMuzzle(Fire fire);

  rt::Vec3 restPosition;  ///< Of the body, before the first use.
  rt::Quat restRotation;
  rt::Vec3 restScale;
  bool isFalling = false;
  float pathHeading = 0;  ///< Of a path kind, given by its last movement.
  rt::Vec3 lastPosition;
  std::vector<rt::Vec3> moveDeltaHistory;
  std::vector<rt::Ref<rt::Transform>> listShotPosition;
};
