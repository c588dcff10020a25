#pragma once

#include "runtime/math/Math.h"

namespace rt {

class Camera;
class Light;
class Renderer;
struct DrawList;

/// The screen, and the drawing up of each frame: cameras, culling, visibility and the draw list.
class Picture {
 public:
  /// The screen in pixels.
  static Vec2 size();

  /// The frame that is being drawn up, or between frames the last one.
  static DrawList& list();

  /// Starts the frame's list with the view of every camera. The interface adds to it after this.
  static void DrawCameras();

  /// Hands the finished list to the display.
  static void Show();

 private:
  friend class Camera;
  friend class Light;
  friend class Renderer;

  static void Add(Camera& camera);
  static void Add(Light& light);
  static void Add(Renderer& renderer);
  static void Remove(Camera& camera);
  static void Remove(Light& light);
  static void Remove(Renderer& renderer);

  static void DrawCamera(Camera& camera);
  static void Cull(const Camera& camera);
  static void AddView(const Camera& camera);
  static void SettleVisibility();
};

}  // namespace rt
