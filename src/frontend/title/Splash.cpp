/*
 * Fades a row of images from black to colorClear and back, one at a time, and then invokes
 * callBack. Activation blackens the row and starts the routine if isEnablePlay is set; otherwise
 * the images stay black until Play is called.
 */
#include "frontend/title/Splash.h"

#include "frontend/menus/ImageFade.h"
#include "runtime/scene/Object.h"
#include "runtime/ui/Image.h"

namespace {

void ShowBlack(rt::Image& image) {
  image.color = rt::BLACK;
  image.object().active(true);
}

}  // namespace

void Splash::Describe(rt::Type<Splash>& type) {
  RT_FIELDS(type, startWaitTime, endWaitTime, splashTime, splashFadeInTime, splashFadeOutTime, splash,
            callBack, colorClear, isEnablePlay);
  RT_OPERATIONS(type, Play);
}
RT_REGISTER(Splash);

void Splash::OnActivate() {
  for (const rt::Ref<rt::Image> image : splash) {
    if (image) ShowBlack(*image);
  }
  if (isEnablePlay) Play();
}

void Splash::Play() {
  // Stopping the earlier run keeps two routines from fading the same images.
  playing.Stop();
  playing = Start(IEPlay());
}

rt::Routine Splash::IEPlay() {
  // With the default times, two logos take 1 + 2 * (2 + 2 + 2 + 1) = 15 seconds. An empty slot
  // adds no time.
  co_await rt::Seconds(startWaitTime);
  for (const rt::Ref<rt::Image> image : splash) {
    if (!image) continue;
    ShowBlack(*image);
    co_await ImageFade(image, rt::BLACK, colorClear, splashFadeInTime);
    co_await rt::Seconds(splashTime);
    co_await ImageFade(image, colorClear, rt::BLACK, splashFadeOutTime);
    co_await rt::Seconds(endWaitTime);
  }
  callBack.Invoke(*this);
}
