/*
 * Describes a light's fields and keeps it listed with Picture from activation to deactivation.
 */
#include "runtime/render/Light.h"

#include "runtime/render/Picture.h"

namespace rt {

void Light::Describe(Type<Light>& type) { RT_FIELDS(type, color, intensity, bounceIntensity); }
RT_REGISTER(Light);

void Light::OnActivate() { Picture::Add(*this); }

void Light::OnDeactivate() { Picture::Remove(*this); }

}  // namespace rt
