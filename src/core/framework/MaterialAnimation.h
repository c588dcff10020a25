#pragma once

#include <memory>
#include <vector>

#include "runtime/scene/Component.h"

namespace rt {
class Renderer;
class Texture;
}  // namespace rt

/// Flips a renderer's main texture through a list of pictures, while the renderer is in view.
class MaterialAnimation : public rt::Component {
 public:
  static void Describe(rt::Type<MaterialAnimation>& type);

  bool isLoop = true;   ///< It loops either way.
  float waitTime = 10;  ///< Seconds between flips.
  std::vector<std::shared_ptr<rt::Texture>> animSprite;
  rt::Ref<rt::Renderer> render;  ///< Left out, the first on or below the object.

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  std::size_t cnt = 0;
  double callTime = 0;
};
