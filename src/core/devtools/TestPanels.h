#pragma once

#include <string>

#include "core/devtools/FrameRateMeter.h"
#include "runtime/scene/Component.h"

namespace rt {
class Animator;
class AudioSource;
}  // namespace rt

/// Shows and logs the frame rate.
class FpsDisplay : public rt::Component {
 protected:
  void OnFirstFrame() override { meter.Restart(); }
  void OnFrame() override;
  void OnDrawGui() override;

 private:
  FrameRateMeter meter;
  float fps = 0;
};

/// A box for each player's pad and for "any pad".
class InputTest : public rt::Component {
 protected:
  void OnDrawGui() override;
};

/// Plays the state whose name is typed in.
class AnimationTest : public rt::Component {
 public:
  static void Describe(rt::Type<AnimationTest>& type);

  rt::Ref<rt::Animator> animator;
  std::string anim_key;

 protected:
  void OnDrawGui() override;
};

/// A button that plays an audio source.
class SoundTest : public rt::Component {
 public:
  static void Describe(rt::Type<SoundTest>& type);

  rt::Ref<rt::AudioSource> source;

 protected:
  void OnDrawGui() override;
};

/// Marks a place for whoever edits the scene. The running game does not draw it.
class MyGizmoSphere : public rt::Component {
 public:
  static void Describe(rt::Type<MyGizmoSphere>& type);

  bool visible = true;
  rt::Vec3 center;
  float radius = 1;
  rt::Color color{1, 0.92156863F, 0.015686275F, 1};
};
