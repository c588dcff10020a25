#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The ten best scores of one difficulty, and their stored text.
struct RankingTable {
  static constexpr int PLACES = 10;
  static constexpr int NO_PLACE = 11;

  /// Three ids of the name sheet.
  using Name = std::array<int, 3>;

  struct RankingData {
    /// None when a field is missing or is no number. The empty text is the blank entry.
    static std::optional<RankingData> Parse(std::string_view text);
    static RankingData DefaultAt(int place);

    std::string ToText() const;
    Name name() const { return {name_1, name_2, name_3}; }

    int name_1 = -1, name_2 = -1, name_3 = -1;
    int jiki = 1;    ///< The craft's id.
    int around = 1;  ///< The loop of the game.
    int stage = 0;   ///< The stage reached.
    int score = 0;
  };

  /// Ids that are missing become -1.
  static Name NameOf(std::span<const int> ids);
  /// Reads what it can; the other places get their default entries.
  static RankingTable Parse(std::string_view text);

  /// The default table.
  RankingTable();

  std::string ToText() const;
  /// The index that a new score would take, below those that equal it; or NO_PLACE.
  int PlaceFor(int score) const;
  /// Enters a score at its place, and answers that.
  int UpdateRanking(int score, int jiki, int around, int stage, std::span<const int> nameIds);
  /// The last place with this score and name, or NO_PLACE.
  int CheckRankingData(int score, const std::optional<Name>& name) const;

  std::array<RankingData, PLACES> rankingData;  ///< The best first.
};
