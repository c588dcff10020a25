#pragma once

#include <memory>
#include <string>

#include "core/screens/ScreenBase.h"

namespace rt {
class Camera;
class Image;
class Sprite;
class Text;
}  // namespace rt

/// The dialog's screen, which ConfirmManager fills.
class ConfirmSceneManager : public ScreenBase {
 public:
  static void Describe(rt::Type<ConfirmSceneManager>& type);

  rt::Ref<rt::Text> _text;
  rt::Ref<rt::Image> _image;
  rt::Ref<rt::Camera> _camera;  ///< Optional.

  void SetText(std::string text) const;
  void SetActiveText(bool isShown) const;
  void SetImage(std::shared_ptr<rt::Sprite> sprite) const;
  void SetActiveImage(bool isShown) const;

  void ClickYes();
  void ClickNo() { Close(); }

  void SetActive(bool isHide) override;
  void Close() override { SetActive(true); }
  void AndroidBack() override { Close(); }

 protected:
  void OnFrame() override;
};
