/*
 * Runs a stage as a screen: it loads the data and crafts, starts the timeline and feeds the enemy
 * schedule with a clock read from that timeline. `Load` prepares everything with the bosses
 * hidden, `Init` sets it going, and `OnFrame` drives it until `Close`. Events on the timeline call
 * back into the fades, speed, fire and section methods. `isEffect` stops the clock and the
 * schedule during effects, and `isSkipEffect` silences the timeline's fades while a skip runs its
 * own. The boss that belongs to the current `stageSeek` can hold up the schedule by exploding.
 */
#include "stage/timeline/StageManager.h"

#include "core/framework/Common.h"
#include "core/framework/EffectManager.h"
#include "core/screens/GameClock.h"
#include "core/screens/ScreenManager.h"
#include "core/sound/SoundChecks.h"
#include "core/sound/SoundManager.h"
#include "enemies/bosses/BossParameterBase.h"
#include "enemies/enemies/EnemyParameter.h"
#include "frontend/hud/PlayerUI.h"
#include "frontend/menus/PauseMenu.h"
#include "frontend/results/LeavingStage.h"
#include "runtime/animation/Animator.h"
#include "runtime/input/Input.h"
#include "runtime/render/Light.h"
#include "stage/craft/ObjectPlayer.h"
#include "stage/craft/PlayerTurnMarker.h"
#include "stage/timeline/CameraRect.h"
#include "stage/timeline/PlayField.h"

namespace {

// The position in these tables is the row number that the rest of the class uses, so both lists
// must keep the same order and length.
constexpr std::array PART_KEYS{"A part", "B part", "C part", "BOSS 1st", "BOSS 2nd"};
constexpr std::array FOG_KEYS{"STAGEA", "STAGEB", "STAGEC", "BOSS 1st", "BOSS 2nd"};

constexpr int CRAFT_KINDS = 3;
constexpr rt::Vec3 START_PLACE_1{-25, -20, 0};
constexpr rt::Vec3 START_PLACE_2{25, -20, 0};
constexpr double CRAFT_ENTRY_WAIT = 1.2;
constexpr float FAST_FORWARD_SCALE = 3;
constexpr int MAX_STAGES_CLEARED = 7;
constexpr double SKIP_FADE_WAIT = 0.1;
constexpr float SKIP_TO = 0.95F;

bool EntersStage(bool isPlayer2) {
  return PlayerInfo::playChara(isPlayer2) != PlayerInfo::selectIDs::NONE &&
         PlayerUI::isCreatePlayer(isPlayer2);
}

rt::Routine WaitForFade() {
  // The frame and the short wait give a fade that was just called time to begin. Without them the
  // loop could find no fade and end at once.
  co_await rt::NextFrame();
  co_await rt::Seconds(SKIP_FADE_WAIT);
  while (ScreenManager::isFade()) co_await rt::NextFrame();
}

}  // namespace

void StageManager::Describe(rt::Type<StageManager>& type) {
  type.Extends<ScreenBase>();
  type.Field("stageIdentifier", &StageManager::_stageIdentifier);
  RT_FIELDS(type, mainAnimator, cameraRect, parentPlayer, parentPlayerShot, turnMarker, turnMarker2,
            playerPath, EnemyParent, MBoss, Boss1st, Boss2st, StageList, isStageC, stageC_Seek, bgmInfo,
            fogInfo, speedInfo, stageLightInfo, lightTarget, isBossSENotStopPlaying1, isBossSENotStopPlaying2,
            e_info);
  RT_OPERATIONS(type, OnCallStageA, OnCallStageB, OnCallStageC, OnCallBossEffect1, OnCallBossEffect2,
                OnCallEndBossEffect, OnCallClear, UpdateStageSeek, FadeIn, FadeInEnforce, FadeOut,
                FadeOutEnforce, FadeInOut, FadeInWhite, FadeOutWhite, SetSpeed, SetShot, SeekStageObject,
                SeekStage, IESkipEffect);
}
RT_REGISTER(StageManager);

// Gives a new stage one row per part in each table, in the order that the `ROW_` indices expect.
// The lights have a sixth row for the cleared stage.
StageManager::StageManager() {
  for (std::size_t row = 0; row < PART_KEYS.size(); ++row) {
    bgmInfo.push_back({.inKey = PART_KEYS[row]});
    fogInfo.push_back({.inKey = FOG_KEYS[row]});
    speedInfo.push_back({.inKey = PART_KEYS[row]});
    stageLightInfo.push_back({.inKey = PART_KEYS[row]});
  }
  stageLightInfo.push_back({.inKey = "Clear"});
}

void StageManager::Verify() {
  Require(bool(mainAnimator), "mainAnimator");
  Require(bgmInfo.size() > ROW_BOSS2, "bgmInfo", "shorter than 5");
  for (const StageBGMInfo& music : bgmInfo) SoundChecks::RequireMusic(*this, music.bgmID);
  Require(speedInfo.size() > ROW_BOSS2, "speedInfo", "shorter than 5");
  Require(stageLightInfo.size() > ROW_CLEAR, "stageLightInfo", "shorter than 6");
  for (const std::string& path : playerPath) {
    const rt::Ref<rt::Object> craft = rt::Resources::LoadTemplate(path);
    Require(craft && craft->As<ObjectPlayer>(), "playerPath " + path, "no craft");
  }
}

// The screen

void StageManager::OnCreate() {
  ScreenBase::OnCreate();
  _current = this;
  // Until `Load` sets this, `animationSeek` answers the stored clock without reading the timeline.
  isInit = false;
}

void StageManager::Load() {
  // The bosses stay hidden until `Init`, which shows only those marked `isInitEnable`.
  for (const auto boss : bosses()) {
    if (boss) boss->object().active(false);
  }
  _seek = _oldSeek = 0;
  isEffect = isSkipEffect = false;
  // This runs as a routine because old crafts need a frame to go, so the new ones may not exist
  // yet when `Load` returns. `IEComebackPlayer` waits for them.
  Start(IEInitPlayer());
  stageSeek = StageSeek::None;
  if (Require(bool(parentPlayerShot), "parentPlayerShot"))
    EffectManager::SetViewParent(parentPlayerShot->object());
  // The call below shows section 0 and leaves `stageID` at the one that follows.
  stageID = 0;
  SeekStageObject();
  e_info.SetEnemyParent(EnemyParent);
  scheduleName = PlayerInfo::SelectStageName().value_or("");
  for (const StageBGMInfo& music : bgmInfo) {
    // Tracks marked `isBGMAnimatorCall` are not loaded ahead here.
    if (!music.isBGMAnimatorCall) SoundManager::LoadOnlySoundBGM(music.bgmID);
  }
  e_info.Preload(scheduleName);
  isInit = true;
  // Stage 0 does not raise the number from which `GetStageClear` counts.
  if (PlayerInfo::stageUnderWay != 0) ++PlayerUI::stageRNumber;
}

void StageManager::Init() {
  for (const auto boss : bosses()) {
    if (boss) boss->object().active(boss->isInitEnable);
  }
  stageTimer = 0;
  if (mainAnimator) mainAnimator->enabled(true);
  PlayTimeline("stageAnimation");
  if (Require(!bgmInfo.empty(), "bgmInfo", "empty")) SoundManager::CallBGM(bgmInfo[ROW_A].bgmID, false);
}

void StageManager::Close() {
  DeletePlayer();
  for (const rt::Ref<rt::Object> section : StageList) {
    if (section) section->active(false);
  }
  for (const rt::Ref<rt::Transform> below : object().GetAllInChildren<rt::Transform>()) {
    if (below) below->object().active(false);
  }
}

// The order decides what the button does: an open continue prompt gives way to the result, a
// result leaves the stage, and otherwise the pause menu opens. Player 1's result does not end the
// stage while player 2 still has a craft.
void StageManager::AndroidBack() {
  // Player 2 may be flying alone, with player 1's panel at its start prompt all along.
  if (PlayerUI::IsContinuePlayer1() || (PlayerUI::IsContinuePlayer2() && PlayerUI::isPopupShown())) {
    PlayerUI::ChangeResult();
  } else if (PlayerUI::IsResultPlayer1() && !ObjectPlayer::Of(true)) {
    Start(CloseAdvert());
  } else if (PauseMenu::Instance() && !PauseMenu::isShown()) {
    PauseMenu::Instance()->Open();
  }
}

rt::Routine StageManager::CloseAdvert() {
  const ScreenManager::Decision decision;
  co_await LeavingStage::AdvertBreak();
  decision.ChangeScreen(ScreenData::Screen::Main);
}

void StageManager::OnFrame() {
  if (const rt::Ref<rt::Transform> target = EnemyParameter::GetTargetPlayerTransform()) {
    for (const auto boss : bosses()) {
      if (boss) boss->lookObj = target->object();
    }
  }
  // The substitute clock moves before the schedule reads it, so both belong to the same frame.
  timeSeek_C.Update();
  // The schedule stands still during effects, while fire is withheld and while the current boss
  // explodes, so nothing spawns then.
  if (!isEffect && !isShotOutside && !isExplosion()) e_info.Update(animationSeek());
  stageTimer += rt::Time::delta();

  const bool isWarning = stageSeek == StageSeek::Boss_effectA || stageSeek == StageSeek::Boss_effectB;
  // Holding the pointer speeds up the boss warning, and letting go restores the normal pace. A
  // scale of 0 is left alone, or a halted game would start moving again.
  if (isWarning && rt::Time::scale() != 0)
    GameClock::scale(rt::Input::pointerHeld() ? FAST_FORWARD_SCALE : 1);
}

// Clocks

void StageManager::TimeSeek::Start() { *this = {.oldTime = rt::Time::now(), .isPlay = true}; }

void StageManager::TimeSeek::Update() {
  // The exchange stores the present time and yields the one before; the difference is negative, so
  // its absolute value is added. From 10.00 to 10.02 the timer gains 0.02.
  if (isPlay)
    timer += static_cast<float>(std::abs(std::exchange(oldTime, rt::Time::now()) - rt::Time::now()));
}

// Answers the stage clock in seconds and moves it along by what the timeline has advanced since
// the last call. A second call in the same frame adds nothing, as `_oldSeek` has caught up. While
// `timeSeek_C` plays, its timer is answered instead and `_seek` rests.
float StageManager::animationSeek() {
  if (isEffect || !isInit) return _seek;
  if (timeSeek_C.isPlay) return timeSeek_C.timer;
  // A timeline at a standstill has no position in seconds. Taking it for 0 would count its progress twice.
  if (!mainAnimator || mainAnimator->speed == 0 || _direction == 0) return _seek;

  const rt::StateStatus state = mainAnimator->currentState();
  const float maxAnimStateLengrh = state.length * _direction;
  // In a state of 8 seconds, going from 0.25 to 0.5 moves the position from 2 to 4 and adds 2 to
  // the clock. The clamp stops a state that has run past its end from adding more.
  const float position = maxAnimStateLengrh * rt::Clamp01(state.normalizedTime);
  // A new or replayed state makes the position fall, and the clock only runs forwards.
  _seek += std::max(position - _oldSeek, 0.0F);
  // Stored even when the position fell, so that counting resumes from the new state's place.
  _oldSeek = position;
  return _seek;
}

// The timeline's events

rt::Ref<BossParameterBase> StageManager::fightingBoss() const {
  switch (stageSeek) {
    case StageSeek::StageB: return MBoss;
    case StageSeek::Boss_effect_Animation_A: return Boss1st;
    case StageSeek::Boss_effect_Animation_B: return Boss2st;
    default: return nullptr;
  }
}

bool StageManager::isExplosion() const {
  const rt::Ref<BossParameterBase> boss = fightingBoss();
  // A boss with `NoneStopExplosion` does not hold up the schedule or the fades when it explodes.
  return boss && boss->isExplosion() && !boss->NoneStopExplosion;
}

void StageManager::FadeIn(float speed) {
  if (!isExplosion()) FadeInEnforce(speed);
}

// Still works during an explosion, unlike `FadeIn`, but not during a skip. `IESkipEffect` calls
// the screen manager directly and so gets past this check.
void StageManager::FadeInEnforce(float speed) {
  if (!isSkipEffect) ScreenManager::CallFadeIn(speed, true, rt::BLACK);
}

void StageManager::FadeOut(float speed) {
  if (!isSkipEffect && !isExplosion()) ScreenManager::CallFadeOut(speed, true, rt::BLACK);
}

void StageManager::FadeInOut(float speed) {
  if (!isSkipEffect) ScreenManager::Fade(speed, true);
}

void StageManager::FadeInWhite(float speed) {
  if (!isSkipEffect) ScreenManager::CallFadeIn(speed, true, rt::WHITE);
}

void StageManager::FadeOutWhite(float speed) {
  if (!isSkipEffect) ScreenManager::CallFadeOut(speed, true, rt::WHITE);
}

void StageManager::SetSpeed(float speed) {
  // A negative speed means the normal one. Zero is kept and halts the timeline, and with it the
  // clock that `animationSeek` reads from it.
  if (speed < 0) speed = 1;
  if (mainAnimator) mainAnimator->speed = speed;
  if (const rt::Ref<BossParameterBase> boss = fightingBoss()) boss->SetAnimationMoveSpeed(speed);
}

void StageManager::SetShot(bool isShot) {
  // Opening fire after an effect restarts the clock, so the next part's schedule counts from 0.
  // Opening it when no effect was on leaves the clock alone. This has to come before `isEffect` is
  // overwritten.
  if (isShot && isEffect) _seek = _oldSeek = 0;
  isEffect = isShotOutside = !isShot;
  PlayField::Seal(!isShot);
}

void StageManager::SeekStageObject() {
  // Besides having nothing to show, an empty list would make `size() - 1` wrap round to a huge
  // number.
  if (StageList.empty()) return;
  for (const rt::Ref<rt::Object> section : StageList) {
    if (section) section->active(false);
  }
  if (StageList[stageID]) StageList[stageID]->active(true);
  // `stageID` names the section to show next and stops at the last: three sections appear as 0, 1,
  // 2 and then 2 again.
  stageID = std::min(stageID + 1, StageList.size() - 1);
}

// Cuts a boss entrance short: it fades, sends the bosses and the timeline ahead, waits for the
// bosses to finish, changes the section and fades back. The flag stays up until the last fade is
// over, so timeline events cannot start fades in between.
rt::Routine StageManager::IESkipEffect() {
  isSkipEffect = true;
  ScreenManager::CallFadeIn(1, true);
  co_await WaitForFade();

  if (Boss1st) Boss1st->Skipframe();
  if (Boss2st) Boss2st->Skipframe();
  // The timeline resumes at 95% of its current state, so events in the last stretch are still
  // ahead of it.
  ReplayTimelineFrom(SKIP_TO);
  // The next section must not appear while either boss is still moving; a boss that is absent
  // counts as finished.
  while (true) {
    const bool isFirstMoving = Boss1st && Boss1st->isAnimation();
    const bool isSecondMoving = Boss2st && Boss2st->isAnimation();
    if (!isFirstMoving && !isSecondMoving) break;
    rt::LogInfo("Boss1st {}", isFirstMoving ? "True" : "False");
    rt::LogInfo("Boss2st {}", isSecondMoving ? "True" : "False");
    co_await rt::NextFrame();
  }

  SeekStageObject();
  ScreenManager::CallFadeOut(1, true);
  co_await WaitForFade();
  isSkipEffect = false;
}

void StageManager::PlayTimeline(std::string_view state) {
  if (Require(bool(mainAnimator), "mainAnimator")) mainAnimator->Play(state);
}

// Plays the current state again from the given fraction. A jump forwards counts as progress in
// `animationSeek` unless `isEffect` or the substitute clock holds it off.
void StageManager::ReplayTimelineFrom(float normalizedTime) {
  if (Require(bool(mainAnimator), "mainAnimator"))
    mainAnimator->Play(mainAnimator->currentState().id, 0, normalizedTime);
}

// For bosses and the HUD

void StageManager::ClearBullet(bool isFull, bool isShotSeared) {
  if (!PlayField::Instance) return;
  // A full clearing spares the bosses and returns before the seal, so `isShotSeared` matters only
  // to the lesser one.
  if (isFull) return PlayField::Instance->RefreshFull(false);
  PlayField::Instance->Refresh();
  PlayField::Seal(isShotSeared);
}

// The stage under way is not counted: a `stageRNumber` of 3 gives 2, and 9 gives the limit of 7.
int StageManager::GetStageClear() { return std::min(PlayerUI::stageRNumber - 1, MAX_STAGES_CLEARED); }

void StageManager::ChangeTouchCursor(bool isActive) {
  if (!ScreenManager::Instance) return;
  if (const rt::Ref<rt::Object> pad = ScreenManager::Instance->virtualPadObj()) pad->active(isActive);
}

// The crafts

void StageManager::PlayerCreate(bool isPlayer2, bool isInit) {
  // Choices 1 to 3 become kinds 0 to 2, and anything else is refused before it can index
  // `playerPath`.
  const int kind = static_cast<int>(PlayerInfo::playChara(isPlayer2)) - 1;
  if (!Require(kind >= 0 && kind < CRAFT_KINDS, "playChara")) return;
  // The list holds player 1's three crafts and then player 2's, so kind 1 is entry 1 or entry 4.
  const std::string& path = playerPath[kind + (isPlayer2 ? CRAFT_KINDS : 0)];
  const rt::Ref<rt::Object> prefab = Common::Load(path);
  if (!Require(prefab && prefab->As<ObjectPlayer>(), "playerPath " + path, "no craft")) return;

  rt::Object& created = prefab->Copy(parentPlayer);
  // The copy has destroyed itself if the player still has a craft, which then flies on.
  if (!created.isDoomed()) {
    created.transform().localPosition(isPlayer2 ? START_PLACE_2 : START_PLACE_1);
    created.transform().localAngles(rt::ZERO);
    created.transform().localScale(rt::ONE);
    created.Get<ObjectPlayer>()->Setup(parentPlayerShot, isPlayer2 ? turnMarker2 : turnMarker);
    (isPlayer2 ? _initPlayer2 : _initPlayer) = created;
  }
  // The craft is looked up again because the one in play may be an older one that outlived the
  // copy. `isInit` here is the parameter, which hides the member of that name.
  if (const rt::Ref<ObjectPlayer> craft = ObjectPlayer::Of(isPlayer2); craft && isInit) craft->OnContinue();
}

void StageManager::DeletePlayer() {
  for (const rt::Ref<rt::Object> created : {_initPlayer, _initPlayer2}) {
    if (created) created->Destroy();
  }
  _initPlayer = _initPlayer2 = nullptr;
  // This also catches crafts that are not the recorded copies, such as one that flew on when its
  // copy gave way.
  for (const bool isPlayer2 : {false, true}) {
    if (const rt::Ref<ObjectPlayer> craft = ObjectPlayer::Of(isPlayer2)) craft->object().Destroy();
  }
}

rt::Routine StageManager::IEInitPlayer() {
  if (_initPlayer || _initPlayer2) {
    DeletePlayer();
    // The old crafts must be gone before new ones are copied, or the copies would find the player
    // still supplied and destroy themselves.
    co_await rt::NextFrame();
  }
  if (EntersStage(false)) PlayerCreate(false, false);
  if (EntersStage(true)) PlayerCreate(true, false);
  PlayerInfo::p1_shot_level = PlayerInfo::p2_shot_level = 0;
  EnemyParameter::OnEndContinue();
}

// Hides the crafts of a starting stage for a moment and then brings them in. It only deals with
// crafts that exist, so it first waits for `IEInitPlayer` to make one for each player who enters.
rt::Routine StageManager::IEComebackPlayer() {
  while ((EntersStage(false) && !_initPlayer) || (EntersStage(true) && !_initPlayer2))
    co_await rt::NextFrame();

  const std::array crafts{_initPlayer, _initPlayer2};
  for (const rt::Ref<rt::Object> craft : crafts) {
    if (craft) craft->active(false);
  }
  co_await rt::Seconds(CRAFT_ENTRY_WAIT);
  for (const rt::Ref<rt::Object> craft : crafts) {
    // A craft may have been destroyed during the wait, so each is checked again.
    if (!craft) continue;
    craft->active(true);
    craft->Get<ObjectPlayer>()->Comeback(PlayerInfo::stageUnderWay == 0);
  }
}
