/*
 * Bundles one of each port as plain members, so a test can set up or inspect any of them directly
 * while the runtime works through the pointers from `ports()`. Both sides therefore see the same
 * state.
 */
#pragma once

#include "platform/headless/HeadlessAssetPacks.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessClock.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/HeadlessDisplay.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/headless/HeadlessWeb.h"
#include "platform/headless/MemoryStorage.h"
#include "platform/local/LocalAdverts.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/posix/Pictures.h"
#include "runtime/host/Ports.h"

namespace platform {

/// Every port without a window, a sound device or a network, for tests and tools.
struct HeadlessPlatform {
  HeadlessClock clock;
  HeadlessDisplay display;
  MemoryStorage storage;
  HeadlessInput input;
  HeadlessAudio audio;
  HeadlessWeb web;
  Pictures pictures;
  HeadlessDevice device;
  HeadlessAssetPacks assetPacks;
  LocalAdverts adverts;
  LocalAnalytics analytics;

  // The pointers lead into this object, which must outlive their use and stay where it is: a copy
  // of the struct has ports of its own, which these pointers don't reach.
  rt::Ports ports() {
    rt::Ports all;
    all.clock = &clock;
    all.display = &display;
    all.storage = &storage;
    all.input = &input;
    all.audio = &audio;
    all.web = &web;
    all.pictures = &pictures;
    all.device = &device;
    all.assetPacks = &assetPacks;
    all.adverts = &adverts;
    all.analytics = &analytics;
    return all;
  }
};

}  // namespace platform
