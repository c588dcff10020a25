/*
 * Shows one ranking entry as a row of images, taking name, stage and score sprites from a shared
 * name sheet. Set redraws the whole row at each call and keeps no state.
 */
#include "frontend/results/RankingSheet.h"

#include <algorithm>

#include "core/framework/Common.h"
#include "frontend/results/Scriptableobject_NameSheet.h"
#include "runtime/ui/Image.h"
#include "stage/gamestate/PlayerInfo.h"

namespace {

constexpr int LARGEST_OF_EIGHT_DIGITS = 99'999'999;

}  // namespace

void RankingSheet::Describe(rt::Type<RankingSheet>& type) {
  RT_FIELDS(type, nameSheet, name_1, name_2, name_3, jiki, stageNumber, stageAll, score);
}
RT_REGISTER(RankingSheet);

void RankingSheet::Set(RankingTable::RankingData& entry) const {
  if (!Require(nameSheet != nullptr, "nameSheet")) return;
  name_1->sprite = nameSheet->GetNameSplite(entry.name_1, true);
  name_2->sprite = nameSheet->GetNameSplite(entry.name_2, true);
  name_3->sprite = nameSheet->GetNameSplite(entry.name_3, true);

  // Craft ids start at 1, so id 2 lights the object at index 1.
  for (int i = 0; i < std::ssize(jiki); ++i) jiki[i]->active(entry.jiki == i + 1);

  const bool isAllClear = entry.stage > PlayerInfo::allStageCount();
  stageAll->object().active(isAllClear);
  stageNumber->object().active(!isAllClear);
  // The lookup gets a copy, so the entry's stage cannot be altered by it.
  int stage = entry.stage;
  stageNumber->sprite = nameSheet->GetNameSplite(stage, true);

  int rest =
      entry.score > LARGEST_OF_EIGHT_DIGITS ? Common::DAT_SCORE_COUNTER_STOP : std::max(entry.score, 0);
  // Fills from the right, so a score of 1000 shows as 00001000.
  for (auto digit = score.rbegin(); digit != score.rend(); ++digit, rest /= 10)
    (*digit)->sprite = nameSheet->GetNameSplite(static_cast<char>('0' + rest % 10));
}
