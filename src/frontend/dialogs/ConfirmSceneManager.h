/*
 * Declares a dialog whose text and picture are set from outside and whose No button, back key and
 * Close all end in SetActive(true), the call that hides it.
 */
#pragma once

#include <memory>
#include <string>

#include "frontend/dialogs/PopupScreen.h"

namespace rt {
class Image;
class Sprite;
class Text;
}  // namespace rt

/// The dialog's screen, which ConfirmManager fills.
class ConfirmSceneManager : public PopupScreen {
 public:
  static void Describe(rt::Type<ConfirmSceneManager>& type);

  rt::Ref<rt::Text> _text;
  rt::Ref<rt::Image> _image;

  void SetText(std::string text) const;
  void SetActiveText(bool isShown) const;
  void SetImage(std::shared_ptr<rt::Sprite> sprite) const;
  void SetActiveImage(bool isShown) const;

  void ClickYes();
  void ClickNo() { Close(); }

  void SetActive(bool isHide) override;
  // The argument is `isHide`, so true hides. This replaces the base's slide-out, and OnClosed is
  // not called.
  void Close() override { SetActive(true); }
  void AndroidBack() override { Close(); }
};
