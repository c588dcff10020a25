#pragma once

#include <memory>
#include <vector>

#include "stage/shots/ObjectShot.h"

class RenderCheck;
class Scriptableobject_Shot;

/// An enemy shot that fires shots of its own, and lasts only while a camera sees it.
class ShotCarrier : public ObjectShot {
 public:
  static void Describe(rt::Type<ShotCarrier>& type);

  std::shared_ptr<Scriptableobject_Shot> shotData;
  int shotID = 0;
  std::vector<rt::Ref<RenderCheck>> renderCheck;  ///< All of them must be seen.

  void Verify() override { Row(); }

 protected:
  /// One frame of flight. Answers whether it is still on the field.
  bool Fly();
  /// Fires its row from a place in the world.
  void Fire(rt::Vec3 position, rt::Quat rotation) const;

 private:
  /// Null, with an error, when the table has no such row.
  const shooting::SHOT* Row() const;
};
