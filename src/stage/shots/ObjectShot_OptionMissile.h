#pragma once

#include "stage/shots/ShotCarrier.h"

/// A missile that sheds its two side parts and then fires a spread.
class ObjectShot_OptionMissile : public ShotCarrier {
 public:
  /// One spread: the muzzles that fire together.
  struct BulletShot {
    static void Describe(rt::Type<BulletShot>& type);

    std::vector<rt::Ref<rt::Object>> shotArea;
  };

  enum class Seek { wait, purge, purgeWait, shot, end };

  static void Describe(rt::Type<ObjectShot_OptionMissile>& type);

  std::vector<BulletShot> shotArea{1};
  int selectShotID = 0;  ///< Which spread it fires; the last one when beyond the list.
  float wait = 1;        ///< Seconds until it sheds the parts.
  float purgeWait = 1;   ///< Seconds from then until it fires.
  rt::Ref<rt::Object> leftObj;
  rt::Vec3 leftPurgePos{0, -1, 0};  ///< Units a frame.
  rt::Ref<rt::Object> rightObj;
  rt::Vec3 rightPurgePos{0, 1, 0};
  rt::Curve purgeFadeCurve;  ///< The shed parts' alpha; they stop where it reaches 0.
  float alphaSpeed = 1;      ///< How fast that curve is run through.

  Seek seek() const { return _seek; }

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnFrame() override;
  void OnDeactivate() override { SetPartsAlpha(1); }

 private:
  void Advance();
  void FireSpread() const;
  void DriftParts();
  void SetPartsAlpha(float alpha) const;

  Seek _seek = Seek::purgeWait;
  bool isPurge = false;
  double playTime = 0;  ///< When the present wait began.
  float alphaCurve = 0;
  rt::Vec3 defLeftObj;
  rt::Vec3 defRightObj;
};
