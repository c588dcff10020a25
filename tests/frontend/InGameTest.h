#pragma once

#include "frontend/hud/PlayerUI.h"
#include "frontend/results/ContinuePopup.h"
#include "runtime/input/Controls.h"
#include "support/SceneTest.h"

/// The real application with its HUD, pause menu, dialog, ranking and ending, around two empty stages.
/// The other screens are bare stand-ins. Both pads are connected.
class InGameTest : public SceneTest {
 protected:
  using Craft = PlayerInfo::selectIDs;
  using View = PlayerUI::Player::ViewType;
  using Page = ContinuePopup::Page;
  using Button = rt::PadButton;

  InGameTest();

  /// Starts the application and steps to the title.
  void Boot();
  /// Starts a game and steps until its crafts fly.
  void Launch(Craft first = Craft::hokum, Craft second = Craft::NONE);
  /// Steps until the change to that screen is over, and throws if it never is.
  void ArriveAt(int screen);
  /// Clears the running stage, and steps until the next screen has arrived.
  void ClearStage();
  /// Destroys the player's last craft, and steps until the panel asks for a continue.
  void LoseLastLife(bool isPlayer2 = false);

  /// Each of these then steps for as long as a window takes to slide.
  void Press(int pad, Button button);
  void PressBack();
  /// Taps the control of that name through the real hit test.
  void Tap(std::string_view name);

  static int screen();
  static View view(bool isPlayer2 = false) { return PlayerUI::Instance->panel(isPlayer2).type; }
  static Page page() { return PlayerUI::Instance->_gameOver->page(); }
  /// What the shown images of a row spell, by the names of their sprites.
  static std::string Spelling(const rt::Object& row);
};
