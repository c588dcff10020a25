#pragma once

#include <cstdint>
#include <functional>

namespace rt {
class Object;
}

/// What lies over the current screen, and so who may read the pads. The overlay screens (301 to 310) are
/// entered by ScreenBase; anything else that covers a screen enters itself.
namespace Overlays {

/// From the bottom up, as the canvases lie. Within a layer the latest is on top. An advert lies over
/// everything, also over a change of screen, which waits for it.
enum class Layer { Page, Pause, Screen, Dialog, Options, Advert };

/// `root` is the object that the overlay's own readers of the pad sit on or below. `dismiss` closes the
/// overlay at once; left out, `root` is hidden.
void Open(rt::Object& root, Layer layer, std::function<void()> dismiss = {});
void Close(const rt::Object& root);
/// Closes them all, for when the game leaves the screen from under them.
void DismissAll();
/// Closes those that opened in `frame` or later, but for adverts: for a change of screen decided then.
void DismissSince(std::int64_t frame);

bool isAnyOpen();
/// Whether `reader` belongs to whatever is on top. In a frame in which an overlay opens or closes nobody
/// has the pad, so that one press acts once.
bool HasPad(const rt::Object& reader);

}  // namespace Overlays
