#pragma once

#include <limits>

#include "core/data/ShotRecords.h"

/// The volley clock of one gun of a craft or an option unit. A volley is `bultCount` groups of `oneShotCount`
/// shots.
struct ShotInfo {
  double shotTime = 0;      ///< When the volley began, or the last single group was fired.
  double shotTimeAuto = 0;  ///< When the volley's last group was fired.
  int shotCount = std::numeric_limits<int>::max();
  bool isReverse = false;  ///< The next shot is mirrored.

  /// A finished volley.
  static constexpr ShotInfo initalize() { return {}; }

  void BeginVolleyIfReloaded(const shooting::SHOT_RAPID& rapid);
  /// Whether the volley's next group is due; if so it counts as fired.
  bool TakeVolleyGroup(const shooting::SHOT_RAPID& rapid);
  /// The same for a gun that fires no volleys.
  bool TakeSingleGroup(const shooting::SHOT_RAPID& rapid);
  /// Ends the volley. The next one waits a full reload.
  void Stop();

  /// Calls `fire(isReverse, swingScale)` for each shot of one group.
  template <class Fire>
  void FireGroup(const shooting::SHOT& row, Fire fire) {
    const int count = std::max(row.rapid.oneShotCount, 1);
    for (int shot = 0; shot < count; ++shot) {
      fire(isReverse, row.swing.isDiffusion ? SpreadFactor(shot, count) : 1);
      if (row.swing.isReverse) isReverse = !isReverse;
    }
  }

  /// Spreads a group in pairs: three shots get 0 1 1, four get 0.5 0.5 1.5 1.5.
  static float SpreadFactor(int shot, int count);
};
