/*
 * Hands the settings to the material after the camera has rendered, then copies the picture
 * through it. A missing material is reported on activation and afterwards leaves the picture as it
 * is.
 */
#include "core/camera/CRT.h"

#include "runtime/render/Camera.h"
#include "runtime/render/Material.h"
#include "runtime/scene/Object.h"

void CRT::Describe(rt::Type<CRT>& type) {
  RT_FIELDS(type, material, noiseX, rgbNoise, sinNoiseScale, sinNoiseWidth, sinNoiseOffset, offset,
            scanLineTail, scanLineSpeed);
}
RT_REGISTER(CRT);

void CRT::OnActivate() { Require(material != nullptr, "material"); }

void CRT::OnAfterRender() {
  if (!material) return;
  // All values are sent every time, so a changed field shows in the next picture.
  material->Set("_NoiseX", noiseX);
  material->Set("_RGBNoise", rgbNoise);
  material->Set("_SinNoiseScale", sinNoiseScale);
  material->Set("_SinNoiseWidth", sinNoiseWidth);
  material->Set("_SinNoiseOffset", sinNoiseOffset);
  // The two parts of the offset fill x and y.
  material->Set("_Offset", rt::Vec4(offset, 0, 0));
  material->Set("_ScanLineTail", scanLineTail);
  material->Set("_ScanLineSpeed", scanLineSpeed);
  object().Get<rt::Camera>()->CopyPictureThrough(material);
}
