/*
 * Samples the running stage after each frame and writes its totals into the newest entry of the
 * report. A new StageManager starts an entry and resets the baselines, and the figures freeze once
 * the clear begins.
 */
#include "playtest/play/StageRecorder.h"

#include "enemies/bosses/BossParameterBase.h"
#include "runtime/scene/Scenes.h"
#include "stage/gamestate/PlayerInfo.h"
#include "stage/timeline/StageManager.h"

namespace playtest {

void StageRecorder::AfterFrame(Driver& driver) {
  const std::int64_t shotsFired = driver.agent<Field>().enemyShotsFired;
  const rt::Ref<StageManager> current = StageManager::current();
  if (!current || current->GetSeek() == StageManager::StageSeek::None) return;
  if (current != stage) {
    stage = current;
    // Taken off the counter later, so that 340 shots with 300 before count as 40 for this stage.
    shotsBefore = shotsFired;
    hasExploded = {};
    driver.report.stages.push_back({.name = stage->object().scene().name});
  }

  StageReport& report = driver.report.stages.back();
  const int phase = static_cast<int>(stage->GetSeek());
  if (report.phases.empty() || report.phases.back() != phase) report.phases.push_back(phase);
  // The clear files the players' records away and starts new ones.
  if (stage->GetSeek() == StageManager::StageSeek::Clear) return;

  report.seconds += rt::Time::delta();
  report.enemyShots = static_cast<int>(shotsFired - shotsBefore);
  const shooting::SCORE first = PlayerInfo::stage_score(false);
  const shooting::SCORE second = PlayerInfo::stage_score(true);
  report.shotDown = first.shotDown + second.shotDown;
  report.deaths = first.breakDown + second.breakDown;

  const std::array bosses = {stage->MBoss, stage->Boss1st, stage->Boss2st};
  // Once set, a flag stays set until the next stage, so a boss whose object is gone still counts.
  for (size_t i = 0; i < bosses.size(); ++i) hasExploded[i] |= bosses[i] && bosses[i]->isExplosion();
  report.bossesDestroyed = static_cast<int>(std::ranges::count(hasExploded, true));
}

}  // namespace playtest
