#pragma once

#include <memory>
#include <vector>

#include "runtime/scene/Object.h"

namespace rt {
class Material;
}

/// Scrolls the main textures of shared materials.
class ShaderMoveManager : public rt::Component {
 public:
  static void Describe(rt::Type<ShaderMoveManager>& type);

  std::vector<std::shared_ptr<rt::Material>> mats;
  rt::Vec2 _offset{0, 1};  ///< Only the signs count; an axis at zero is left alone.
  float speed = 1;         ///< Repeats a second.

 protected:
  void OnAfterFrame() override;

 private:
  float offsetValue = 0;
};
