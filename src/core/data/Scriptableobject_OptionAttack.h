/*
 * Wraps a single option record, not a list, so one asset describes one attack.
 */
#pragma once

#include "core/data/ShotRecords.h"
#include "runtime/assets/Asset.h"

/// A craft's option attack.
class Scriptableobject_OptionAttack : public rt::Asset {
 public:
  static void Describe(rt::Type<Scriptableobject_OptionAttack>& type);

  shooting::OPTION setData;
};
