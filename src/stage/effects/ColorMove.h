#pragma once

#include "runtime/scene/Object.h"

namespace rt {
class Image;
}
class MeshColor;

/// Fades a UI image, a mesh or both between two colours.
class ColorMove : public rt::Component {
 public:
  enum class PlayType { Liner, Loop, PingPong };

  static void Describe(rt::Type<ColorMove>& type);

  rt::Ref<rt::Image> sprite;
  rt::Ref<MeshColor> mesh;
  rt::Color fromColor = rt::WHITE;
  rt::Color toColor = rt::WHITE;
  PlayType playType = PlayType::PingPong;
  rt::Curve curve = rt::Curve::Line(0, 0, 1, 1);
  float time = 1;  ///< Seconds from one colour to the other.
  bool playOnEnable = true;

  void Play();
  void PlayReverse();
  float playTime() const { return time; }

 protected:
  void OnActivate() override;
  void OnFrame() override;
  void OnDeactivate() override { isPlay = false; }

 private:
  void Show(rt::Color color) const;
  void ReachEnd(bool isFar);

  float timer = 0;
  float axis = 1;  ///< 1 forwards, -1 backwards.
  bool isPlay = false;
};
