/*
 * Offers fixed names as compile-time constants, and build identifiers that are looked up in the
 * host's build settings on each call. All of it is static, so callers need no instance.
 */
#pragma once

#include <string>
#include <string_view>

#include "runtime/host/BuildSettings.h"
#include "runtime/scene/Component.h"

/// Scene names, preference keys and identifiers of the build.
class ConstantData : public rt::Component {
 public:
  static constexpr std::string_view SCENE_AGREE = "AgreeScene";
  static constexpr std::string_view SCENE_GDPR = "GdprScene";
  static constexpr std::string_view SCENE_MORE = "MoreScene";
  static constexpr std::string_view SCENE_GAME = "GameScene";

  // Stored values are found by these exact texts; after a change, whatever was saved under the old
  // text is no longer found.
  static constexpr std::string_view KEY_AGREE = "QRD_AGREE_INFO";
  static constexpr std::string_view KEY_FIRST_OPEN = "QRD_FIRST_OPEN";
  static constexpr std::string_view KEY_UUID = "QRD_UUID";

  // These accessors hand out references, not copies.
  static const std::string& PACKAGE_NAME() { return rt::buildSettings().packageName; }
  static const std::string& ADX_BANNER_UNIT_ID() { return rt::buildSettings().bannerUnitId; }
  static const std::string& ADX_MIDDLE_UNIT_ID() { return rt::buildSettings().middleUnitId; }
  static const std::string& ADX_INTER_UNIT_ID() { return rt::buildSettings().interstitialUnitId; }
  static const std::string& ADX_REWARD_UNIT_ID() { return rt::buildSettings().rewardUnitId; }
};
