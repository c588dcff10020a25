#pragma once

#include "frontend/dialogs/PopupScreen.h"

/// The screen for when gems run short. It shows the balance and the free bonus, and sells nothing.
class ShopManager : public PopupScreen {
 public:
  static void Describe(rt::Type<ShopManager>& type);

  static void AddDia(int value);
  static void ResetDia();
};
