/*
 * Builds a path from the key and the current language and loads that sprite into the image, which
 * keeps its present sprite while there is no Localize instance.
 */
#include "core/localisation/LocalizeImage.h"

#include "core/localisation/Localize.h"
#include "runtime/scene/Object.h"
#include "runtime/ui/Image.h"

void LocalizeImage::Describe(rt::Type<LocalizeImage>& type) { RT_FIELDS(type, key, image); }
RT_REGISTER(LocalizeImage);

void LocalizeImage::OnActivate() {
  if (!image) image = object().Get<rt::Image>();
  if (!Require(static_cast<bool>(image), "image") || !Localize::Instance()) return;
  image->sprite = rt::Resources::Load<rt::Sprite>(Localize::GetSpriteFilePath(key));
}
