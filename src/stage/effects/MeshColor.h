#pragma once

#include <memory>
#include <optional>

#include "runtime/scene/Object.h"

namespace rt {
class Mesh;
class SpriteRenderer;
}  // namespace rt

/// Gives every vertex of the mesh on this object one colour. The painted copy is drawn in a call of its own,
/// so what comes in numbers is better off as a sprite, which takes the colour for free.
class MeshColor : public rt::Component {
 public:
  static void Describe(rt::Type<MeshColor>& type);

  rt::Color color = rt::WHITE;  ///< A change shows with the next repaint.
  int framerate = 1;            ///< The frames that pass between two repaints.

  /// Repaints now.
  void SetColor(rt::Color value);
  void SetFramerate(int value);

 protected:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Recolour();

  std::shared_ptr<rt::Mesh> mesh;
  std::optional<rt::Color> painted;
  rt::Ref<rt::SpriteRenderer> sprite;
  int frame = 0;
};
