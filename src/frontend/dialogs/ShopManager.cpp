/*
 * Registers the shop screen and passes its two operations straight to DiaManager, keeping no
 * balance of its own.
 */
#include "frontend/dialogs/ShopManager.h"

#include "core/save/DiaManager.h"

void ShopManager::Describe(rt::Type<ShopManager>& type) {
  type.Extends<PopupScreen>();
  RT_OPERATIONS(type, AddDia, ResetDia);
}
RT_REGISTER(ShopManager);

void ShopManager::AddDia(int value) { DiaManager::AddDia(value); }

void ShopManager::ResetDia() { DiaManager::ResetDia(); }
