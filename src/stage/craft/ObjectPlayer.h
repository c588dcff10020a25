#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/data/InputType.h"
#include "runtime/physics/Ray.h"
#include "stage/craft/IObjectPlayer.h"
#include "stage/objects/ObjectCharacter.h"
#include "stage/shots/ShotInfo.h"

namespace rt {
class Animator;
class ParticleSystem;
}  // namespace rt
namespace shooting {
struct ANIM_NAME_PLAYER;
}
class Comanche_Laser;
class ObjectShot_Roter;
class PlayerTurnMarker;
class Scriptableobject_OptionAttack;
class Scriptableobject_PlayerAnim;
class Scriptableobject_Shot;

/// A player's craft; Player1 and Player2 bind it to a player. Its sources are split by concern: this one's
/// own for set-up and life, ObjectPlayerMove for steering and ObjectPlayerFire for the weapons.
class ObjectPlayer : public ObjectCharacter, public IObjectPlayer {
 public:
  static void Describe(rt::Type<ObjectPlayer>& type);

  rt::Ref<rt::Transform> parentModel;   ///< Where its shots start.
  rt::Ref<rt::Object> comebackOutline;  ///< Shown while it flies in.
  /// Rows 0 to 2 are the main shot of each level, rows 3 and 4 the sub shot of levels 1 and 2.
  std::shared_ptr<Scriptableobject_Shot> shotData;
  std::shared_ptr<Scriptableobject_OptionAttack> optionData;
  std::shared_ptr<Scriptableobject_PlayerAnim> animData;
  rt::Ref<rt::Animator> animator;
  rt::Ref<rt::ParticleSystem> effectShot;
  rt::Ref<rt::ParticleSystem> effectOptionEnter;
  rt::Ref<rt::ParticleSystem> effectKnockback;
  float barrageTime = 0.25F;   ///< A quicker press of the turn-marker key steps to the next distance.
  float knockbackSpeed = 100;  ///< Units per frame at the start of a knockback.
  float knockbackTime = 0.5F;

  int shotLevel = 0;
  bool isItemGet = false;     ///< It takes items and reads its buttons.
  bool isCreditShot = false;  ///< It has fired since its set-up or the last continue.

  /// That player's live craft, if any.
  static rt::Ref<ObjectPlayer> Of(bool isPlayer2);

  /// The craft comes under its player's control only with the Comeback that follows.
  void Setup(rt::Ref<rt::Transform> shotRoot, rt::Ref<PlayerTurnMarker> marker);

  bool isCraft() const override { return true; }
  bool isPlayer2() const { return player == 2; }
  ObjectShot::Parent shotParent() const;

  // Its player's values

  int score() const;
  void score(int value);
  int score_notShotDown() const { return score(); }
  void score_notShotDown(int value);
  int optionEnergy() const;
  /// Held within what the craft can store.
  void optionEnergy(int value);
  /// The spare lives.
  int rest() const;
  void rest(int value);
  int bomb_cost() const;

  /// Whether it is under its player's control. Losing that stops its fire.
  bool isPlay() const { return _isPlay; }
  void isPlay(bool value);
  bool enableOutline() const;
  void enableOutline(bool value);
  bool isItemDraw() const { return true; }
  bool isInputShotKey() const override;
  bool isCoolTimeOption() const;
  static float speed();

  // Its player's buttons and pad, which read as idle while it may not act on them.

  bool isShotKey() const;
  bool isTurnMarker() const;
  bool isOption() const;
  float GetPCMoveH() const;
  float GetPCMoveV() const;

  /// Moves and turns it by this frame's input, as a control type reads that.
  void Steer(InputType type);
  void SetShotLevel(int level) { shotLevel = level; }
  void InitializeBasisGyro();
  void ClearPointCache() { pointCash.clear(); }
  /// A hook for developer builds.
  virtual void Invisible_DEBUG() {}

  void BorderCheck(float scale) override;
  /// Any hit is deadly.
  void HitShot(const shooting::SHOT& shot, ObjectShot::Parent shooter) override;
  void HitShot(float power, ObjectShot::Parent shooter) override;
  using ObjectCharacter::Explosion;
  void Explosion() override;
  void AddExplosionScore(int amount) override;

  void Comeback(bool isAutoCharge) override;
  void GameOverPlayer() const;
  void OnContinue() override;
  void OnStageClear() override;
  void GetItem(const shooting::ITEM_PARAM& row) override;
  void OnDeleteOption(ObjectOption& option) override;
  /// The answer to the offer of more gems.
  static void ClickConfirmYes();

  void Verify() override;

 protected:
  /// `playerNumber` is 1 or 2, and also the number of the player's pad.
  explicit ObjectPlayer(int playerNumber) : player(playerNumber) {}

  void OnFrame() override;
  void OnCollision(const rt::Collision& collision) override;

  /// Becomes its player's live craft, or destroys itself when there is one.
  template <class Binding>
  void Claim(rt::Ref<Binding>& instance) {
    if (instance && !instance->isDoomed()) return object().Destroy();
    instance = static_cast<Binding*>(this);
    isNotHoming(true);
  }

 private:
  /// A point of the trail that `Child` units follow.
  struct PointCash {
    rt::Vec3 pos;
    float time = 0;
  };

  void SetupInit();
  /// Nothing can touch it until its next comeback.
  void LeavePlay();
  void PlayAnimation(std::string shooting::ANIM_NAME_PLAYER::*state) const;
  void AddBreakDown() const;
  void AddContinueCnt();
  void BackupShotLevel() const;
  rt::Routine IEClearMove();
  void ItemGet(const shooting::ITEM_PARAM& row) const;

  // Steering
  bool isListening() const;
  void OnUpdateInput();
  void UpdateTurnMarker();
  void OnUpdateMove();
  void UpdateAxis(InputType type);
  rt::Vec2 MoveStep(InputType type) const;
  void Turn(bool isReversed);
  void Face();
  std::optional<rt::Vec3> StopAtWall();

  // Weapons
  const shooting::SHOT* ShotRow(bool isSub) const;
  bool isFiring() const { return _isPlay && isInputShotKey(); }
  void OnUpdateShot();
  void CheckInputShot(ShotInfo& info, bool isSub);
  void OnUpdateAutoShot();
  void AutoShotEx(ShotInfo& info, bool isSub);
  void CreateShot(ShotInfo& info, const shooting::SHOT& row, bool isPlayEffect);
  void InstanceShot(const shooting::SHOT& row, bool isReverse, float swingScale);
  void StopVolleys();
  void OnUpdateLaser() const;
  void OnUpdateOptionAttack();
  bool PayForOptionAttack();
  void CreateOptionObject();
  void AddOptionCnt() const;
  void OnUpdatePointCash();
  std::optional<std::size_t> PlaceOnTrail(ObjectOption& unit, float distance) const;
  void OptionAtkCoolTime();

  const int player;
  bool isInit = false;
  bool _isPlay = false;
  rt::Ref<rt::Transform> parentShot;
  rt::Ref<PlayerTurnMarker> turnMarker;
  rt::Ref<Comanche_Laser> laser;
  rt::Ref<ObjectShot_Roter> roter;

  rt::Vec3 prePos;       ///< In the world, after the last border check.
  rt::Vec3 onAxis;       ///< The movement input of this frame.
  rt::Vec3 onDirection;  ///< The facing input of this frame.
  rt::Quat BasisGyro;
  rt::Vec3 knockbackAxis;
  float knockbackTimer = 0;
  std::vector<rt::RayHit> wallHits;  ///< Kept so that the wall check allocates nothing.

  // Fire is automatic: the trigger has been held since the set-up, and is never released.
  float inShotTime = 0;
  float notShotTime = 0;
  // Seconds for which the turn-marker key has been held and released.
  float inTurnTime = 0;
  float notTurnTime = 0;
  int turnLengthId = 0;
  bool isTurnMarkerSound = false;

  ShotInfo shotInfoMain = ShotInfo::initalize();
  ShotInfo shotInfoSub = ShotInfo::initalize();
  ShotInfo shotInfoOption = ShotInfo::initalize();
  std::vector<rt::Ref<ObjectOption>> listOption;
  std::vector<PointCash> pointCash;  ///< Oldest first.
  bool isPointCash = false;
  bool isAutoChargeOption = false;
  float optionCoolTime = 0;
  int optionComanche = 0;  ///< How many `Stand` units are out.
};
