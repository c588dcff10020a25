#pragma once

#include "core/framework/Singleton.h"

/// The only way to change the gem balance. Every call that may change it saves the user record.
class DiaManager : public Orlenta::Singleton<DiaManager> {
 public:
  /// A negative amount spends, unless that would take more than there is. Answers the balance afterwards.
  static int AddDia(int value);
  static int GetDia();
  static void ResetDia();
};
