#pragma once

#include "runtime/routines/Routine.h"
#include "runtime/scene/Object.h"

namespace rt {
class Image;
}

/// For `co_await`: takes the image's colour from one to the other, a step each frame, over scaled seconds.
rt::Routine ImageFade(rt::Ref<rt::Image> image, rt::Color from, rt::Color to, float seconds);
