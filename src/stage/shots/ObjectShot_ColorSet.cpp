/*
 * Tints a shot by handing one colour to the meshes in its list, which SetColor fills from the
 * children when it is empty.
 */
#include "stage/shots/ObjectShot_ColorSet.h"

#include "stage/effects/MeshColor.h"

void ObjectShot_ColorSet::Describe(rt::Type<ObjectShot_ColorSet>& type) {
  type.Extends<ObjectShot>();
  RT_FIELDS(type, meshColor);
}
RT_REGISTER(ObjectShot_ColorSet);

void ObjectShot_ColorSet::SetColor(rt::Color color) {
  if (meshColor.empty()) meshColor = object().GetAllInChildren<MeshColor>(rt::Search::All);
  for (const rt::Ref<MeshColor> mesh : meshColor) {
    if (mesh) mesh->SetColor(color);
  }
}
