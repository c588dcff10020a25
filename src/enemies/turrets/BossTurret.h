#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "enemies/turrets/PerDifficulty.h"
#include "runtime/scene/Component.h"

class Scriptableobject_Shot;

/// Muzzles, the rotating parts that carry them, and the patterns that they fire. Its owner aims it every
/// frame and fires it by pattern id. A shot leaves 90° counter-clockwise from its muzzle's forward.
class BossTurret : public rt::Component {
 public:
  using Callback = std::function<void()>;

  /// One fire pattern. See docs/content/bosses.md.
  class Data {
   public:
    /// What one firing shoots, and at whom.
    struct Order {
      std::shared_ptr<const Scriptableobject_Shot> shotData;
      int shotID = 0;
      rt::Ref<rt::Object> muzzle;  ///< Stands in when the turret has no muzzles.
      rt::Ref<rt::Object> bulletArea;
      rt::Ref<rt::Object> target;
      float startWait = 0;
    };

    static void Describe(rt::Type<Data>& type);

    int id = 1;
    PerDifficulty<int> shotNum = 1;                                 ///< Bursts; 0 keeps the pattern silent.
    PerDifficulty<float> shotSpan = 0.2F;                           ///< Seconds between bursts.
    PerDifficulty<float> probNoShot;                                ///< Percent of the bullets left out.
    PerDifficulty<float, ShortList::FillWithZero> injectionTiming;  ///< Seconds between muzzles.
    bool isBulletOrder = false;  ///< Each muzzle fires all its bursts before the next begins.
    bool isReverse = false;      ///< Volleys come in pairs at ±`ReverseRotate`; a swing sweeps back.
    float ReverseRotate = 0;
    bool isZeroShot = true;    ///< Unused.
    bool isSymmetric = false;  ///< Unused.

    // Aiming
    bool isLockTarget = false;
    bool isLockTargetFixed = false;  ///< Parts turn at once instead of easing.
    float defLock = 0;               ///< The angle at rest.
    float minLock = 0;
    float maxLock = 360;
    float gapLock = 0;
    rt::Vec3 lockRotate = rt::UP;  ///< The parts' up direction.
    rt::Vec3 lockMove = rt::UP;    ///< Its first component that is not 0 is the locked axis.

    // Volleys
    bool isSyncShotBulliets = true;
    PerDifficulty<int> syncShotBullets = 1;
    float syncShotBulletRotate = 10;  ///< Degrees between the bullets.
    bool issyncShotDividedCircle = false;
    bool isBulletShotWait = false;  ///< Pauses after every `bulletshotWaitNum` bullets.
    PerDifficulty<int> bulletshotWaitNum = 1;
    PerDifficulty<float> bulletshotWaitTime = 0.1F;

    // Rings, and the spin between bursts
    bool isCircle = false;
    PerDifficulty<float> circleSpan = 30.0F;
    float circleSpanInjection = 0;
    PerDifficulty<bool> isShotRotate;
    rt::Vec3 rotate = rt::FORWARD;
    float rotateSpeed = 10;

    // Sweeps
    bool isSwing = false;
    bool isSwingEnforce = false;
    bool isOverLook = false;
    bool isSlowRotate = false;
    float startRotate = 0;
    float endRotate = 0;
    /// Degrees a frame in an enforced swing, seconds for the first turn of a slow aim, else sweeps a second.
    float swingTime = 1;
    float speed = 60;  ///< Degrees a second of the slow aim.

    /// Starts the pattern on `owner`, in place of an earlier run.
    void Shot(BossTurret& owner, Order order, Callback onEnd);
    void Update(rt::Ref<rt::Object> target, bool isMove) const;
    void StopAll();
    bool isPlaying() const { return corutine.isRunning(); }

    void LockTarget(rt::Object& part, rt::Ref<rt::Object> target, rt::Vec3 up, float lo, float hi,
                    bool isFixed) const;
    /// Moves `angle` by `rate` the shorter way; it arrives when it passes `goal` by less than `range`.
    static bool NormalizeRange(float& angle, float goal, float rate, float range);

   private:
    friend class BossTurret;
    class Sweep;
    using Objects = std::span<const rt::Ref<rt::Object>>;

    /// Unlike rt::NextFrame it sits out a pause, in which nothing may turn or fire.
    static rt::Routine NextPlayedFrame();

    rt::Routine IEShot(Order order);
    rt::Routine IEShotSwing(Order order);
    rt::Routine IEOverLook(Order order);
    rt::Routine IESlowLock(Order order);

    /// One volley.
    rt::Routine Shot(const Order& order, rt::Ref<rt::Object> muzzle, float offset);
    rt::Routine FireMuzzle(const Order& order, rt::Ref<rt::Object> muzzle);
    rt::Routine FireBurst(const Order& order, std::size_t firstMuzzle, std::size_t endMuzzle);
    rt::Routine FireRing(const Order& order);
    rt::Routine WaitInjection() const;
    rt::Routine WaitBetweenBursts() const;
    void ShotObject(const Order& order, rt::Object& muzzle, float offset) const;
    int PrepareVolley();

    void Aim(rt::Object& part, rt::Ref<rt::Object> target) const;
    void StepTracking(rt::Ref<rt::Object> part, rt::Ref<rt::Object> target, float step) const;
    bool StepLocalAngles(rt::Object& part, rt::Vec3 from, rt::Vec3 goal, float step) const;
    rt::Routine TurnSlowlyToTarget(rt::Ref<rt::Object> target, float& step) const;

    Objects Muzzles(const Order& order) const;
    rt::Ref<rt::Object> PartOf(std::size_t muzzle) const;
    /// 0, 1 or 2 for x, y or z; -1 for none.
    int lockedAxis() const;
    rt::Vec3 WithLockedAngle(rt::Vec3 angles, float angle) const;
    float LockedAngle(rt::Vec3 angles) const;
    bool isOwnerActive() const;
    /// Why the sweep could never end with these muzzles and parts; null when it is sound.
    const char* FindSweepFault(Objects muzzles) const;
    bool CanSweep(const Order& order) const;
    void Report(std::string_view fault) const;
    void BeginStep() const;
    void Finish();

    bool isPlayFieldArea = false;
    Objects bullet;
    Objects bulletRotate;
    rt::RoutineHandle corutine;
    rt::Ref<BossTurret> callObject;
    Callback endAction;
    Callback actionAnim;
    int shotCnt = 0;  ///< Bullets since the last pause, across volleys and firings.
  };

  static void Describe(rt::Type<BossTurret>& type);

  bool isPlayFieldArea = false;  ///< Bullets take their muzzle's own orientation.
  int TurretType = 0;            ///< Aims in both of the owner's forms (0), the first (1) or the second (2).
  std::vector<rt::Ref<rt::Object>> bulletShot;    ///< The muzzles.
  std::vector<rt::Ref<rt::Object>> bulletRotate;  ///< Part i carries muzzle i.
  std::vector<Data> data;                         ///< Patterns that share an id fire together.
  int defDataID = 0;                              ///< The patterns that aim; 0 counts as 1.

  void CallShot(int id, std::shared_ptr<const Scriptableobject_Shot> shotData, int shotID,
                rt::Ref<rt::Object> bulletArea, rt::Ref<rt::Object> target, float startWait = 0,
                const Callback& callAnimation = {});
  void UpdateTurret(rt::Ref<rt::Object> target, bool isMove, bool isTransformer);
  void TurretStop();
  /// For good: the turret neither aims nor fires again.
  void ExplostionTurretStop();

  bool isTurretAction() const;
  bool isExplostion() const { return _isExplostion; }

  void Verify() override;
  /// For the content check of `owner`, which is to fire this pattern with this bullet.
  void VerifyShot(const rt::Component& owner, int id, const Scriptableobject_Shot* shotData,
                  int shotID) const;

 protected:
  void OnCreate() override;

 private:
  void Lend(Data& pattern);

  int _defDataID = 0;
  bool _isExplostion = false;
};
