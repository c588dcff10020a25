#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stage/objects/ObjectCharacter.h"

namespace rt {
class ClipPlayer;
class Texture;
}  // namespace rt
class BossTurret;
class ObjectShot_ColliderLaser;
class Scriptableobject_Shot;

/// An option pod of a boss: it flies between waypoints, spins, shows a beam, and opens up to fire a turret.
class BossOptionUnit : public ObjectCharacter {
 public:
  /// In the two `Animate` modes a clip does the work.
  enum class UPDATE_MODE { Normal_TimeScale, Normal_UnscaledTime, Animate_TimeScale, Animate_UnscaledTime };
  enum class WORLD_TYPE { Local, Global };

  /// What the flight and the spin share.
  struct Motion {
    static void Describe(rt::Type<Motion>& description);

    rt::Ref<rt::Object> optionObject;  ///< The pod's when not set.
    float direction = 1;               ///< Multiplies the time.
    UPDATE_MODE mode = UPDATE_MODE::Normal_TimeScale;
    WORLD_TYPE type = WORLD_TYPE::Local;

    float ScaledTime() const;
    bool isAnimated() const;
  };

  /// The flight along the waypoints; a leg takes 1 / `direction` seconds.
  class Moving : public Motion {
   public:
    static void Describe(rt::Type<Moving>& description);

    std::vector<rt::Vec3> pointer;
    int nextTargetID = 0;
    bool isReverse = false;

    void Init(rt::Ref<rt::Object> podObject);
    void UpdateMotion();
    /// Starts a leg from where the pod is, giving up one that is under way.
    void Trigger();
    void Reset();
    void PointerSeek();
    void DefaultSetting();

    rt::Vec3 pos() const;
    void pos(rt::Vec3 value) const;
    rt::Vec3 DefPosition() const { return _defPosition; }
    void DefPosition(rt::Vec3 value) { _defPosition = value; }

   private:
    int thisTargetID = 0;
    int defTargetID = 0;
    rt::Vec3 _defPosition;
    bool trigger = false;
    float delta = 0;
    rt::Vec3 currentPos;
  };

  class Rotate : public Motion {
   public:
    static void Describe(rt::Type<Rotate>& description);

    bool isInit = true;  ///< It spins from the start.
    rt::Vec3 rotate;     ///< Degrees a second.

    void Init(rt::Ref<rt::Object> podObject);
    void UpdateMoving() const;
    void Play() { Trigger = true; }
    void Stop() { Trigger = false; }

   private:
    bool Trigger = false;
  };

  /// The beam.
  class Shot {
   public:
    static void Describe(rt::Type<Shot>& type);

    rt::Ref<rt::Object> mainBossObject;  ///< Where the beam ends.
    rt::Ref<ObjectShot_ColliderLaser> laser;
    std::shared_ptr<rt::Material> matScroll;  ///< When not set, an own copy of the one that `laser` shows.
    float change = 1;                         ///< Seconds for each texture.
    std::vector<std::shared_ptr<rt::Texture>> textureList;
    float viewTime = 1;  ///< Seconds at full strength.
    float speed = 1;     ///< Fades a second.

    void Init(rt::Ref<rt::Object> podObject);
    void UpdateScroll();
    void PlayLaser(BossOptionUnit& pod);
    void Stop();
    bool isScroll() const { return _isScroll; }

   private:
    rt::Routine IEFade();
    rt::Routine Fade(float from, float to) const;
    void SetAlpha(float alpha) const;

    bool _isScroll = false;
    double delta = 0;  ///< When the texture last changed.
    std::size_t id = 0;
    int fadeSeek = 0;
  };

  /// The bullets.
  class Shot2 {
   public:
    static void Describe(rt::Type<Shot2>& type);

    rt::Ref<BossTurret> turret;
    std::shared_ptr<Scriptableobject_Shot> shot;
    rt::Ref<rt::Object> bulletArea;
    rt::Ref<rt::Object> target;  ///< The target player when not set.
    int id = 1;                  ///< The turret's pattern.
    int shotid = 0;
    std::string shotIDs;  ///< Bullet ids by difficulty, in place of `shotid`; the last serves the rest.
    rt::Ref<rt::ClipPlayer> ModelAnim;

    /// Answers whether the pod opens to fire.
    bool Shot(BossOptionUnit& pod);
    void Stop() { isAnimation = false; }
    bool isShot() const;
    int shot_id() const;
    int BulletIdAt(int difficulty) const;

   private:
    rt::Routine IEShot();
    rt::Routine PlayOpening(float speed, std::string_view logLine) const;

    bool isAnimation = false;
  };

  static void Describe(rt::Type<BossOptionUnit>& type);

  rt::Ref<rt::Object> optionObject;  ///< What moves and spins; its own object when not set.
  Moving moving;
  Rotate rotate;
  Shot shot;
  Shot2 shot2;
  std::vector<shooting::ItemType> dropItems;
  rt::Ref<rt::Transform> transItemDropParent;

  void Trigger();
  void ShotLaser() { shot.PlayLaser(*this); }
  bool ShotBullet() { return shot2.Shot(*this); }
  void Reset();
  void Stop();

  using ObjectCharacter::Explosion;
  using ObjectCharacter::HitShot;
  void HitShot(float power, ObjectShot::Parent shooter) override;
  /// Pays the player who hit it last.
  void Explosion() override;

  void Verify() override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  bool HasFirstWaypoint() const;
};
