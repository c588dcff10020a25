#pragma once

#include <vector>

#include "stage/shots/ObjectShot.h"

class MeshColor;

/// A shot whose colour the option unit that fires it chooses.
class ObjectShot_ColorSet : public ObjectShot {
 public:
  static void Describe(rt::Type<ObjectShot_ColorSet>& type);

  std::vector<rt::Ref<MeshColor>> meshColor;  ///< All those below it when empty.

  void SetColor(rt::Color color);
};
