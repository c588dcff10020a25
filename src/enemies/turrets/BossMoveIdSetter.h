#pragma once

#include <vector>

#include "stage/objects/ObjectGenerator.h"

class BossParameterBase;

/// Sets up each copy that a boss's generator makes, and starts it if it is an independent weapon.
/// Activating it restarts the generator.
class BossMoveIdSetter : public ObjectGeneratorIdGetter {
 public:
  static void Describe(rt::Type<BossMoveIdSetter>& type);

  rt::Ref<BossParameterBase> parentBoss;  ///< The boss above it when not set.
  rt::Ref<ObjectGenerator> generator;     ///< Without a `parent` its copies go to the play field.

  void OnCreateObject(rt::Object& created, int id) override;

 protected:
  void OnActivate() override;

  /// For the content check of a list that needs an entry for every copy.
  void VerifyCount(std::string_view field, std::size_t entries) const;
};

/// Sends each copy's BossMove2D to a point of its own.
class BossMove2DIdSetter : public BossMoveIdSetter {
 public:
  static void Describe(rt::Type<BossMove2DIdSetter>& type);

  std::vector<rt::Vec3> tgtPos;

  void OnCreateObject(rt::Object& created, int id) override;
  void Verify() override { VerifyCount("tgtPos", tgtPos.size()); }
};

/// Spreads the copies' BossMoveCircle spirals evenly around the circle.
class BossMoveCircleIdSetter : public BossMoveIdSetter {
 public:
  void OnCreateObject(rt::Object& created, int id) override;
};

/// Puts each copy ahead of the boss and turns it from the boss's heading, as far as the lists go.
class BossMoveFowerdIdSetter : public BossMoveIdSetter {
 public:
  static void Describe(rt::Type<BossMoveFowerdIdSetter>& type);

  std::vector<float> posY;
  std::vector<float> angle;

  void OnCreateObject(rt::Object& created, int id) override;
};

/// Gives each copy's BossMoveSimple a start and an angle of its own.
class BossMoveSimpleIdSetter : public BossMoveIdSetter {
 public:
  static void Describe(rt::Type<BossMoveSimpleIdSetter>& type);

  std::vector<rt::Vec3> startPos;
  std::vector<float> angle;

  void OnCreateObject(rt::Object& created, int id) override;
  void Verify() override;
};
