/*
 * Turns pad input into a three-letter name and records a score under it. Init starts at the first
 * reel, and _Update then runs each frame, passing OK to Confirm, which moves type along the reels
 * or calls Commit. The reels hold sheet indexes, where BACK and END are entries like the letters,
 * and Commit turns the indexes into name IDs.
 */
#include "frontend/results/RankingInput.h"

#include <algorithm>

#include "core/input/InputApp.h"
#include "core/input/InputUpdater.h"
#include "core/screens/Overlays.h"
#include "frontend/hud/PlayerUI.h"
#include "frontend/results/RankingManager.h"
#include "frontend/results/Scriptableobject_NameSheet.h"
#include "runtime/ui/Image.h"

namespace {

// Equals no index from 0 to 2, so ShowCursor hides all the cursors.
constexpr int NO_REEL = -1;

}  // namespace

void RankingInput::Describe(rt::Type<RankingInput>& type) {
  RT_FIELDS(type, nameSheet, name_1, name_2, name_3, cursor_1, cursor_2, cursor_3, alpha);
}
RT_REGISTER(RankingInput);

bool RankingInput::FindKeywords() {
  if (!Require(nameSheet != nullptr, "nameSheet")) return false;
  backID = nameSheet->GetReelID(Scriptableobject_NameSheet::BACK);
  endID = nameSheet->GetReelID(Scriptableobject_NameSheet::END);
  spaceID = nameSheet->GetReelID(Scriptableobject_NameSheet::SPACE);
  return true;
}

void RankingInput::Init() {
  if (!FindKeywords()) return;
  type = SELECT::NAME_1;
  name1_id = 0;
  name2_id = name3_id = spaceID;
  alpha = 1;
  isInput = false;
  DrawReels();
  ShowCursor(reel());
}

void RankingInput::Clear() {
  if (!FindKeywords()) return;
  name1_id = name2_id = name3_id = spaceID;
  isInput = false;
  DrawReels();
  ShowCursor(NO_REEL);
}

bool RankingInput::_Update(float /*time*/, bool isPlayer2) {
  // Answering true keeps a caller that waits for the entry from waiting forever.
  if (!nameSheet) return true;
  const int pad = isPlayer2 ? 2 : 1;
  const bool hasPad = Overlays::HasPad(object());
  const bool right = hasPad && InputUpdater::GetRepeatAxis(InputUpdater::AxisButton::Right, pad);
  const bool left = hasPad && InputUpdater::GetRepeatAxis(InputUpdater::AxisButton::Left, pad);
  const bool ok = hasPad && InputApp::isOK(pad);
  isInput = right || left || ok;

  // OK is handled before the turn, so a turn in the same frame moves the reel that Confirm has
  // just selected.
  if (ok && !isCommit()) Confirm(isPlayer2);
  if (isTurning() && (right || left)) shownOn(reel()) += right ? 1 : -1;
  DrawReels();
  return type == SELECT::NONE || type == SELECT::END;
}

bool RankingInput::Blank(int keywordID) {
  bool isShown = false;
  for (int i = 0; i < REELS; ++i) {
    if (shownOn(i) != keywordID) continue;
    shownOn(i) = spaceID;
    isShown = true;
  }
  return isShown;
}

void RankingInput::Confirm(bool isPlayer2) {
  const auto step = [this](int by) { type = static_cast<SELECT>(static_cast<int>(type) + by); };

  // BACK on the second reel blanks that reel and returns to the first. On the first reel it just
  // blanks it.
  if (Blank(backID)) {
    if (type > SELECT::NAME_1) step(-1);
    ShowCursor(reel());
  } else if (Blank(endID) || type == SELECT::NAME_3) {
    // Blank stands first in the condition so that END on the third reel also becomes SPACE before
    // the name is recorded.
    type = SELECT::COMMIT;
    Commit(isPlayer2);
  } else {
    step(1);
    // Reached when OK comes in NONE, which steps to NAME_1. No reel stands before it to copy from.
    if (reel() == 0) return;
    // The next reel starts at the letter just confirmed, so after A it also shows A.
    shownOn(reel()) = shownOn(reel() - 1);
    ShowCursor(reel());
  }
}

void RankingInput::Commit(bool isPlayer2) {
  if (!FindKeywords()) return;
  RankingTable::Name ids{};
  for (int i = 0; i < REELS; ++i) {
    // Confirm has already set COMMIT, so this applies to a call from elsewhere during the first
    // reel: the default name is then recorded, one letter a reel.
    if (type == SELECT::NAME_1)
      shownOn(i) = nameSheet->GetReelID(OptionSetting::DefaultPlayerName.substr(i, 1));
    ids[i] = nameSheet->GetNameID(shownOn(i));
  }
  ShowCursor(NO_REEL);

  const int difficulty = PlayerInfo::difficulty();
  const int score = PlayerInfo::score(isPlayer2);
  const PlayerInfo::selectIDs craft = PlayerInfo::playChara(isPlayer2);
  if (isPlayer2) {
    RankingManager::UpdateRankingDataP2(difficulty, score, craft, PlayerUI::stageReached(), ids);
  } else {
    RankingManager::UpdateRankingDataP1(difficulty, score, craft, PlayerUI::stageReached(), ids);
  }
  type = SELECT::END;
}

// Needs nameSheet; the callers return early without one. Outside an entry no index equals reel(),
// so all the letters are opaque.
void RankingInput::DrawReels() {
  const std::array letters{name_1, name_2, name_3};
  for (int i = 0; i < REELS; ++i) {
    letters[i]->sprite = nameSheet->GetNameSpliteReel(shownOn(i), true);
    letters[i]->color.a = i == reel() ? alpha : 1;
  }
}

void RankingInput::ShowCursor(int shownReel) const {
  const std::array cursors{cursor_1, cursor_2, cursor_3};
  for (int i = 0; i < REELS; ++i) cursors[i]->active(i == shownReel);
}
