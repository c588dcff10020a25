#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/data/ShotParent.h"
#include "core/framework/Singleton.h"

namespace rt {
class Shader;
}
class Scriptableobject_Particle;

/// Spawns effects by id. Nothing happens without a manager, or for an id that the table lacks.
class EffectManager : public Orlenta::Singleton<EffectManager> {
 public:
  static void Describe(rt::Type<EffectManager>& type);

  std::shared_ptr<Scriptableobject_Particle> particleList;
  rt::Ref<rt::Transform> viewParent;  ///< Holds the free-standing effects; each stage sets it.
  std::vector<std::shared_ptr<rt::Shader>> loadShader;

  /// At the place of `source`. A blast among the effects pays `owner` for what it destroys.
  static void Call(int id, const rt::Transform& source, bool isBullet = false,
                   ShotParent owner = ShotParent::Player1);
  static void Call(int id, rt::Vec3 position, rt::Vec3 angles, rt::Vec3 scale, bool isBullet = false);

  /// Attached to a part of a boss, and moved from it in world space.
  static void CallWithBoss(int id, rt::Transform& part, float height, bool withRotation);
  static void CallWithBoss(int id, rt::Transform& part, rt::Vec3 offset, bool withRotation);

  static void SetViewParent(rt::Object& object);

  /// None when there is no shader of that name.
  static std::shared_ptr<rt::Shader> ShaderFind(std::string_view name);

 protected:
  void OnCreate() override;
};
