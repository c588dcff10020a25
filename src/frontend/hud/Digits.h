#pragma once

#include <memory>
#include <span>
#include <vector>

#include "runtime/scene/Ref.h"

namespace rt {
class Image;
class Sprite;
}  // namespace rt

/// Writes numbers into rows of images.
namespace Digits {

using Sprites = std::vector<std::shared_ptr<rt::Sprite>>;  ///< Of 0 to 9.
using Images = std::span<const rt::Ref<rt::Image>>;

/// A digit that has no sprite shows as 0.
void Show(rt::Image& image, int digit, const Sprites& sprites);
/// Without `isZeroPadding` the images that the number does not reach are hidden, all but that of the units.
void ShowUnitsFirst(int value, Images images, const Sprites& sprites, bool isZeroPadding);
void ShowUnitsLast(int value, Images images, const Sprites& sprites, bool isZeroPadding);

}  // namespace Digits
