#pragma once

#include <memory>
#include <vector>

#include "stage/objects/ObjectBase.h"
#include "stage/shots/ShotInfo.h"

namespace rt {
class ParticleSystem;
}
class ObjectPlayer;
class Scriptableobject_OptionAttack;

/// A small gunner that an option attack puts on the field. It fires until its shots or its time run out; a
/// `Stand` unit sways in place meanwhile, and the craft draws a `Child` unit along its trail.
class ObjectOption : public ObjectBase {
 public:
  static void Describe(rt::Type<ObjectOption>& type);

  rt::Ref<rt::Transform> shotPoint;        ///< The unit itself when not set.
  rt::Ref<rt::ParticleSystem> shotEffect;  ///< Optional.
  bool isChangeColor = false;              ///< Its shots cycle between the two colours.
  rt::Color colorFrom = rt::WHITE;
  rt::Color colorTo = rt::WHITE;
  float colorSpeed = 1;

  /// Its shots go below `shotRoot` and belong to the craft's player.
  void Init(ObjectPlayer& craft, std::shared_ptr<Scriptableobject_OptionAttack> attack,
            rt::Ref<rt::Transform> shotRoot);
  void EnforceStopShot() { shot.Stop(); }
  void Delete();

 protected:
  void OnFrame() override;

 private:
  const shooting::OPTION& option() const;
  bool isCounted() const { return option().limitType == shooting::OPTION_LIMIT::ShotCount; }

  void OnSealChanged();
  void OnUpdateAutoShot();
  void InstanceShot(bool isReverse, float swingScale);
  void OnUpdateLimit();
  void ShowShotsLeft(int count) const;

  std::shared_ptr<Scriptableobject_OptionAttack> data;
  rt::Ref<ObjectPlayer> player;
  bool is2 = false;
  rt::Ref<rt::Transform> parentShot;
  bool isInit = true;  ///< It waits for Init.
  ShotInfo shot = ShotInfo::initalize();
  float limitTimer = 0;  ///< Runs down for every unit, since it also drives the sway and the colour.
  int limitCounter = 0;
  rt::Vec3 startPos;
  bool isShotSeared = false;                      ///< As last seen.
  std::vector<rt::Ref<rt::Transform>> childList;  ///< What it hides while fire is sealed.
};
