#pragma once

#include "enemies/bosses/BossParameterBase.h"

class ObjectShake;

/// A boss made of mini-bosses, each a group of parts with a timeline. It falls with the last of them.
class BossParameterMultiple : public BossParameterBase {
 public:
  class MiniBoss {
   public:
    /// At `time` seconds after the entry, one part plays a state and fires an action list.
    struct AnimationList {
      static void Describe(rt::Type<AnimationList>& type);

      float time = 0;
      int actionId = 0;  ///< -1 fires nothing.
      int weaponID = 0;
      std::string animName;
      bool isReverse = false;

      bool isCall = false;
    };

    static void Describe(rt::Type<MiniBoss>& type);

    std::vector<rt::Ref<BossSubWeapon>> weaponList;
    rt::Ref<rt::Object> parent;  ///< Carries the parts; it leaves its path when the mini-boss goes down.
    std::shared_ptr<ScriptableObject_BossTurretAction> turretAction;  ///< Unused: each part has its own.
    std::shared_ptr<Scriptableobject_Shot> shotData;
    rt::Ref<rt::Transform> lastExplosionEffPoint;
    std::vector<rt::Ref<ObjectShake>> shakeObject;
    std::vector<rt::Ref<rt::Object>> switchObject1;  ///< Hidden when it goes down.
    std::vector<rt::Ref<rt::Object>> switchObject2;  ///< Shown then.
    std::vector<AnimationList> listData;
    std::vector<AnimationList> sortListData;  ///< Unused: `listData` need not be in order.

    void Init(rt::Ref<rt::Object> _bulletArea, rt::Ref<rt::Object> _lookObj);
    void Update(double seek);
    /// Whether it is down. The first time that it is, it explodes.
    bool isAllBreakWeapon();
    void Explosion();
    void Shot(int actionId) const;
    void Shot(int weaponId, int actionId) const;

   private:
    friend class BossParameterMultiple;

    rt::Ref<BossSubWeapon> RequireWeapon(int weaponId) const;
    void Verify() const;

    rt::Ref<BossParameterMultiple> boss;
    rt::Ref<rt::Object> bulletArea;
    rt::Ref<rt::Object> lookObj;
    bool isInit = false;
    bool isExplosion = false;
    bool isExplosionEffect = false;
  };

  static void Describe(rt::Type<BossParameterMultiple>& type);

  std::vector<MiniBoss> bossList;
  bool isCameraShakeInExplosion = false;
  bool isSeekFrieze = false;  ///< The timelines do not run; only events fire the parts.
  bool isExplosionStopBossSE = true;

  using ObjectCharacter::Explosion;
  /// Only once every mini-boss is down.
  void Explosion() override;

  void AnimatorCallShotAllBoss(int actionId);
  void AnimatorCallShotAllBossStr(const std::string& actionId);

  void Verify() override;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void Call_Entry() override;
  void VerifyEvent(const BossChecks::Event& event) const override;

 private:
  void AdoptMiniBosses();
  bool checkBossClear();
  rt::Routine IEDeath();

  double seek = 0;  ///< When the timelines started; 0 before.
  bool isCallEntry = false;
  rt::Ref<rt::Transform> transLastExplosionEffPoint;
};
