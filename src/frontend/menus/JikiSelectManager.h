#pragma once

#include <array>
#include <vector>

#include "core/screens/ScreenBase.h"
#include "stage/gamestate/PlayerInfo.h"

namespace rt {
class Animator;
class Camera;
class Text;
}  // namespace rt

/// Player select: each player picks a craft by tap or pad, and the game starts, at full power for a price.
/// The second player needs two connected pads. Whoever did not start the game joins with button B.
class JikiSelectManager : public ScreenBase {
 public:
  using Craft = PlayerInfo::selectIDs;

  /// From left to right, as the cursors go.
  static constexpr std::array selectPCList{Craft::comanche, Craft::apache, Craft::hokum};

  static void Describe(rt::Type<JikiSelectManager>& type);

  rt::Ref<rt::Camera> laycastCamera;  ///< Sees the models, whose colliders are named after their crafts.
  /// The highlights of apache, comanche and hokum: player 1's, then player 2's.
  std::vector<rt::Ref<rt::Object>> selectView;
  rt::Ref<rt::Animator> cameraMoveAnimator;
  rt::Ref<rt::Object> windowObj, window2Obj;  ///< Each is shown while its player has a craft.
  rt::Ref<rt::Text> Dia;                      ///< The price of full power, as a negative number.
  rt::Ref<rt::Object> joinHint;               ///< Shown while another player could join; optional.

  Craft choice(bool isPlayer2) const { return isPlayer2 ? thisSelectID_p2 : thisSelectID_p1; }

  void Load() override;
  void Init() override;
  void Close() override;
  void AndroidBack() override;

  /// The camera has arrived, and the choosing begins.
  void CallEndAnimation() { isEndCall = true; }
  /// Makes the craft the player's choice, and moves highlight and cursor to it.
  void InSelect(Craft selectID, bool isPlayer2);
  /// A button that does what a tap on the craft's model does.
  void OnTapCraft(Craft selectID);
  void OnTapStandupButton(bool isFullpower);
  void OnTapStartButton();
  void SelectOK(bool isPlayer2) const { PlayCursor(isPlayer2, "select@cursor"); }
  void SelectCancel(bool isPlayer2) const { PlayCursor(isPlayer2, "wait@cursor"); }

 protected:
  void OnFrame() override;
  void Verify() override { IsComplete(); }

 private:
  static constexpr int NO_CURSOR = -1;

  /// One player's share of the state.
  struct Player {
    Craft& thisSelectID;
    int& cursorId;
    bool& isOK;
  };

  Player player(bool isPlayer2) {
    return isPlayer2 ? Player{thisSelectID_p2, cursorId_p2, isOK_Player2}
                     : Player{thisSelectID_p1, cursorId_p1, isOK_Player1};
  }

  bool IsComplete() const;
  rt::Ref<rt::Object> Highlight(Craft craft, bool isPlayer2) const;
  void PlayCursor(bool isPlayer2, std::string_view state) const;

  void PickUnderPointer();
  void ReadPad(bool isPlayer2);
  void MoveCursor(bool isPlayer2, int direction);
  void FollowConnectedPads();

  bool BuyFullPower() const;
  rt::Routine IELeave(int screen);

  Craft thisSelectID_p1 = Craft::NONE, thisSelectID_p2 = Craft::NONE;
  int cursorId_p1 = NO_CURSOR, cursorId_p2 = NO_CURSOR;  ///< Indexes into `selectPCList`.
  bool isOK_Player1 = false, isOK_Player2 = false;       ///< Has confirmed, or takes no part.
  bool isEndCall = false;  ///< The camera has arrived once; later visits do not wait for it again.
  bool starting = false;   ///< The screen is being left, either way.
};
