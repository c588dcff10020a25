#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "runtime/render/Revision.h"

namespace platform::gl {

/// The device's copies of meshes or textures, each refreshed when its source changes. A copy is freed after
/// its source, or when it has not been drawn for a while: with software drawing it takes the process's own
/// memory.
template <class Copy>
class DeviceCache {
 public:
  /// The copy for `revision`'s owner; `upload(copy)` runs first when it is new or out of date.
  template <class Upload>
  const Copy& Get(const rt::Revision& revision, Upload upload) {
    Entry& entry = entries[revision.token().get()];
    if (entry.owner.expired() || entry.number != revision.number()) {
      entry.owner = revision.token();
      entry.number = revision.number();
      upload(entry.copy);
    }
    entry.lastUse = now;
    return entry.copy;
  }

  /// Once for each picture, with its time in seconds.
  void FreeUnused(float time) {
    now = time;
    std::erase_if(entries, [time](const auto& item) {
      return item.second.owner.expired() || std::abs(time - item.second.lastUse) > IDLE_SECONDS;
    });
  }

 private:
  static constexpr float IDLE_SECONDS = 5;

  struct Entry {
    std::weak_ptr<const void> owner;
    std::uint64_t number = 0;
    float lastUse = 0;
    Copy copy;
  };

  std::unordered_map<const void*, Entry> entries;
  float now = 0;
};

}  // namespace platform::gl
