#pragma once

#include <initializer_list>

#include "runtime/input/Controls.h"
#include "support/SceneTest.h"

/// The real application at its menus, driven through real input.
class MenuTest : public SceneTest {
 protected:
  using Button = rt::PadButton;
  using Key = rt::Key;

  /// Starts the application and steps until the title's logo has settled.
  void Boot();
  /// The same, and opens the title menu.
  void BootToMenu();
  /// Steps until the change to that screen is over, and throws if it never is.
  void ArriveAt(int screen);

  // Each of these then steps for as long as a window takes to slide.
  void Press(std::initializer_list<Key> keys);
  void Press(int pad, Button button);
  /// Taps the control whose path ends so, and throws if none is in reach.
  void Tap(std::string_view path);

  static bool IsInReach(std::string_view path);
  /// Whether the dialog is open.
  static bool IsAsked();
  static int TopOfBackStack();
};
