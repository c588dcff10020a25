#pragma once

#include "runtime/scene/Component.h"

namespace rt {
class Camera;
}

/// Keeps a camera aimed at a target.
class CameraLockAt : public rt::Component {
 public:
  static void Describe(rt::Type<CameraLockAt>& type);

  rt::Ref<rt::Object> target;
  rt::Ref<rt::Object> thisCamera;  ///< Left out, this object.

 protected:
  void OnCreate() override;
  void OnAfterFrame() override { Aim(); }

 private:
  void Aim() const;
};

/// Turns the picture of the camera on its object while the device is held upside down.
class CameraPortrait : public rt::Component {
 public:
  static constexpr rt::Vec3 prtrait{1, 1, 1};
  static constexpr rt::Vec3 prtraitUpsideDown{-1, -1, 1};

  static inline bool& isUpsideDown = rt::Static<bool>(false);

 protected:
  void OnBeforeCull() override;

 private:
  rt::Ref<rt::Camera> c;
};

/// Mirrors the picture of the camera on its object.
class ReverseRightAndLeft : public rt::Component {
 public:
  static void Describe(rt::Type<ReverseRightAndLeft>& type);

  rt::Ref<rt::Camera> camera;    ///< Left out, the one on this object.
  rt::Vec3 roatation = rt::ONE;  ///< A scale: -1 mirrors an axis.

 protected:
  void OnBeforeCull() override;
  void OnBeforeRender() override;
  void OnAfterRender() override;
};

/// Starts the camera's pull-back of the railway stage.
class CameraSt4ZoomOut : public rt::Component {
 public:
  static void Describe(rt::Type<CameraSt4ZoomOut>& type);

  rt::Ref<rt::Camera> mainCamera;
  rt::Ref<rt::Object> cameraObject;  ///< Carries the animator.

  void StartZoomOut() const;
};
