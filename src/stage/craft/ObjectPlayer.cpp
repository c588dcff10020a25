/*
 * Carries a player's craft through set-up, death, return and the stage's clear, and applies the
 * items it picks up. Setup leaves it idle; Comeback brings it back under a timed invincibility,
 * Explosion and IEClearMove take it out through LeavePlay, and OnContinue refills the lives before
 * it calls Comeback. Score, lives and energy are kept in PlayerInfo under the player's number. The
 * shot level belongs to the craft and is copied to PlayerInfo at the clear, where the next set-up
 * reads it.
 */
#include "stage/craft/ObjectPlayer.h"

#include "core/data/Scriptableobject_OptionAttack.h"
#include "core/data/Scriptableobject_PlayerAnim.h"
#include "core/data/Scriptableobject_Shot.h"
#include "core/framework/Common.h"
#include "core/framework/EffectManager.h"
#include "core/sound/SoundManager.h"
#include "enemies/enemies/EnemyParameter.h"
#include "frontend/hud/PlayerUI.h"
#include "frontend/hud/ScorePopupManager.h"
#include "runtime/animation/Animator.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/render/Camera.h"
#include "stage/craft/Comanche_Laser.h"
#include "stage/craft/Player1.h"
#include "stage/craft/Player2.h"
#include "stage/craft/PlayerTurnMarker.h"
#include "stage/gamestate/Achievements.h"
#include "stage/objects/ObjectOption.h"
#include "stage/shots/ObjectShot_Roter.h"
#include "stage/timeline/CameraRect.h"
#include "stage/timeline/PlayField.h"

namespace {

constexpr float DEATH_SHAKE_LENGTH = 2;
constexpr float DEATH_SHAKE_TIME = 0.75F;
constexpr float DEATH_SHAKE_CYCLE = 0.01F;
constexpr int MAX_COUNTED_CONTINUES = 9;

void ShowPopup(ScorePopupManager::SpriteType type, rt::Vec3 worldPoint) {
  const auto popups = PlayerUI::Instance ? PlayerUI::Instance->scorePopup() : nullptr;
  const auto camera = CameraRect::Instance ? CameraRect::Instance->cam() : nullptr;
  if (popups && camera) popups->CallObject(type, camera->WorldToScreen(worldPoint));
}

// PowerUp gets here only at the full shot level, because GetItem plays another sound and returns
// for a lower one.
std::string_view PickupSound(shooting::ItemType type) {
  switch (type) {
    case shooting::ItemType::OptionEnergyL: return "ITEM_E_B_GET";
    case shooting::ItemType::OptionEnergyS: return "ITEM_E_GET";
    default: return "ITEM_P_MAX_GET";
  }
}

}  // namespace

void ObjectPlayer::Describe(rt::Type<ObjectPlayer>& type) {
  type.Extends<ObjectCharacter>();
  RT_FIELDS(type, parentModel, comebackOutline, shotData, optionData, animData, animator, effectShot,
            effectOptionEnter, effectKnockback, barrageTime, knockbackSpeed, knockbackTime);
  RT_OPERATIONS(type, SetShotLevel, Comeback, OnContinue, OnStageClear, GameOverPlayer);
}

void ObjectPlayer::Verify() {
  Require(shotData != nullptr, "shotData");
  // Both are needed below, so the check of the states ends here without them. PlayAnimation picks
  // its states by these names.
  if (!Require(animData != nullptr, "animData") || !Require(bool(animator), "animator")) return;
  const shooting::ANIM_NAME_PLAYER& states = animData->animatorName;
  for (const std::string& state : {states.comeback, states.explosion, states.clear})
    Require(animator->HasState(state), "animatorName " + state, "no state of its animator");
}

rt::Ref<ObjectPlayer> ObjectPlayer::Of(bool isPlayer2) {
  if (isPlayer2) return Player2::instance;
  return Player1::instance;
}

void ObjectPlayer::Setup(rt::Ref<rt::Transform> shotRoot, rt::Ref<PlayerTurnMarker> marker) {
  parentShot = shotRoot;
  SetupInit();
  // Ties the particles to the play field's space, so that those already out do not follow the
  // craft.
  if (effectKnockback) {
    effectKnockback->space = rt::ParticleSystem::Space::Custom;
    effectKnockback->customSpace = PlayField::root();
  }
  turnMarker = marker;
  if (turnMarker) {
    turnMarker->SetTarget(this);
    turnMarker->SetEnable(false, 0);
  }
  laser = object().GetInChildren<Comanche_Laser>(rt::Search::All);
  roter = object().GetInChildren<ObjectShot_Roter>(rt::Search::All);
  prePos = transform().position();
  isInit = true;
  // Ends the set-up out of play, through the setter, so that volleys and option units are stopped
  // too.
  isPlay(false);
}

void ObjectPlayer::SetupInit() {
  pointCash.clear();
  listOption.clear();
  isCreditShot = false;
  // Picks up the level that BackupShotLevel stored, cut to the highest one allowed.
  shotLevel = std::min(PlayerInfo::shot_level(isPlayer2()), Common::DAT_PLAYER_POWLEVEL_MAX);
  PlayerUI::Init(isPlayer2());
}

void ObjectPlayer::OnFrame() {
  if (!isInit) return;
  // Input is read before the move that uses it, and the border check follows the move, so that the
  // trail and the weapons after it work from the checked position.
  OnUpdateInput();
  OnUpdateMove();
  BorderCheck(CameraRect::ScaleBorder::Player);
  OnUpdatePointCash();
  OnUpdateOptionAttack();
  OnUpdateShot();
  OnUpdateAutoShot();
  OnUpdateLaser();
  OptionAtkCoolTime();
  optionCoolTime -= rt::Time::delta();
}

// Its player's values

ShotParent ObjectPlayer::shotParent() const {
  return isPlayer2() ? ShotParent::Player2 : ShotParent::Player1;
}
int ObjectPlayer::score() const { return PlayerInfo::score(isPlayer2()); }
void ObjectPlayer::score(int value) { PlayerInfo::score(isPlayer2(), value); }
void ObjectPlayer::score_notShotDown(int value) { PlayerInfo::score_notShotdown(isPlayer2(), value); }
void ObjectPlayer::AddExplosionScore(int amount) { PlayerInfo::AddScore(isPlayer2(), amount); }
int ObjectPlayer::rest() const { return PlayerInfo::stamina(isPlayer2()); }
void ObjectPlayer::rest(int value) { PlayerInfo::stamina(isPlayer2(), value); }
int ObjectPlayer::bomb_cost() const { return PlayerInfo::bomb_cost(isPlayer2()); }
int ObjectPlayer::optionEnergy() const { return PlayerInfo::bomb(isPlayer2()); }

void ObjectPlayer::optionEnergy(int value) {
  PlayerInfo::bomb(isPlayer2(), std::clamp(value, 0, PlayerInfo::bomb_max(isPlayer2())));
}

// Giving control only sets the flag. Taking it away also ends the running volleys and makes each
// option unit stop firing.
void ObjectPlayer::isPlay(bool value) {
  _isPlay = value;
  if (value) return;
  StopVolleys();
  for (const rt::Ref<ObjectOption> unit : listOption) {
    if (unit) unit->EnforceStopShot();
  }
}

bool ObjectPlayer::enableOutline() const { return comebackOutline && comebackOutline->active(); }

void ObjectPlayer::enableOutline(bool value) {
  if (comebackOutline) comebackOutline->active(value);
}

// Death and return

void ObjectPlayer::HitShot(const shooting::SHOT& shot, ObjectShot::Parent shooter) {
  HitShot(shot.commons.power, shooter);
}

void ObjectPlayer::HitShot(float /*power*/, ObjectShot::Parent /*shooter*/) {
  if (!isInvincible()) Explosion();
}

// Takes the craft out of play and settles what the death costs. `Child` units are deleted from the
// last to the first over a copy of the list, since each deletion changes the list itself.
void ObjectPlayer::Explosion() {
  if (optionData && optionData->setData.type == shooting::OPTION_OBJECT::Child) {
    // Each unit takes itself off the list.
    for (const rt::Ref<ObjectOption> unit : std::vector(listOption.rbegin(), listOption.rend())) {
      if (unit) unit->Delete();
    }
  }
  SoundManager::CallSE("JIKI_EXPL");
  EffectManager::Call(explosionEffId, transform(), false, shotParent());
  LeavePlay();
  // Centre minus position points the item inwards: from (30, -80) with the centre at (0, 0) it
  // heads along (-30, 80). LeavePlay has already cleared isItemGet, so the dying craft does not
  // take its own drop.
  DropItem(shooting::ItemType::PowerUp, rt::Vec3(CameraRect::centre(), 0) - pos(), 0, 0);

  // With `fullpower` the craft keeps its level and gets its energy refilled; otherwise both fall
  // to 0.
  if (!PlayerInfo::fullpower) shotLevel = 0;
  optionEnergy(PlayerInfo::fullpower ? PlayerInfo::bomb_max(isPlayer2()) : 0);
  AddBreakDown();
  if (rest() > 0) isAutoChargeOption = true;

  PlayAnimation(&shooting::ANIM_NAME_PLAYER::explosion);
  if (CameraRect::Instance)
    CameraRect::Instance->PlayShake(DEATH_SHAKE_LENGTH, DEATH_SHAKE_TIME, DEATH_SHAKE_CYCLE);
}

void ObjectPlayer::LeavePlay() {
  Invincible(FOREVER, false);
  isPlay(false);
  isItemGet = false;
}

// The caller names a member of ANIM_NAME_PLAYER, and the state to play is the string which
// animData holds in it.
void ObjectPlayer::PlayAnimation(std::string shooting::ANIM_NAME_PLAYER::*state) const {
  if (Require(animData != nullptr, "animData") && Require(bool(animator), "animator"))
    animator->Play(animData->animatorName.*state);
}

void ObjectPlayer::AddBreakDown() const { PlayerInfo::Count(isPlayer2(), &shooting::SCORE::breakDown); }

void ObjectPlayer::Comeback(bool isAutoCharge) {
  // Zero spare lives still allow a return, for the last life; only a negative count ends the game.
  if (rest() < 0) return GameOverPlayer();
  isAutoChargeOption = isAutoCharge;
  // Replaces the endless invincibility from LeavePlay with a timed one, which is 0 seconds long
  // without animData.
  Invincible(animData ? animData->invincibleTime.comeback : 0, true);
  enableOutline(true);
  PlayAnimation(&shooting::ANIM_NAME_PLAYER::comeback);
  isItemGet = true;
  // Players count from 1 here and from 0 there.
  EnemyParameter::OnPlayerDead(player - 1);
}

void ObjectPlayer::GameOverPlayer() const { PlayerUI::OpenGameOverUI(isPlayer2()); }

// The lives must be refilled first, or Comeback would find a negative count and open the game over
// again.
void ObjectPlayer::OnContinue() {
  AddContinueCnt();
  // The last digit of the score counts the continues: 12343 gives 3 + 1 = 4, and 129 gives 10,
  // which is held at 9.
  score_notShotDown(std::min(score() % 10 + 1, MAX_COUNTED_CONTINUES));
  isCreditShot = false;
  Comeback(true);
}

void ObjectPlayer::AddContinueCnt() {
  rest(PlayerInfo::startingStamina());
  PlayerInfo::Count(isPlayer2(), &shooting::SCORE::continueCount);
}

// The clear

void ObjectPlayer::OnStageClear() { Start(IEClearMove()); }

void ObjectPlayer::BackupShotLevel() const { PlayerInfo::shot_level(isPlayer2()) = shotLevel; }

rt::Routine ObjectPlayer::IEClearMove() {
  // The next stage may load before a craft that is down is back, and must not start it on a stale level.
  BackupShotLevel();
  while (!_isPlay) co_await rt::NextFrame();
  // Saved a second time because a death or an item during the wait may have changed the level.
  BackupShotLevel();
  // Out of play and invincible, the craft can be moved by the loop below without its player
  // steering against it.
  LeavePlay();
  PlayAnimation(&shooting::ANIM_NAME_PLAYER::clear);

  const rt::Vec2 from = pos();
  const rt::Vec2 to = CameraRect::centre();
  // With a clearMoveTime of 2, a timer of 0.5 reads the curve at 0.25. Without animData, or with a
  // time of 0, the loop is skipped, which also avoids the division by zero.
  for (float timer = 0; animData && timer < animData->clearMoveTime; timer += rt::Time::delta()) {
    pos({rt::Lerp(from, to, animData->clearMoveCurve.Evaluate(timer / animData->clearMoveTime)), 0});
    co_await rt::NextFrame();
  }
  // The loop ends before the curve is read at 1, so this puts the craft exactly on the centre.
  pos({to, 0});
}

// Items

void ObjectPlayer::GetItem(const shooting::ITEM_PARAM& row) {
  // Counted before the early return below, so that a power-up which raises the level is counted
  // too.
  ItemGet(row);
  const bool isPowerUp = row.type == shooting::ItemType::PowerUp;
  // Below the full level a power-up gives a level and nothing else; its row's energy and score are
  // granted only once the level is full.
  if (isPowerUp && shotLevel < Common::DAT_PLAYER_POWLEVEL_MAX) {
    ++shotLevel;
    ShowPopup(ScorePopupManager::SpriteType::PowerUp, transform().position());
    SoundManager::CallSE("ITEM_P_GET");
    if (!isInputShotKey()) StopVolleys();
    return;
  }

  if (isPowerUp) Achievements::Report(Achievements::MAX_POWER);
  // Added as a double, so that a fraction in the row counts before the conversion; the setter then
  // holds the result between 0 and the maximum.
  if (row.optionEnergy > 0) optionEnergy(rt::ToInt(static_cast<double>(optionEnergy()) + row.optionEnergy));
  if (row.score > 0) {
    PlayerInfo::AddScoreNotShotdown(isPlayer2(), row.score);
    if (isPowerUp) ShowPopup(ScorePopupManager::SpriteType::Score1000, transform().position());
  }
  SoundManager::CallSE(PickupSound(row.type));
}

void ObjectPlayer::ItemGet(const shooting::ITEM_PARAM& row) const {
  using shooting::SCORE;
  switch (row.type) {
    case shooting::ItemType::PowerUp: return PlayerInfo::Count(isPlayer2(), &SCORE::getPowerCount);
    case shooting::ItemType::OptionEnergyS: return PlayerInfo::Count(isPlayer2(), &SCORE::getEnergyCountS);
    case shooting::ItemType::OptionEnergyL: return PlayerInfo::Count(isPlayer2(), &SCORE::getEnergyCountL);
  }
}
