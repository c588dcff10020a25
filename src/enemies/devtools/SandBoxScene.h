#pragma once

#include <memory>

#include "runtime/scene/Object.h"

class Scriptableobject_Shot;

/// A developer panel that fires any bullet of a shot table.
class SandBoxScene : public rt::Component {
 public:
  static void Describe(rt::Type<SandBoxScene>& type);

  rt::Ref<rt::Object> player;
  rt::Ref<rt::Object> BulletArea;
  rt::Ref<rt::Object> shotObj;  ///< The muzzle.
  std::shared_ptr<Scriptableobject_Shot> shotData;
  int shotID = 0;
  bool isPlayField = true;  ///< The bullet takes the muzzle's rotation, instead of an angle from its forward.
  float circleSpanNum = 0;  ///< Degrees added to that angle.

  void Shot();

 protected:
  void OnDrawGui() override;
};
