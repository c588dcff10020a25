/*
 * Clears the game plane in two strengths and holds the seal on fire. Both clearings walk the
 * objects below the root through one helper and never touch a player's craft. The static calls go
 * through the current instance and do nothing, or answer false or none, when there is none.
 */
#include "stage/timeline/PlayField.h"

#include "enemies/bosses/BossParameterBase.h"
#include "enemies/bosses/BossSubWeapon.h"
#include "stage/effects/AutoDeleteParticle.h"
#include "stage/objects/ObjectItem.h"

namespace {

/// Calls `visit` for each T below `root`, shown or not. A visit may take any of them away.
template <class T, class Visit>
void Sweep(const rt::Object& root, Visit visit) {
  for (const rt::Ref<T> found : root.GetAllInChildren<T>(rt::Search::All)) {
    // The list is made before the first visit, so each entry is checked again: an earlier visit
    // may have destroyed it or moved it out of the field.
    if (found && found->transform().IsWithin(root.transform())) visit(*found);
  }
}

bool IsBoss(const ObjectCharacter& character) {
  return dynamic_cast<const BossParameterBase*>(&character) || dynamic_cast<const BossSubWeapon*>(&character);
}

void DeleteShots(const rt::Object& root, bool isCallEffect) {
  Sweep<ObjectShot>(root, [isCallEffect](ObjectShot& shot) {
    // Shots marked `isRefreshNotDelete` outlive both kinds of clearing.
    if (!shot.isRefreshNotDelete) shot.Delete(isCallEffect);
  });
}

}  // namespace

void PlayField::Describe(rt::Type<PlayField>& type) {
  RT_FIELDS(type, isShotSeared);
  RT_OPERATIONS(type, Refresh, RefreshFull);
}
RT_REGISTER(PlayField);

void PlayField::OnCreate() { TakeOver(); }

bool PlayField::IsSealed() { return Instance && Instance->isShotSeared; }

void PlayField::Seal(bool isSealed) {
  if (Instance) Instance->isShotSeared = isSealed;
}

rt::Ref<rt::Transform> PlayField::root() { return Instance ? &Instance->transform() : nullptr; }

void PlayField::Refresh() {
  DeleteShots(object(), true);
  Sweep<ObjectCharacter>(object(), [](ObjectCharacter& character) {
    if (character.isCraft() || IsBoss(character)) return;
    // The drop is switched off first, so that the explosion leaves no item.
    character.enableItemDrop(false);
    character.Explosion();
  });
}

void PlayField::RefreshFull(bool isReleaseBoss) {
  DeleteShots(object(), false);
  Sweep<ObjectItem>(object(), [](ObjectItem& item) { item.Delete(); });
  Sweep<ObjectCharacter>(object(), [isReleaseBoss](ObjectCharacter& character) {
    // `isReleaseBoss` widens the sweep to bosses and their sub-weapons, but not to crafts.
    if (!character.isCraft() && (isReleaseBoss || !IsBoss(character))) character.DeleteEx();
  });
  Sweep<AutoDeleteParticle>(object(), [](AutoDeleteParticle& effect) { effect.Delete(); });
}
