#pragma once

#include <memory>

#include "runtime/assets/EventList.h"
#include "runtime/scene/Component.h"

namespace rt {
class Image;
class Sprite;
}  // namespace rt
class FrameInOut;

/// A switch between the control types A and C.
class JikiSelectInputSetting : public rt::Component {
 public:
  static void Describe(rt::Type<JikiSelectInputSetting>& type);

  rt::Ref<rt::Object> viewObjTipeA, viewObjTipeB;  ///< Each is shown for its type.

  void ChangeType() const;

 protected:
  void OnActivate() override { ShowType(); }

 private:
  void ShowType() const;
};

/// Hands the last event of the camera's move on to the screen.
class JikiSelectMoveCameraAnimation : public rt::Component {
 public:
  static void Describe(rt::Type<JikiSelectMoveCameraAnimation>& type);

  rt::EventList anim;

  void EndCallAnimation() { anim.Invoke(*this); }
};

/// A window that hides once its frame has slid out.
class LevelSelect : public rt::Component {
 public:
  static void Describe(rt::Type<LevelSelect>& type);

  rt::Ref<FrameInOut> _frameInOut;

  rt::Routine Close();
};

/// Shows the picture of the difficulty at which the game is entered.
class LevelSelectButton : public rt::Component {
 public:
  static void Describe(rt::Type<LevelSelectButton>& type);

  rt::Ref<rt::Image> button_image;
  /// For the difficulties 0, 2, 4 and 6.
  std::shared_ptr<rt::Sprite> sprite_data_0, sprite_data_1, sprite_data_2, sprite_data_3;

 protected:
  void OnFrame() override;

 private:
  int old_entrydifficulty = -1;
};
