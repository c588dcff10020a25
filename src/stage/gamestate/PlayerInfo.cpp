/*
 * Holds the state of a run for both players: craft, scores, bombs, stamina, the order of stages
 * and the settings. The static accessors work on the one Instance; without it, getters fall back
 * to defaults and setters store nothing. Per-player access goes through Of, and score changes go
 * through SetScore, which also keeps the stage's own score and informs PlayerUI. AddStageScore
 * closes a stage by moving that score into the player's list.
 */
#include "stage/gamestate/PlayerInfo.h"

#include <array>
#include <limits>

#include "core/framework/Common.h"
#include "core/save/OptionSetting.h"
#include "core/save/SaveUser.h"
#include "frontend/hud/PlayerUI.h"
#include "runtime/host/ClockPort.h"
#include "runtime/host/Ports.h"
#include "runtime/math/Generator.h"
#include "stage/craft/ObjectPlayer.h"

namespace {

/// By craft id.
constexpr std::array OPTION_COSTS{0, Common::PLAYER_FULL_OPTENERGY_APACHE,
                                  Common::PLAYER_FULL_OPTENERGY_COMANCHE,
                                  Common::PLAYER_FULL_OPTENERGY_HOKUM};
constexpr std::array OPTION_CAPACITIES{0, Common::DAT_PLAYER_APACHE_OPTENERGY_MAX,
                                       Common::DAT_PLAYER_COMANCHE_OPTENERGY_MAX,
                                       Common::DAT_PLAYER_HOKUM_OPTENERGY_MAX};

// A craft id outside the table gives 0; a negative one turns into a huge index and is caught by
// the same test.
int ForCraft(const std::array<int, 4>& table, PlayerInfo::selectIDs craft) {
  const auto index = static_cast<std::size_t>(craft);
  return index < table.size() ? table[index] : 0;
}

// Clamps instead of wrapping round: 3000000000 becomes 2147483647.
int Saturated(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

// Reads one option through a member pointer, or gives the fallback while no OptionSetting exists.
int Option(int OptionSetting::*value, int fallback) {
  const rt::Ref<OptionSetting> options = OptionSetting::Instance();
  return options ? (*options).*value : fallback;
}

}  // namespace

RT_REGISTER(PlayerInfo);

void PlayerInfo::OnCreate() {
  Singleton::OnCreate();
  // An instance that was not accepted must not reset the run under way.
  if (isAccepted()) Initialize();
}

void PlayerInfo::Initialize() {
  if (!Instance) return;
  playChara_p1(selectIDs::hokum);
  playChara_p2(selectIDs::NONE);
  InitOptionSetting();
  for (const bool isPlayer2 : {false, true}) {
    Instance->Of(isPlayer2).clearStageList.clear();
    stage_score(isPlayer2, shooting::SCORE::initialize());
    score(isPlayer2, 0);
  }
  stageUnderWay = p1_shot_level = p2_shot_level = 0;
  fullpower = false;
  stageAround = 1;
  // The random stages come first in a new order, followed by the fixed ones of StageNameList.
  Instance->playStageNameList = Instance->ShufflingStageName(Instance->RandomStageNameList, true);
  PlayerUI::Initialize();
}

void PlayerInfo::InitOptionSetting() {
  if (!Instance) return;
  credit(Option(&OptionSetting::continueNum, OptionSetting::DefaultContinueNum));
  // Written past the setters, so PlayerUI hears nothing here; Initialize calls
  // PlayerUI::Initialize at its end.
  Instance->_p1_bomb = Instance->_p2_bomb = 0;
  Instance->_p1_stamina = Instance->_p2_stamina = startingStamina();
}

int PlayerInfo::startingStamina() {
  // A setting of 3 gives 2. The subtraction is done in 64 bits, so even the lowest int cannot
  // overflow.
  return Saturated(std::int64_t{Option(&OptionSetting::ownMachine, OptionSetting::DefaultOwnMachine)} - 1);
}

// The order of play

PlayerInfo::StageNames PlayerInfo::ShufflingStageName(StageNames& list, bool isLocal) const {
  rt::Generator random(rt::ports().clock->NextSeed());
  // A Fisher-Yates shuffle in place: slot i swaps with one of 0 to i, itself included. Lists of
  // none or one skip the loop.
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[random.Int(0, i + 1)]);
  StageNames order = list;
  // The fixed stages go into the copy alone; the caller's list keeps just its own names, though in
  // the new order.
  if (isLocal) order.insert(order.end(), StageNameList.begin(), StageNameList.end());
  return order;
}

std::optional<PlayerInfo::StageNames> PlayerInfo::NewStageList(StageNames fast, bool isFastShuffle,
                                                               StageNames second, bool isSecondShuffle) {
  if (!Instance) return std::nullopt;
  // The returned copy is not needed, since the shuffle has already changed the argument. Each part
  // is shuffled by itself, so the fast stages stay ahead of the second ones.
  if (isFastShuffle) Instance->ShufflingStageName(fast, false);
  if (isSecondShuffle) Instance->ShufflingStageName(second, false);
  fast.insert(fast.end(), second.begin(), second.end());
  maxStage = static_cast<int>(fast.size());
  // The caller gets a copy; changing it does not alter the stored order.
  return Instance->playStageNameList = std::move(fast);
}

std::optional<std::string> PlayerInfo::StageNameAt(int index) {
  // The count is 0 without an Instance, so this test also guards the access below.
  if (index < 0 || index >= allStageCount()) return std::nullopt;
  return Instance->playStageNameList[index];
}

std::optional<std::string> PlayerInfo::SelectStageName() { return StageNameAt(stageUnderWay); }
std::optional<std::string> PlayerInfo::GetBeforeStageName() {
  // In the first stage there is none before it, so index 0 gives that stage itself; at 3 it gives
  // index 2.
  return StageNameAt(std::max(stageUnderWay - 1, 0));
}
int PlayerInfo::allStageCount() {
  return Instance ? static_cast<int>(Instance->playStageNameList.size()) : 0;
}

// Settings

float PlayerInfo::speedFactor() { return Instance ? Instance->_speedFactor : 1; }
// Factors fall back to 1, so that multiplying by them changes nothing.
float PlayerInfo::rotateFactor() { return Instance ? Instance->_rotateFactor : 1; }
float PlayerInfo::gyroSensitivity() { return Instance ? Instance->_gyroSensitivity : 0; }
int PlayerInfo::difficulty() { return Instance ? Instance->_difficulty : 0; }
int PlayerInfo::entrydifficulty() { return Instance ? Instance->_entrydifficulty : 0; }

// One null check for all the plain setters; a value that arrives without an Instance is dropped.
template <class T>
void PlayerInfo::Store(T PlayerInfo::*field, T value) {
  if (Instance) (*Instance).*field = value;
}

void PlayerInfo::speedFactor(float value) { Store(&PlayerInfo::_speedFactor, value); }
void PlayerInfo::rotateFactor(float value) { Store(&PlayerInfo::_rotateFactor, value); }
void PlayerInfo::gyroSensitivity(float value) { Store(&PlayerInfo::_gyroSensitivity, value); }
void PlayerInfo::difficulty(int value) { Store(&PlayerInfo::_difficulty, value); }
void PlayerInfo::entrydifficulty(int value) { Store(&PlayerInfo::_entrydifficulty, value); }
void PlayerInfo::credit(int value) { Store(&PlayerInfo::_credit, value); }
void PlayerInfo::inputType(InputType value) { Store(&PlayerInfo::_inputType, value); }

InputType PlayerInfo::inputType() {
  switch (SaveUser::OperationType()) {
    case 1: return InputType::TypeA;
    case 2: return InputType::TypeD;
    // Any saved value other than 1 and 2 ends up here.
    default: return InputType::TypeC;
  }
}

// Asks for both players' craft as they exist now, not for what was selected.
bool PlayerInfo::isMultiPlay() { return ObjectPlayer::Of(false) && ObjectPlayer::Of(true); }

// Either player

PlayerInfo::Player PlayerInfo::Of(bool isPlayer2) {
  // The members of Player refer to the fields of this object, so writing through a temporary or
  // const Player changes the real state. It must not outlive the instance.
  if (isPlayer2)
    return {_playChara_p2, _p2_bomb, _p2_score, _p2_stamina, _p2_stage_score, _p2_clear_stage_list};
  return {_playChara_p1, _p1_bomb, _p1_score, _p1_stamina, _p1_stage_score, _p1_clear_stage_list};
}

int PlayerInfo::bomb(bool isPlayer2) { return Instance ? Instance->Of(isPlayer2).bomb : 0; }
int PlayerInfo::stamina(bool isPlayer2) { return Instance ? Instance->Of(isPlayer2).stamina : 0; }
int PlayerInfo::score(bool isPlayer2) { return Instance ? Instance->Of(isPlayer2).score : 0; }

PlayerInfo::selectIDs PlayerInfo::playChara(bool isPlayer2) {
  return Instance ? Instance->Of(isPlayer2).playChara : selectIDs::NONE;
}

void PlayerInfo::playChara(bool isPlayer2, selectIDs value) {
  if (Instance) Instance->Of(isPlayer2).playChara = value;
}

void PlayerInfo::bomb(bool isPlayer2, int value) {
  if (Instance) Instance->Of(isPlayer2).bomb = value;
  // The display is updated even when there is no Instance to store the value.
  PlayerUI::Bomb(isPlayer2, value);
}

void PlayerInfo::stamina(bool isPlayer2, int value) {
  if (Instance) Instance->Of(isPlayer2).stamina = value;
  PlayerUI::Stamina(isPlayer2, value);
}

void PlayerInfo::SetScore(bool isPlayer2, std::int64_t value, bool isShotDown) {
  if (Instance) {
    const Player player = Instance->Of(isPlayer2);
    // Measured against the old total, so it has to come before the total is overwritten. Going
    // from 500 to 800 adds 300 to the stage score; a lower or equal value leaves the stage score
    // and its counter alone.
    if (const std::int64_t gain = value - player.score; gain > 0) {
      // The gain is 64 bits wide, so the sum is clamped rather than overflowing.
      player.stageScore.score = Saturated(player.stageScore.score + gain);
      if (isShotDown) ++player.stageScore.shotDown;
    }
    player.score = Saturated(value);
  }
  PlayerUI::Score(isPlayer2, Saturated(value));
}

void PlayerInfo::score(bool isPlayer2, int value) { SetScore(isPlayer2, value, true); }
void PlayerInfo::score_notShotdown(bool isPlayer2, int value) { SetScore(isPlayer2, value, false); }

void PlayerInfo::AddScore(bool isPlayer2, int amount) {
  // Widened before the addition: near the top of the int range the sum would overflow before
  // SetScore could clamp it.
  SetScore(isPlayer2, std::int64_t{score(isPlayer2)} + amount, true);
}

void PlayerInfo::AddScoreNotShotdown(bool isPlayer2, int amount) {
  SetScore(isPlayer2, std::int64_t{score(isPlayer2)} + amount, false);
}

shooting::SCORE PlayerInfo::stage_score(bool isPlayer2) {
  return Instance ? Instance->Of(isPlayer2).stageScore : shooting::SCORE::initialize();
}

void PlayerInfo::stage_score(bool isPlayer2, shooting::SCORE value) {
  if (Instance) Instance->Of(isPlayer2).stageScore = std::move(value);
}

void PlayerInfo::Count(bool isPlayer2, int shooting::SCORE::*counter) {
  // The member pointer picks which counter of the stage score goes up by one.
  if (Instance) ++(Instance->Of(isPlayer2).stageScore.*counter);
}

std::optional<PlayerInfo::Records> PlayerInfo::clear_stage_list(bool isPlayer2) {
  // This also covers a missing Instance, for which playChara gives NONE. An empty list, in
  // contrast, means a player with no stage recorded yet.
  if (playChara(isPlayer2) == selectIDs::NONE) return std::nullopt;
  return Instance->Of(isPlayer2).clearStageList;
}

void PlayerInfo::AddStageScore() {
  if (!Instance) return;
  // The list holds copies of Player, but their references still reach the real fields.
  for (const Player& player : {Instance->Of(false), Instance->Of(true)}) {
    // A slot without a craft gets no record. For the others the exchange files the score and
    // starts a fresh one in one step, so calling this twice would add a blank record.
    if (player.playChara != selectIDs::NONE)
      player.clearStageList.push_back(std::exchange(player.stageScore, shooting::SCORE::initialize()));
  }
}

// No craft costs 0, as the first entry of the table is 0.
int PlayerInfo::bomb_cost(bool isPlayer2) { return ForCraft(OPTION_COSTS, playChara(isPlayer2)); }
int PlayerInfo::bomb_max(bool isPlayer2) { return ForCraft(OPTION_CAPACITIES, playChara(isPlayer2)); }

int PlayerInfo::bomb_start(bool isPlayer2) {
  const std::int64_t attacks = Option(&OptionSetting::optionAttack, OptionSetting::DefaultOptionAttack);
  // Energy for the set number of attacks: a cost of 100 and a setting of 2 would give 200. The
  // product is formed in 64 bits and then clamped.
  return Saturated(bomb_cost(isPlayer2) * attacks);
}
