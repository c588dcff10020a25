// How a StageManager moves from phase to phase, up to the clear.

#include "core/save/SaveUser.h"
#include "core/save/ScoreManager.h"
#include "core/screens/GameClock.h"
#include "core/screens/ScreenManager.h"
#include "core/sound/SoundManager.h"
#include "enemies/bosses/BossParameterBase.h"
#include "frontend/hud/PlayerUI.h"
#include "runtime/animation/Animator.h"
#include "stage/craft/ObjectPlayer.h"
#include "stage/gamestate/Achievements.h"
#include "stage/timeline/CameraRect.h"
#include "stage/timeline/PlayField.h"
#include "stage/timeline/StageManager.h"

namespace {

constexpr float BOSS_FADE_SPEED = 2;
constexpr double BOSS_FADE_WAIT = 2;
constexpr int CLEAR_MUSIC = 23;
constexpr double CLEAR_WAIT = 2;
constexpr float ENDING_FADE_SPEED = 2;
constexpr double ENDING_FADE_WAIT = 1;

// Difficulty values whose ending opens the next one; ReportEndingAchievement unlocks nothing for
// other values.
constexpr int NORMAL = 2;
constexpr int HARD = 4;
/// In place of a stage, in a best score.
constexpr int ALL_STAGES = -1;

}  // namespace

// One timeline event closes both warnings, so the phase in force tells which fight follows. This
// relies on stageSeek already holding the warning's phase when the event comes.
void StageManager::OnCallEndBossEffect() {
  const bool isFirst = stageSeek == StageSeek::Boss_effectA;
  UpdateStageSeek(isFirst ? StageSeek::Boss_effect_Animation_A : StageSeek::Boss_effect_Animation_B);
}

// Chooses the successor by the phase in force; a call in a phase without a case does nothing.
// After the mid-boss, isStageC decides whether phase C comes next or is passed over.
void StageManager::SeekStage() {
  switch (stageSeek) {
    case StageSeek::StageB:
      Start(EnforceSeekStage(isStageC ? StageSeek::StageC : StageSeek::Boss_effectA));
      break;
    case StageSeek::StageC: Start(EnforceSeekStage(StageSeek::Boss_effectA)); break;
    case StageSeek::Boss_effect_Animation_A: Start(EnforceSeekStage(StageSeek::Boss_effectB)); break;
    case StageSeek::Boss_effect_Animation_B: Start(EnforceSeekStage(StageSeek::Clear)); break;
    default: break;
  }
}

// With isStageC set the change is asked for at once; otherwise the screen is covered first and the
// phase follows 2 seconds later. The comparison after the wait relies on StageSeek being declared
// in playing order: if Boss_effectA is wanted and already reached, nothing more is started.
rt::Routine StageManager::EnforceSeekStage(StageSeek nextSeek) {
  if (!isStageC) {
    FadeInEnforce(BOSS_FADE_SPEED);
    co_await rt::Seconds(BOSS_FADE_WAIT);
  }
  // The timeline may have got there by itself meanwhile.
  if (stageSeek < nextSeek) UpdateStageSeek(nextSeek);
}

// Carries out a change of phase. A request made while isSkipEffect is set waits frame by frame
// rather than being lost, and a second Clear ends before it touches anything.
rt::Routine StageManager::IEUpdateStageSeek(StageSeek seek) {
  while (isSkipEffect) co_await rt::NextFrame();
  // Both the last boss and the timeline end the stage; doing it twice would skip the next one.
  if (seek == StageSeek::Clear && stageSeek == StageSeek::Clear) co_return;

  // Drops whatever time scale the last phase left behind.
  GameClock::scale(1);
  switch (seek) {
    case StageSeek::StageA: EnterStageA(); break;
    case StageSeek::StageB: EnterStageB(); break;
    case StageSeek::StageC: EnterStageC(); break;
    case StageSeek::Boss_effectA: EnterWarning(ROW_BOSS1); break;
    case StageSeek::Boss_effect_Animation_A: EnterFight(ROW_BOSS1); break;
    case StageSeek::Boss_effectB: EnterWarning(ROW_BOSS2); break;
    case StageSeek::Boss_effect_Animation_B: EnterFight(ROW_BOSS2); break;
    case StageSeek::Clear: EnterClear(); break;
    default: break;
  }
  // Set last, so the Enter methods still read the phase being left. The repeat check above needs
  // this line too, since it has to find Clear from the first pass.
  stageSeek = seek;
}

// ApplySettings would also start row A's music, which this phase leaves alone.
void StageManager::EnterStageA() {
  ApplySpeed(ROW_A);
  ApplyLight(ROW_A);
  ApplyFog(ROW_A);
  StartPart(1);
  Start(IEComebackPlayer());
}

void StageManager::EnterStageB() {
  ApplySettings(ROW_B);
  if (Require(bool(MBoss), "MBoss")) MBoss->CallEntry();
}

void StageManager::EnterStageC() {
  ApplySettings(ROW_C);
  if (mainAnimator) mainAnimator->enabled(true);
  // Position 0 is a real one, the very start, so the test is against -1 and not against 0.
  if (stageC_Seek > -1) ReplayTimelineFrom(stageC_Seek);
  PlayField::Seal(false);
}

// A boss's row is applied in two halves: fog and music here with the warning, light and speed in
// EnterFight.
void StageManager::EnterWarning(Row row) {
  const bool isFirst = row == ROW_BOSS1;
  if (!(isFirst ? isBossSENotStopPlaying1 : isBossSENotStopPlaying2))
    SoundManager::StopBossSE(SoundManager::ALL_BOSS_SOUNDS);
  ApplyFog(row);
  isSkipEffect = false;
  // Halts the schedule. EnterFight lifts this again unless the timeline itself has sealed fire.
  isEffect = true;
  e_info.StageStop();
  ApplyMusic(row);
  if (!isFirst && Boss1st) Boss1st->CallEnd();
  const rt::Ref<BossParameterBase> boss = isFirst ? Boss1st : Boss2st;
  if (Require(bool(boss), isFirst ? "Boss1st" : "Boss2st")) boss->CallEntry();
  PlayTimeline(isFirst ? "BossEntry1" : "BossEntry2");
  // A full clear does not touch the seal, so the OpenField call after it is what closes fire.
  ClearBullet(true, true);
  OpenField(false);
}

void StageManager::EnterFight(Row row) {
  const bool isFirst = row == ROW_BOSS1;
  // The boss before this one leaves the scene: the mid-boss ahead of the first fight, the first
  // boss ahead of the second. Either may be unset.
  if (const auto previous = isFirst ? MBoss : Boss1st) previous->object().active(false);
  ApplyLight(row);
  ApplySpeed(row);
  // The stage clock goes back to 0 before the new part starts, so the part is timed from the start
  // of the fight.
  _seek = 0;
  StartPart(isFirst ? 2 : 3);
  isSkipEffect = false;
  if (!isShotOutside) isEffect = false;
  PlayTimeline(isFirst ? "BossAnimation1" : "BossAnimation2");
  if (const auto boss = isFirst ? Boss1st : Boss2st) boss->CallStart();
  OpenField(true);
}

// Camera rectangle, touch cursor and seal change together; Seal takes the opposite sense, true for
// closed.
void StageManager::OpenField(bool isOpen) {
  if (cameraRect) cameraRect->enabled(isOpen);
  ChangeTouchCursor(isOpen);
  PlayField::Seal(!isOpen);
}

void StageManager::StartPart(int part) { e_info.StageStart(scheduleName, part); }

// Settings

void StageManager::ApplySettings(Row row) {
  ApplySpeed(row);
  ApplyFog(row);
  ApplyLight(row);
  ApplyMusic(row);
}

// Sets the timeline's speed and the stage clock's ratio as a pair. Both stay as they were if the
// row is absent or its baseSpeed, the divisor, is 0. A stageSpeed of 3 over a baseSpeed of 2 gives
// a direction of 1.5.
void StageManager::ApplySpeed(Row row) {
  if (!Require(row < speedInfo.size(), "speedInfo", "too short")) return;
  const StageSpeedInfo& info = speedInfo[row];
  if (!Require(info.baseSpeed != 0, "speedInfo.baseSpeed", "zero")) return;
  if (mainAnimator) mainAnimator->speed = info.stageSpeed;
  _direction = info.stageSpeed / info.baseSpeed;
}

// A fog table that ends early is accepted without a Require, and the fog then stays as it is.
void StageManager::ApplyFog(Row row) {
  if (row < fogInfo.size()) fogInfo[row].Execution(*this);
}

// ROW_CLEAR is 5, so the light table needs six records where the others get by with five.
void StageManager::ApplyLight(Row row) {
  if (Require(row < stageLightInfo.size(), "stageLightInfo", "too short"))
    stageLightInfo[row].Execution(lightTarget, *this);
}

void StageManager::ApplyMusic(Row row) {
  if (Require(row < bgmInfo.size(), "bgmInfo", "too short") && !bgmInfo[row].isBGMAnimatorCall)
    SoundManager::CallBGM(bgmInfo[row].bgmID, true);
}

// The clear

void StageManager::EnterClear() {
  ApplyLight(ROW_CLEAR);
  // Both players' records get the stage and its time, even without a craft on the field. A craft
  // that PlayerUI does not count as created is destroyed instead of being told of the clear.
  for (const bool isPlayer2 : {false, true}) {
    shooting::SCORE record = PlayerInfo::stage_score(isPlayer2);
    record.stage = _stageIdentifier;
    record.time = stageTimer;
    PlayerInfo::stage_score(isPlayer2, std::move(record));

    const rt::Ref<ObjectPlayer> craft = ObjectPlayer::Of(isPlayer2);
    if (!craft) continue;
    if (PlayerUI::isCreatePlayer(isPlayer2)) {
      craft->OnStageClear();
    } else {
      craft->object().Destroy();
    }
  }
  // By now the records hold this stage's name and time, and player 1's shotDown is read before
  // AddStageScore runs.
  ReportStageAchievement();
  PlayerInfo::AddStageScore();
  Start(IEClear());
}

rt::Routine StageManager::IEClear() {
  SoundManager::CallBGM(CLEAR_MUSIC, false);
  co_await rt::Seconds(CLEAR_WAIT);
  // The count moves on before the next screen is asked for. If the request for a stage is then
  // refused, the routine goes on to the ending.
  ++PlayerInfo::stageUnderWay;
  // The stage is left either way: for the next one, or for the ending once the best score is recorded.
  const ScreenManager::Decision decision;
  if (decision.ChangeScreen(ScreenData::Screen::Stage)) co_return;

  ReportEndingAchievement();
  UpdateScore();
  ScreenManager::CallFadeIn(ENDING_FADE_SPEED, true, rt::WHITE);
  co_await GameClock::ScreenSeconds(ENDING_FADE_WAIT);
  ScreenManager::CallFadeOut(ENDING_FADE_SPEED, true, rt::WHITE);
  decision.ChangeScreen(ScreenData::Screen::Ending);
}

void StageManager::ReportStageAchievement() const {
  Achievements::Report(Achievements::ForStage(_stageIdentifier, PlayerInfo::p1_stage_score().shotDown));
}

// Finishing on 2 takes the lock off hard, and on 4 off very hard; 0 means unlocked. Other
// difficulties return before the save, as no lock has changed.
void StageManager::ReportEndingAchievement() {
  const int difficulty = PlayerInfo::difficulty();
  Achievements::Report(
      Achievements::ForEnding(PlayerInfo::playChara_p1(), difficulty, PlayerInfo::p1_score()));
  if (difficulty == NORMAL) {
    SaveUser::LockHard(0);
  } else if (difficulty == HARD) {
    SaveUser::LockVeryhard(0);
  } else {
    return;
  }
  SaveUser::saveLocalUserSaveData();
}

// Judges player 1 alone. The best-score table may be absent, and the achievement and leaderboard
// are still reported then.
void StageManager::UpdateScore() {
  const PlayerInfo::selectIDs craft = PlayerInfo::playChara_p1();
  if (const rt::Ref<ScoreManager> bestScores = ScoreManager::Instance())
    bestScores->UpdateScore(PlayerInfo::difficulty(), ALL_STAGES, static_cast<int>(craft),
                            PlayerInfo::p1_score());
  Achievements::Report(Achievements::ForScore(craft, PlayerUI::P1_Score()));
  Achievements::ReportLeaderboard(PlayerInfo::difficulty(), PlayerUI::P1_Score());
}
