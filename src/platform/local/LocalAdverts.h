#pragma once

#include <deque>
#include <map>

#include "runtime/host/AdvertPort.h"
#include "runtime/scene/Ref.h"

namespace rt {
class Object;
}

namespace platform {

/// An advertising client without a network. It shows a copy of the format's template in Prefab/Advert/, and
/// a full-screen advert has closed when its copy has gone.
class LocalAdverts : public rt::AdvertPort {
 public:
  std::string loadError;  ///< While set, every load fails with it.

  void Initialize() override { isInitializing = true; }
  std::optional<std::vector<rt::AdvertAdapter>> TakeInitialization() override;

  rt::AdvertId Create(const rt::AdvertSlot& slot) override;
  void Load(rt::AdvertId id) override;
  bool CanShow(rt::AdvertId id) const override;
  void Show(rt::AdvertId id) override;
  void Hide(rt::AdvertId id) override;
  void Destroy(rt::AdvertId id) override;

  std::optional<rt::AdvertEvent> TakeEvent() override;

 private:
  struct Advert {
    rt::AdvertSlot slot;
    bool isLoaded = false;
    bool isOpen = false;  ///< It covers the game.
    rt::Ref<rt::Object> view = nullptr;
  };

  void NoticeClosedAdverts();

  bool isInitializing = false;
  rt::AdvertId lastId = 0;
  std::map<rt::AdvertId, Advert> adverts;
  std::deque<rt::AdvertEvent> events;
};

}  // namespace platform
