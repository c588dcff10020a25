#pragma once

#include <memory>
#include <optional>

#include "runtime/math/Math.h"
#include "runtime/physics/Ray.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Layers.h"

namespace rt {

class Material;

/// Draws what lies along its object's +z. Viewport points run from (0, 0) at the bottom left of its picture
/// to (1, 1); screen points are pixels from the bottom left of the screen; the z of both is the distance in
/// front.
class Camera : public Component {
 public:
  /// What the picture starts from.
  enum class Backdrop {
    Sky,    ///< The environment's sky, or `background` when there is none.
    Color,  ///< `background`.
    None,   ///< What earlier cameras drew.
  };

  static void Describe(Type<Camera>& type);

  float fieldOfView = 60;  ///< Degrees from bottom to top.
  bool orthographic = false;
  float halfHeight = 5;  ///< Of an orthographic picture, in units.
  float nearClip = 1;
  float farClip = 2000;
  float depth = 0;            ///< Cameras draw from the lowest to the highest.
  Rect viewport{0, 0, 1, 1};  ///< Fractions of the screen.
  LayerMask layers;           ///< That it draws.
  Backdrop backdrop = Backdrop::Sky;
  Color background = BLACK;
  bool invertCulling = false;  ///< Draws back faces in place of front faces, as a mirrored projection needs.

  /// `viewport` in pixels, and its width over its height.
  Rect pixelRect() const;
  float aspect() const;

  /// Follows the object, whose scale it ignores.
  Mat4 worldToCamera() const;

  /// Takes what the camera sees to -1..1 on every axis. Once set, it stays until `ResetProjection`.
  Mat4 projection() const;
  void projection(const Mat4& value) { customProjection = value; }
  void ResetProjection() { customProjection.reset(); }

  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;

  /// The line of sight through a screen point, from the near plane on.
  Ray RayThrough(Vec2 screenPoint) const;

  /// Copies this frame's picture to the screen through a material. Call it from `OnAfterRender`.
  void CopyPictureThrough(std::shared_ptr<Material> material) { effect = std::move(material); }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  friend class Picture;

  std::optional<Mat4> customProjection;
  std::shared_ptr<Material> effect;
};

}  // namespace rt
