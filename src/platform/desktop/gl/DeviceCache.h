#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "runtime/render/Revision.h"

namespace platform::gl {

/// The device's copies of meshes or textures, each refreshed when its source changes and freed after it.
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
    return entry.copy;
  }

  void FreeUnused() {
    std::erase_if(entries, [](const auto& item) { return item.second.owner.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<const void> owner;
    std::uint64_t number = 0;
    Copy copy;
  };

  std::unordered_map<const void*, Entry> entries;
};

}  // namespace platform::gl
