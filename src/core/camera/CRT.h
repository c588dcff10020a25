/*
 * Holds the settings of a picture-tube effect as public fields, which scene data, other code and
 * the accessors below all share. Nothing is sent on when a value is set: the fields are read after
 * each rendering of the camera.
 */
#pragma once

#include <memory>

#include "runtime/scene/Component.h"

namespace rt {
class Material;
}

/// Makes the picture of the camera on its object look like that of a picture tube.
class CRT : public rt::Component {
 public:
  static void Describe(rt::Type<CRT>& type);

  // Without it the effect is skipped.
  std::shared_ptr<rt::Material> material;
  float noiseX = 0;
  float rgbNoise = 0;
  float sinNoiseScale = 0;
  float sinNoiseWidth = 0;
  float sinNoiseOffset = 0;
  rt::Vec2 offset;
  float scanLineTail = 1.5F;
  float scanLineSpeed = 10;

  // Each pair below reads and writes its field directly, without limiting the value. The overload
  // with an argument is the setter.
  float NoiseX() const { return noiseX; }
  void NoiseX(float value) { noiseX = value; }
  float RGBNoise() const { return rgbNoise; }
  void RGBNoise(float value) { rgbNoise = value; }
  float SinNoiseScale() const { return sinNoiseScale; }
  void SinNoiseScale(float value) { sinNoiseScale = value; }
  float SinNoiseWidth() const { return sinNoiseWidth; }
  void SinNoiseWidth(float value) { sinNoiseWidth = value; }
  float SinNoiseOffset() const { return sinNoiseOffset; }
  void SinNoiseOffset(float value) { sinNoiseOffset = value; }
  rt::Vec2 Offset() const { return offset; }
  void Offset(rt::Vec2 value) { offset = value; }
  float ScanLineTail() const { return scanLineTail; }
  void ScanLineTail(float value) { scanLineTail = value; }
  float ScanLineSpeed() const { return scanLineSpeed; }
  void ScanLineSpeed(float value) { scanLineSpeed = value; }

 protected:
  void OnActivate() override;
  // Needs an `rt::Camera` on the same object once a material is set.
  void OnAfterRender() override;
};
