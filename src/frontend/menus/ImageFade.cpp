/*
 * Blends an image's colour frame by frame and sets the exact end colour last, at once if the
 * duration is zero.
 */
#include "frontend/menus/ImageFade.h"

#include "runtime/ui/Image.h"

rt::Routine ImageFade(rt::Ref<rt::Image> image, rt::Color from, rt::Color to, float seconds) {
  for (float elapsed = 0; elapsed < seconds; elapsed += rt::Time::delta()) {
    image->color = rt::Lerp(from, to, elapsed / seconds);
    co_await rt::NextFrame();
  }
  image->color = to;
}
