/*
 * Keeps the open overlays in one list sorted by layer, whose last entry with a live root decides
 * who may read the pads. Opening and closing both note the frame, and HasPad refuses everyone
 * during it. Dismissing takes an entry out of the list first and then runs its callback, or hides
 * its root if it has none.
 */
#include "core/screens/Overlays.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "runtime/scene/Object.h"

namespace Overlays {
namespace {

struct Entry {
  rt::Ref<rt::Object> root;
  Layer layer;
  std::function<void()> dismiss;
  std::int64_t openedFrame;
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
  // A root that is already open is taken out first, so it is listed once, with its new layer and
  // callback.
  Close(root);
  // The place after the last equal layer: with Page, Dialog, Advert open, a new Dialog goes in at
  // index 2, under the Advert.
  const auto above = std::ranges::upper_bound(entries, layer, {}, &Entry::layer);
  changeFrame = rt::Time::frame();
  entries.insert(above, {root, layer, std::move(dismiss), changeFrame});
}

void Close(const rt::Object& root) {
  const auto isIts = [&](const Entry& entry) { return entry.root.get() == &root; };
  if (std::erase_if(entries, isIts) > 0) changeFrame = rt::Time::frame();
}

namespace {

void Dismiss(const Entry& entry) {
  Close(*entry.root);
  if (entry.dismiss) {
    entry.dismiss();
  } else {
    entry.root->active(false);
  }
}

}  // namespace

// Each entry is copied, because Dismiss erases the original before it uses the callback.
void DismissAll() {
  while (Top()) Dismiss(Entry(entries.back()));
}

void DismissSince(std::int64_t frame) {
  std::vector<Entry> later;
  std::ranges::copy_if(entries, std::back_inserter(later), [frame](const Entry& entry) {
    return entry.root && entry.layer != Layer::Advert && entry.openedFrame >= frame;
  });
  // From the top down. A dismissal may close others with it, which are then passed over.
  for (auto entry = later.rbegin(); entry != later.rend(); ++entry) {
    const auto isIt = [&](const Entry& open) { return open.root == entry->root; };
    if (entry->root && std::ranges::any_of(entries, isIt)) Dismiss(*entry);
  }
}

bool isAnyOpen() { return Top() != nullptr; }

bool HasPad(const rt::Object& reader) {
  if (changeFrame == rt::Time::frame()) return false;
  const rt::Object* top = Top();
  if (!top) return true;
  // The walk starts at the reader itself, so the root of the top overlay has the pad too.
  for (const rt::Transform* level = &reader.transform(); level; level = level->parent().get()) {
    if (&level->object() == top) return true;
  }
  return false;
}

}  // namespace Overlays
