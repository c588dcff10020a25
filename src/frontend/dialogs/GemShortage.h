#pragma once

#include <string>

/// What the game says when a price is more than the balance.
namespace GemShortage {

/// In the device's language.
std::string Question();
/// Asks the question; yes leads to the shop.
void AskToVisitShop();
void OpenShop();

}  // namespace GemShortage
