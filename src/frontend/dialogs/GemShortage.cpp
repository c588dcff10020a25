/*
 * Offers the shop through the shared confirm dialog: it hands over the translated question with
 * OpenShop as the action to run, and asks nothing while there is no ConfirmManager.
 */
#include "frontend/dialogs/GemShortage.h"

#include "core/localisation/QuormLocalize.h"
#include "core/screens/ScreenManager.h"
#include "frontend/dialogs/ConfirmManager.h"

std::string GemShortage::Question() {
  return QuormLocalize::TranslateText("Not enough gems.\nWould you like to go and and purchase gems? ");
}

void GemShortage::AskToVisitShop() {
  if (ConfirmManager::Instance) ConfirmManager::Instance->Display(Question(), OpenShop);
}

void GemShortage::OpenShop() { ScreenManager::SetActive(false, ScreenData::Screen::Shop); }
