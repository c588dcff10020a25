#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/screens/ScreenBase.h"
#include "frontend/results/RankingTable.h"
#include "stage/gamestate/PlayerInfo.h"

namespace rt {
class CanvasGroup;
class Image;
class Text;
}  // namespace rt
class RankingSheet;
class Scriptableobject_Difficulty;
class Scriptableobject_NameSheet;

/// Keeps the rankings and shows them: after a game as the ranking screen, and from the title as a view that
/// pages through all difficulties.
class RankingManager : public ScreenBase {
 public:
  using Ranking = RankingTable;
  using Craft = PlayerInfo::selectIDs;

  static constexpr int MAXDIFF = 7;
  static constexpr int maxRank = Ranking::PLACES;

  static void Describe(rt::Type<RankingManager>& type);

  std::vector<rt::Ref<RankingSheet>> sheetList;
  rt::Ref<rt::CanvasGroup> p1Selecter, p2Selecter;  ///< Mark the players' new places.
  rt::Ref<rt::Object> canvas;
  rt::Color inColor = rt::BLACK;  ///< Of `image`, while the background changes and afterwards.
  rt::Color outColor;
  rt::Ref<rt::Image> image;
  std::vector<rt::Ref<rt::Object>> sceneObject;  ///< The backgrounds, each with a RankingAnim.
  int StartID = 0;
  std::shared_ptr<Scriptableobject_NameSheet> nameSheet;
  rt::Ref<rt::Object> multRankingCanvas;  ///< The title's view.
  std::vector<rt::Ref<RankingSheet>> multRankingSheet;
  std::shared_ptr<Scriptableobject_Difficulty> difficultyData;
  rt::Ref<rt::Text> difficultyLabel;

  bool isCallTitle = false;  ///< The title's view is open.

  static rt::Ref<RankingManager> Instance() { return _instance; }

  // Without a manager these do nothing and answer false or the empty text.

  /// All tables as the user record stores them.
  static std::string GetRanking();
  static void SetRanking(std::string_view text);
  static void ResetRanking();
  static bool CheckRankingInsert(int score, int difficulty);
  static void UpdateRankingDataP1(int difficulty, int score, Craft jiki, int stage, std::span<const int> ids);
  static void UpdateRankingDataP1(int difficulty, int score, Craft jiki, int stage, std::string_view name);
  static void UpdateRankingDataP2(int difficulty, int score, Craft jiki, int stage, std::span<const int> ids);
  /// Enters the player's present score under the stored player name. Answers whether it earned a place.
  static bool EnterUnderStoredName(bool isPlayer2);
  /// Whether a new entry waits to be shown.
  static bool isRanking();
  /// Opens the title's view. `backAct` is called when that closes.
  static bool T_CallInit(std::function<void()> backAct = {});

  /// Shows the next table in the title's view.
  void OnClickDifficulty();
  /// Shows the previous table for a negative step, else the next.
  void TurnPage(int step);
  /// The title's view, by any way out.
  void CloseTitleView();
  /// A background's animation has ended.
  void CallEnd();

  void Init() override;
  void Close() override;
  void AndroidBack() override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  /// A player's latest entry.
  struct NewEntry {
    int& rank;
    int& score;
    std::optional<Ranking::Name>& name;
  };

  NewEntry latest(bool isPlayer2) {
    return isPlayer2 ? NewEntry{p2_rank, p2_score, p2_name} : NewEntry{p1_rank, p1_score, p1_name};
  }

  /// Null without a manager, before its first frame, and for a difficulty that does not exist.
  static Ranking* TableOf(int difficulty);
  static void Enter(bool isPlayer2, int difficulty, int score, Craft jiki, int stage,
                    std::span<const int> ids);
  Ranking::Name IdsOf(std::string_view name) const;
  void MakeDefaultTables();
  static void Save();
  void Fill(const std::vector<rt::Ref<RankingSheet>>& rows) const;
  void T_UpdateDifficulty();

  void ShowBackground(int index, bool isShown) const;
  void PlaceMarker(rt::CanvasGroup& marker, int place) const;
  rt::Routine IEAlideInAnim();
  rt::Routine IECallEnd();
  rt::Routine FadeTo(rt::Color target);

  static inline rt::Ref<RankingManager> _instance;

  std::vector<Ranking> ranking;  ///< By difficulty; empty before the first frame.
  int viewRanking = 0;
  int callID = 0;  ///< The background shown.
  int p1_rank = Ranking::NO_PLACE, p2_rank = Ranking::NO_PLACE;
  int p1_score = 0, p2_score = 0;
  std::optional<Ranking::Name> p1_name, p2_name;
  std::function<void()> backAct;
};
