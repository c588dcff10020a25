#include "core/screens/Overlays.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/scene/Object.h"

namespace Overlays {
namespace {

struct Entry {
  rt::Ref<rt::Object> root;
  Layer layer;
  std::function<void()> dismiss;
};

/// From the bottom up.
std::vector<Entry>& entries = rt::Static<std::vector<Entry>>();
std::int64_t& changeFrame = rt::Static<std::int64_t>(-1);

const rt::Object* Top() {
  std::erase_if(entries, [](const Entry& entry) { return !entry.root; });
  return entries.empty() ? nullptr : entries.back().root.get();
}

}  // namespace

void Open(rt::Object& root, Layer layer, std::function<void()> dismiss) {
  Close(root);
  const auto above = std::ranges::upper_bound(entries, layer, {}, &Entry::layer);
  entries.insert(above, {root, layer, std::move(dismiss)});
  changeFrame = rt::Time::frame();
}

void Close(const rt::Object& root) {
  const auto isIts = [&](const Entry& entry) { return entry.root.get() == &root; };
  if (std::erase_if(entries, isIts) > 0) changeFrame = rt::Time::frame();
}

void DismissAll() {
  while (Top()) {
    const Entry top = entries.back();
    Close(*top.root);
    if (top.dismiss) {
      top.dismiss();
    } else {
      top.root->active(false);
    }
  }
}

bool isAnyOpen() { return Top() != nullptr; }

bool HasPad(const rt::Object& reader) {
  if (changeFrame == rt::Time::frame()) return false;
  const rt::Object* top = Top();
  if (!top) return true;
  for (const rt::Transform* level = &reader.transform(); level; level = level->parent().get()) {
    if (&level->object() == top) return true;
  }
  return false;
}

}  // namespace Overlays
