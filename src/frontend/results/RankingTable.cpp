/*
 * Keeps the ten entries of one difficulty in descending order of score and converts them to and
 * from text. A table starts with default entries, which parsing then replaces one by one.
 * UpdateRanking finds the place through PlaceFor, and CheckRankingData later finds the same entry
 * again by score and name.
 */
#include "frontend/results/RankingTable.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "runtime/host/Strings.h"

namespace {

constexpr int DEFAULT_SCORE_STEP = 1000;

}  // namespace

// The scores fall by 1000 per place, from 10000 at place 0 to 1000 at place 9, so the defaults are
// already in order.
RankingTable::RankingData RankingTable::RankingData::DefaultAt(int place) {
  // RVK in the comanche.
  return {.name_1 = 27,
          .name_2 = 31,
          .name_3 = 20,
          .jiki = 2,
          .around = 1,
          .stage = 1,
          .score = (PLACES - place) * DEFAULT_SCORE_STEP};
}

std::optional<RankingTable::RankingData> RankingTable::RankingData::Parse(std::string_view text) {
  RankingData entry;
  if (text.empty()) return entry;

  const std::vector<std::string_view> fields = rt::Split(text, '_');
  const std::vector<std::string_view> ids = rt::Split(fields.front(), '+');
  const auto read = [](const std::vector<std::string_view>& pieces, size_t index, int& value) {
    const std::optional<int> number = index < pieces.size() ? rt::ParseInt(pieces[index]) : std::nullopt;
    value = number.value_or(0);
    return number.has_value();
  };
  // Reading stops at the first bad field and the whole entry is rejected. Fields after the fifth
  // are ignored.
  const bool isWhole = read(ids, 0, entry.name_1) && read(ids, 1, entry.name_2) &&
                       read(ids, 2, entry.name_3) && read(fields, 1, entry.jiki) &&
                       read(fields, 2, entry.around) && read(fields, 3, entry.stage) &&
                       read(fields, 4, entry.score);
  return isWhole ? std::optional(entry) : std::nullopt;
}

std::string RankingTable::RankingData::ToText() const {
  // The first default entry becomes "27+31+20_2_1_1_10000". Parse depends on this order and on
  // these separators.
  return fmt::format("{}+{}+{}_{}_{}_{}_{}", name_1, name_2, name_3, jiki, around, stage, score);
}

RankingTable::RankingTable() {
  for (int place = 0; place < PLACES; ++place) rankingData[place] = RankingData::DefaultAt(place);
}

RankingTable RankingTable::Parse(std::string_view text) {
  RankingTable table;
  const std::vector<std::string_view> entries = rt::Split(text, '|');
  for (size_t place = 0; place < std::min<size_t>(entries.size(), PLACES); ++place) {
    // An entry that cannot be read leaves the default at its place, and the entries after it are
    // still read.
    if (const auto entry = RankingData::Parse(entries[place])) table.rankingData[place] = *entry;
  }
  return table;
}

std::string RankingTable::ToText() const {
  std::string text;
  for (const RankingData& entry : rankingData) text += entry.ToText() + '|';
  text.pop_back();
  return text;
}

int RankingTable::PlaceFor(int score) const {
  for (int place = 0; place < PLACES; ++place) {
    // The strict comparison puts a new score below older equal ones.
    if (rankingData[place].score < score) return place;
  }
  return NO_PLACE;
}

int RankingTable::UpdateRanking(int score, int jiki, int around, int stage, std::span<const int> nameIds) {
  const int place = PlaceFor(score);
  if (place == NO_PLACE) return place;
  const Name name = NameOf(nameIds);
  // Makes room by dropping the last entry. It must run before the new entry is written, or the
  // entry at that place would be lost.
  std::shift_right(rankingData.begin() + place, rankingData.end(), 1);
  rankingData[place] = {name[0], name[1], name[2], jiki, around, stage, score};
  return place;
}

RankingTable::Name RankingTable::NameOf(std::span<const int> ids) {
  Name name{-1, -1, -1};
  std::copy_n(ids.begin(), std::min(ids.size(), name.size()), name.begin());
  return name;
}

int RankingTable::CheckRankingData(int score, const std::optional<Name>& name) const {
  // Searches from the bottom because a new entry is placed below its equals, so the last match is
  // the latest one.
  for (int place = PLACES - 1; place >= 0; --place) {
    if (rankingData[place].score == score && rankingData[place].name() == name) return place;
  }
  return NO_PLACE;
}
