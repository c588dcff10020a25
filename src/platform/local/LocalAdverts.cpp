/*
 * Plays the part of an advertising network with copies of local templates. Calls change an
 * advert's record and queue events, which the game collects one at a time through `TakeEvent`.
 * That call also looks for full-screen adverts whose view has gone, so their closing is noticed
 * only while events are being polled. Banners and rectangles have no such cycle: after loading
 * they are simply shown and hidden.
 */
#include "platform/local/LocalAdverts.h"

#include <array>
#include <utility>

#include "runtime/assets/Resources.h"
#include "runtime/scene/Object.h"
#include "runtime/ui/RectTransform.h"

namespace platform {
namespace {

using Kind = rt::AdvertEvent::Kind;

/// By rt::AdvertFormat.
constexpr std::array TEMPLATES = {"Prefab/Advert/Banner", "Prefab/Advert/MediumRectangle",
                                  "Prefab/Advert/Interstitial", "Prefab/Advert/Rewarded"};
/// By rt::AdvertPosition.
constexpr std::array ANCHORS = {rt::Anchor::Top,      rt::Anchor::Bottom,     rt::Anchor::TopLeft,
                                rt::Anchor::TopRight, rt::Anchor::BottomLeft, rt::Anchor::BottomRight,
                                rt::Anchor::Center};

bool CoversTheGame(rt::AdvertFormat format) {
  return format == rt::AdvertFormat::Interstitial || format == rt::AdvertFormat::Rewarded;
}

rt::Ref<rt::Object> CreateView(const rt::AdvertSlot& slot) {
  const auto source = rt::Resources::LoadTemplate(TEMPLATES[static_cast<size_t>(slot.format)]);
  if (!source) return nullptr;
  rt::Object& view = source->Copy();
  view.KeepAcrossScenes();
  if (!CoversTheGame(slot.format)) {
    // Only formats that leave the game visible are placed by the slot; the others keep their
    // template's layout.
    view.GetInChildren<rt::RectTransform>()->anchor = ANCHORS[static_cast<size_t>(slot.position)];
  }
  return view;
}

}  // namespace

std::optional<std::vector<rt::AdvertAdapter>> LocalAdverts::TakeInitialization() {
  // Reports once for each `Initialize`, since taking the answer also clears the flag.
  if (!std::exchange(isInitializing, false)) return std::nullopt;
  return std::vector<rt::AdvertAdapter>{{.name = "Local", .description = "built-in cards", .isReady = true}};
}

rt::AdvertId LocalAdverts::Create(const rt::AdvertSlot& slot) {
  adverts[++lastId].slot = slot;
  return lastId;
}

void LocalAdverts::Load(rt::AdvertId id) {
  Advert& advert = adverts.at(id);
  advert.isLoaded = loadError.empty();
  events.push_back({advert.isLoaded ? Kind::Loaded : Kind::LoadFailed, id, loadError});
}

bool LocalAdverts::CanShow(rt::AdvertId id) const { return adverts.at(id).isLoaded; }

// A view already on screen makes this do nothing. A banner that cannot be shown stays silent,
// while a full-screen advert reports the failure.
void LocalAdverts::Show(rt::AdvertId id) {
  Advert& advert = adverts.at(id);
  if (advert.view) return;
  if (advert.isLoaded) advert.view = CreateView(advert.slot);
  if (!CoversTheGame(advert.slot.format)) return;

  if (!advert.view) {
    events.push_back({Kind::ShowFailed, id, "there is nothing to show"});
    return;
  }
  // A full-screen advert is used up by one showing and must be loaded again. A banner stays
  // loaded, so it can be hidden and shown repeatedly.
  advert.isLoaded = false;
  advert.isOpen = true;
  events.push_back({Kind::Opened, id});
  events.push_back({Kind::Impression, id});
  events.push_back({Kind::Paid, id});
}

void LocalAdverts::Hide(rt::AdvertId id) {
  if (const auto view = std::exchange(adverts.at(id).view, nullptr)) view->Destroy();
}

void LocalAdverts::Destroy(rt::AdvertId id) {
  // What covers the game is the player's to dismiss.
  if (!adverts.at(id).isOpen) Hide(id);
  adverts.erase(id);
}

std::optional<rt::AdvertEvent> LocalAdverts::TakeEvent() {
  // Comes before the check for an empty queue, so that a closing found now is reported by this
  // same call.
  NoticeClosedAdverts();
  if (events.empty()) return std::nullopt;
  rt::AdvertEvent event = std::move(events.front());
  events.pop_front();
  return event;
}

void LocalAdverts::NoticeClosedAdverts() {
  for (auto& [id, advert] : adverts) {
    if (!advert.isOpen || advert.view) continue;
    advert.isOpen = false;
    // The reward is queued ahead of the closing, so the game has it by the time it hears that the
    // advert is gone.
    if (advert.slot.format == rt::AdvertFormat::Rewarded) events.push_back({Kind::Rewarded, id, "reward", 1});
    events.push_back({Kind::Closed, id});
  }
}

}  // namespace platform
