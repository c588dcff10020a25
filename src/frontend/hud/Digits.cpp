/*
 * Turns a number into sprites across a row of images, one decimal digit each. Both row orders
 * share one template that walks from the units upwards; ShowUnitsLast does so with reverse
 * iterators.
 */
#include "frontend/hud/Digits.h"

#include <algorithm>

#include "runtime/scene/Object.h"
#include "runtime/ui/Image.h"

namespace Digits {
namespace {

template <class Iterator>
void ShowFromUnits(int value, Iterator units, Iterator end, const Sprites& sprites, bool isZeroPadding) {
  int rest = std::max(value, 0);
  for (Iterator place = units; place != end; ++place, rest /= 10) {
    rt::Image& image = **place;
    // Without padding, 305 in five images shows 5, 0 and 3 and hides the other two: at the middle
    // 0 `rest` is still 30. Digits beyond the last image are dropped.
    image.object().active(place == units || isZeroPadding || rest > 0);
    Show(image, rest % 10, sprites);
  }
}

}  // namespace

void Show(rt::Image& image, int digit, const Sprites& sprites) {
  if (sprites.empty()) return;
  image.sprite = sprites[digit >= 0 && digit < std::ssize(sprites) ? digit : 0];
}

void ShowUnitsFirst(int value, Images images, const Sprites& sprites, bool isZeroPadding) {
  ShowFromUnits(value, images.begin(), images.end(), sprites, isZeroPadding);
}

void ShowUnitsLast(int value, Images images, const Sprites& sprites, bool isZeroPadding) {
  ShowFromUnits(value, images.rbegin(), images.rend(), sprites, isZeroPadding);
}

}  // namespace Digits
