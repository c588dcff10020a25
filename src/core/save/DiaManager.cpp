/*
 * Changes the balance through SaveUser.
 */
#include "core/save/DiaManager.h"

#include "core/save/SaveUser.h"

RT_REGISTER(DiaManager);

int DiaManager::AddDia(int value) {
  // A double cannot overflow here. 300 with -500 gives -200, which SaveUser ignores.
  SaveUser::DiaNum(rt::ToInt(static_cast<double>(GetDia()) + value));
  SaveUser::saveLocalUserSaveData();
  return GetDia();
}

int DiaManager::GetDia() { return SaveUser::DiaNum(); }

void DiaManager::ResetDia() {
  SaveUser::DiaNum(0);
  SaveUser::saveLocalUserSaveData();
}
