#pragma once

#include "platform/headless/HeadlessClock.h"
#include "platform/headless/HeadlessDisplay.h"
#include "platform/headless/MemoryStorage.h"
#include "runtime/host/Ports.h"

namespace platform {

/// Every port without a window, a sound device or a network, for tests and tools.
struct HeadlessPlatform {
  HeadlessClock clock;
  HeadlessDisplay display;
  MemoryStorage storage;

  rt::Ports ports() {
    rt::Ports all;
    all.clock = &clock;
    all.display = &display;
    all.storage = &storage;
    return all;
  }
};

}  // namespace platform
