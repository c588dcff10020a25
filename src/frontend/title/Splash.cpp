#include "frontend/title/Splash.h"

#include "runtime/scene/Object.h"
#include "runtime/ui/Image.h"

namespace {

void ShowBlack(rt::Image& image) {
  image.color = rt::BLACK;
  image.object().active(true);
}

rt::Routine Blend(rt::Ref<rt::Image> image, rt::Color from, rt::Color to, float seconds) {
  for (float elapsed = 0; elapsed < seconds; elapsed += rt::Time::delta()) {
    image->color = rt::Lerp(from, to, elapsed / seconds);
    co_await rt::NextFrame();
  }
  image->color = to;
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
  playing.Stop();
  playing = Start(IEPlay());
}

rt::Routine Splash::IEPlay() {
  co_await rt::Seconds(startWaitTime);
  for (const rt::Ref<rt::Image> image : splash) {
    if (!image) continue;
    ShowBlack(*image);
    co_await Blend(image, rt::BLACK, colorClear, splashFadeInTime);
    co_await rt::Seconds(splashTime);
    co_await Blend(image, colorClear, rt::BLACK, splashFadeOutTime);
    co_await rt::Seconds(endWaitTime);
  }
  callBack.Invoke(*this);
}
