#pragma once

#include <vector>

#include "runtime/assets/Asset.h"
#include "runtime/assets/TypeInfo.h"
#include "runtime/scene/Ref.h"

/// The effect table.
class Scriptableobject_Particle : public rt::Asset {
 public:
  static void Describe(rt::Type<Scriptableobject_Particle>& type);

  struct OBJ_LIST {
    static void Describe(rt::Type<OBJ_LIST>& type);

    int id = 0;
    rt::Ref<rt::Object> effect;
  };

  std::vector<OBJ_LIST> List;

  /// The template of the first entry with the id, or none.
  rt::Ref<rt::Object> GetEffectObject(int id) const;

  void Verify() override;
};
