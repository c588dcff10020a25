/*
 * Gives the row of life icons the sprite of the chosen craft and shows as many of them as there
 * are lives.
 */
#include "frontend/hud/RestView.h"

#include "runtime/ui/Image.h"

void RestView::Describe(rt::Type<RestView>& type) {
  RT_FIELDS(type, image, spriteApache, spriteComanche, spriteHokum);
}
RT_REGISTER(RestView);

std::shared_ptr<rt::Sprite> RestView::IconOf(PlayerInfo::selectIDs craft) const {
  using enum PlayerInfo::selectIDs;
  switch (craft) {
    case apache: return spriteApache;
    case comanche: return spriteComanche;
    case hokum: return spriteHokum;
    default: return nullptr;
  }
}

void RestView::Init(PlayerInfo::selectIDs craft) const {
  const std::shared_ptr<rt::Sprite> icon = IconOf(craft);
  if (!icon) return;
  for (const rt::Ref<rt::Image> life : image) {
    life->sprite = icon;
    life->UseNativeSize();
  }
}

void RestView::SetRest(int count) const {
  // With three icons, a count of 2 shows the first two; zero or less hides them all, and a count
  // past the row shows it whole.
  for (int i = 0; i < std::ssize(image); ++i) image[i]->object().active(i < count);
}
