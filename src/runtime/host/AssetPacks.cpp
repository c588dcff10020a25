/*
 * Polls the store for a pack through the loading queue and passes the outcome to the caller's
 * callback.
 */
#include "runtime/host/AssetPacks.h"

#include "runtime/assets/Loading.h"
#include "runtime/audio/AssetBundle.h"
#include "runtime/host/Ports.h"

namespace rt {

void AssetPacks::Request(std::string name, Callback onDone) {
  Loading::Queue([name = std::move(name), onDone = std::move(onDone)] {
    const AssetPackStatus status = ports().assetPacks->Retrieve(name);
    // Queues a fresh request instead of waiting here.
    if (status.state == AssetPackState::Pending) return Request(name, onDone);
    onDone({name, status.state, AssetBundle::Open(status.bundleFile)});
  });
}

}  // namespace rt
