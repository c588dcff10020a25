/*
 * Holds the screen rows and finds one by id or by scene name. Both lookups return a copy of the
 * first match, or nothing.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/data/ScreenData.h"
#include "runtime/assets/Asset.h"

/// The screen table.
class Scriptableobject_Screen : public rt::Asset {
 public:
  static void Describe(rt::Type<Scriptableobject_Screen>& type);

  std::vector<ScreenData::Screen> ScreenDataList;

  std::optional<ScreenData::Screen> SelectScreenData(int id) const;
  /// Letter case matters.
  std::optional<ScreenData::Screen> SelectScreenData(std::string_view sceneName) const;

  void Verify() override;
};
