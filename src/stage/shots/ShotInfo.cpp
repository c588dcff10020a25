/*
 * Times a gun's groups by comparing the clock with stored times: a reload restarts the volley's
 * count, and each group that is due stamps the time.
 */
#include "stage/shots/ShotInfo.h"

#include "runtime/host/Time.h"

namespace {

/// The slack keeps a wait of a whole number of frames from ending a frame early on rounding alone.
bool HasPassed(float seconds, double since) { return std::abs(rt::Time::now() - since) > seconds + 1e-6; }

}  // namespace

void ShotInfo::BeginVolleyIfReloaded(const shooting::SHOT_RAPID& rapid) {
  // The fields left out fall back to their defaults, so the mirroring starts afresh and the first
  // group does not wait on the previous volley's last one.
  if (HasPassed(rapid.reloadTime, shotTime)) *this = {.shotTime = rt::Time::now(), .shotCount = 0};
}

bool ShotInfo::TakeVolleyGroup(const shooting::SHOT_RAPID& rapid) {
  if (shotCount >= rapid.bultCount || !HasPassed(rapid.intervalTime, shotTimeAuto)) return false;
  shotTimeAuto = rt::Time::now();
  ++shotCount;
  return true;
}

bool ShotInfo::TakeSingleGroup(const shooting::SHOT_RAPID& rapid) {
  if (!HasPassed(rapid.intervalTime, shotTime)) return false;
  shotTime = rt::Time::now();
  return true;
}

// shotCount returns to its maximum, so no group is taken until a reload begins a volley.
void ShotInfo::Stop() { *this = {.shotTime = rt::Time::now(), .shotTimeAuto = rt::Time::now()}; }

float ShotInfo::SpreadFactor(int shot, int count) {
  if (count < 3) return 1;
  const bool hasMiddle = count % 2 == 1;
  const int pair = hasMiddle ? (shot + 1) / 2 : shot / 2;
  return static_cast<float>(pair) + (hasMiddle ? 0 : 0.5F);
}
