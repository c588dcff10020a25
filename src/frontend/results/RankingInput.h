#pragma once

#include <array>
#include <memory>

#include "runtime/scene/Object.h"

namespace rt {
class Image;
}
class Scriptableobject_NameSheet;

/// Enters a ranking name on three reels, turned with left and right and confirmed with OK.
class RankingInput : public rt::Component {
 public:
  enum class SELECT { NONE, NAME_1, NAME_2, NAME_3, COMMIT, END };

  static void Describe(rt::Type<RankingInput>& type);

  std::shared_ptr<Scriptableobject_NameSheet> nameSheet;
  rt::Ref<rt::Image> name_1, name_2, name_3;
  rt::Ref<rt::Object> cursor_1, cursor_2, cursor_3;
  float alpha = 1;  ///< Of the reel being turned.

  SELECT type = SELECT::NONE;
  bool isInput = false;  ///< The last step had input.

  bool isCommit() const { return type == SELECT::COMMIT || type == SELECT::END; }
  /// The reel indexes shown, from the first reel.
  std::array<int, 3> shown() const { return {name1_id, name2_id, name3_id}; }

  /// Starts an entry.
  void Init();
  /// One frame of the entry. Answers true while there is none under way.
  bool _Update(float time, bool isPlayer2);
  /// Ends the entry and records the player's score under it.
  void Commit(bool isPlayer2);
  /// Blanks the reels, whatever the state.
  void Clear();

 protected:
  void OnFirstFrame() override { Clear(); }
  void Verify() override { FindKeywords(); }

 private:
  static constexpr int REELS = 3;

  /// The reel being turned; outside 0..2 when there is none.
  int reel() const { return static_cast<int>(type) - static_cast<int>(SELECT::NAME_1); }
  bool isTurning() const { return reel() >= 0 && reel() < REELS; }
  int& shownOn(int index) { return *std::array{&name1_id, &name2_id, &name3_id}[index]; }

  /// Answers whether there is a sheet.
  bool FindKeywords();
  /// Turns each reel that shows the keyword to SPACE, and answers whether any did.
  bool Blank(int keywordID);
  void Confirm(bool isPlayer2);
  void DrawReels();
  void ShowCursor(int shownReel) const;

  int backID = 0, spaceID = 0, endID = 0;           ///< Reel indexes.
  int name1_id = 99, name2_id = 99, name3_id = 99;  ///< The index that each reel shows.
};
