/*
 * Defines the kinds of pickup and the record that holds one kind's worth, size, inner and outer
 * meshes and materials. The asset classes are only forward-declared, which is enough because the
 * record holds them through shared pointers.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/assets/TypeInfo.h"

namespace rt {
class AnimationController;
class Material;
class Mesh;
}  // namespace rt

namespace shooting {

enum class ItemType { PowerUp, OptionEnergyS, OptionEnergyL };

/// The worth and the look of one kind of pickup.
struct ITEM_PARAM {
  static void Describe(rt::Type<ITEM_PARAM>& description);

  ItemType type = ItemType::PowerUp;
  int score = 0;
  int optionEnergy = 0;
  float scaleModel = 0;
  float colliderRadius = 0;
  std::string avatar;
  std::shared_ptr<rt::AnimationController> anim;
  std::string outsideObjName;
  std::shared_ptr<rt::Mesh> meshInside;
  std::shared_ptr<rt::Mesh> meshOutside;
  std::vector<std::shared_ptr<rt::Material>> matInside;
  std::vector<std::shared_ptr<rt::Material>> matOutside;
};

}  // namespace shooting
