/*
 * Holds one ranking table per difficulty, exchanges them with the user save as text, and shows
 * them as a screen after a game or as a view opened from the title. The static functions reach the
 * tables through the single instance, and the tables exist from the first frame on. A new score
 * goes into its table, is saved at once, and is remembered per player until Close, so that the
 * opening routine can find and mark its row. The title's view shares the page index viewRanking
 * with the screen but has its own canvas and rows.
 */
#include "frontend/results/RankingManager.h"

#include <algorithm>

#include "core/data/Scriptableobject_Difficulty.h"
#include "core/framework/OwnInstance.h"
#include "core/input/InputApp.h"
#include "core/input/InputUpdater.h"
#include "core/save/OptionSetting.h"
#include "core/save/SaveUser.h"
#include "core/screens/AndroidBackManager.h"
#include "core/screens/Overlays.h"
#include "core/screens/ScreenManager.h"
#include "core/sound/SoundManager.h"
#include "frontend/hud/PlayerUI.h"
#include "frontend/menus/Confine.h"
#include "frontend/menus/ImageFade.h"
#include "frontend/results/NameInput.h"
#include "frontend/results/RankingAnim.h"
#include "frontend/results/RankingSheet.h"
#include "frontend/results/Scriptableobject_NameSheet.h"
#include "runtime/animation/Animator.h"
#include "runtime/host/Strings.h"
#include "runtime/math/Random.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

namespace {

// Both routines are started under these names because StopRoutine finds them by name again in
// Close and CallEnd.
constexpr std::string_view OPENING_ROUTINE = "IEAlideInAnim";
constexpr std::string_view BACKGROUND_ROUTINE = "IECallEnd";
constexpr std::string_view ROW_OPEN_STATE = "rankingSheet@open";

constexpr double MARKER_SECONDS = 0.5;  ///< Before and after a marker appears.
constexpr double STAY_SECONDS = 5;
constexpr float FADE_SECONDS = 1;  ///< Each way of a change of background.
constexpr rt::Vec3 OFF_SCREEN{0, 1000, 0};

// Guards the indexing in TableOf: 0 to 6 are accepted, -1 and 7 are not.
bool IsDifficulty(int value) { return value >= 0 && value < RankingManager::MAXDIFF; }

// Takes one second in all, and the caller waits for it, so the row that the marker announces opens
// only afterwards.
rt::Routine RevealMarker(rt::Ref<rt::CanvasGroup> marker) {
  co_await rt::Seconds(MARKER_SECONDS);
  marker->alpha = 1;
  co_await rt::Seconds(MARKER_SECONDS);
}

rt::Routine OpenRow(rt::Ref<RankingSheet> row) {
  const rt::Ref<rt::Animator> animator = row->object().Get<rt::Animator>();
  // Without the state the wait below would have nothing to follow. Returning skips the animation
  // of this row alone, and the caller goes on with the next one.
  if (!row->Require(animator && animator->HasState(ROW_OPEN_STATE), "the opening state", "missing"))
    co_return;
  animator->Play(ROW_OPEN_STATE);
  // Together with the first pass of the loop this lets two frames go by before the state is read,
  // so that the time tested belongs to the state just played and not to one that ran before.
  co_await rt::NextFrame();
  do {
    co_await rt::NextFrame();
  } while (animator->currentState().normalizedTime < 1);
}

}  // namespace

void RankingManager::Describe(rt::Type<RankingManager>& type) {
  type.Extends<ScreenBase>();
  RT_FIELDS(type, sheetList, p1Selecter, p2Selecter, canvas, inColor, outColor, image, sceneObject, StartID,
            nameSheet, multRankingCanvas, multRankingSheet, difficultyData, difficultyLabel);
  RT_OPERATIONS(type, OnClickDifficulty, TurnPage, AndroidBack);
}
RT_REGISTER(RankingManager);

void RankingManager::OnCreate() {
  // An instance that is not accepted leaves before the base class is set up and before it hooks
  // into any background.
  if (!Orlenta::AcceptFirstInstance(_instance, *this)) return;
  ScreenBase::OnCreate();
  // The inner minimum comes first so that an empty list is handled: its limit of -1 is raised to
  // 0, and ShowBackground then ignores that index. With four backgrounds, a StartID of 9 becomes
  // 3.
  callID = StartID = std::max(0, std::min(StartID, static_cast<int>(sceneObject.size()) - 1));
  for (const rt::Ref<rt::Object> background : sceneObject) {
    // The end of one background's animation starts the change to the next, which is what keeps the
    // backgrounds rotating.
    if (const rt::Ref<RankingAnim> anim = background->Get<RankingAnim>())
      anim->EndAction = [this] { CallEnd(); };
    background->active(false);
  }
}

// The default tables must come first, since SetRanking only fills as many tables as already exist
// and leaves them alone when the stored text is empty.
void RankingManager::OnFirstFrame() {
  MakeDefaultTables();
  SaveUser::loadLocalUserSaveData();
  SetRanking(SaveUser::RankingData());
}

// The tables

void RankingManager::MakeDefaultTables() { ranking.assign(MAXDIFF, {}); }

// Joins the tables in order of difficulty with '~' between them. If it is called before the first
// frame, it creates the default tables as a side effect.
std::string RankingManager::GetRanking() {
  if (!_instance) return {};
  if (_instance->ranking.empty()) _instance->MakeDefaultTables();
  std::string text;
  for (const Ranking& table : _instance->ranking) text += table.ToText() + '~';
  // Drops the separator after the last table. The text cannot be empty here, because there are
  // MAXDIFF tables.
  text.pop_back();
  return text;
}

void RankingManager::SetRanking(std::string_view text) {
  if (!_instance || text.empty()) return;
  // The position of a piece is its difficulty. Tables without a piece fall back to the defaults,
  // and surplus pieces are ignored, so text with five pieces fills difficulties 0 to 4 and resets
  // 5 and 6.
  const std::vector<std::string_view> pieces = rt::Split(text, '~');
  for (size_t i = 0; i < _instance->ranking.size(); ++i)
    _instance->ranking[i] = i < pieces.size() ? Ranking::Parse(pieces[i]) : Ranking();
}

void RankingManager::ResetRanking() {
  if (!_instance) return;
  _instance->MakeDefaultTables();
  Save();
}

// The record has to receive the current text before it is written out, or the previous rankings
// would be stored again.
void RankingManager::Save() {
  SaveUser::RankingData(GetRanking());
  SaveUser::saveLocalUserSaveData();
}

RankingManager::Ranking* RankingManager::TableOf(int difficulty) {
  if (!_instance || _instance->ranking.empty() || !IsDifficulty(difficulty)) return nullptr;
  return &_instance->ranking[difficulty];
}

// Only asks and changes nothing. A score equal to the last one in a full table earns no place,
// since a place needs a strictly lower score to push down.
bool RankingManager::CheckRankingInsert(int score, int difficulty) {
  const Ranking* table = TableOf(difficulty);
  return table && table->PlaceFor(score) != Ranking::NO_PLACE;
}

void RankingManager::Enter(bool isPlayer2, int difficulty, int score, Craft jiki, int stage,
                           std::span<const int> ids) {
  Ranking* table = TableOf(difficulty);
  if (!table) return;
  // The members are references, so the assignments below write into the player's own fields
  // although the entry is const.
  const NewEntry entry = _instance->latest(isPlayer2);
  // The rank becomes NO_PLACE when the score is too low. Score and name are remembered even then,
  // and the unchanged tables are saved again.
  entry.rank = table->UpdateRanking(score, static_cast<int>(jiki), PlayerInfo::stageAround, stage, ids);
  entry.score = score;
  entry.name = Ranking::NameOf(ids);
  Save();
}

void RankingManager::UpdateRankingDataP1(int difficulty, int score, Craft jiki, int stage,
                                         std::span<const int> ids) {
  Enter(false, difficulty, score, jiki, stage, ids);
}

void RankingManager::UpdateRankingDataP2(int difficulty, int score, Craft jiki, int stage,
                                         std::span<const int> ids) {
  Enter(true, difficulty, score, jiki, stage, ids);
}

void RankingManager::UpdateRankingDataP1(int difficulty, int score, Craft jiki, int stage,
                                         std::string_view name) {
  if (_instance && _instance->Require(_instance->nameSheet != nullptr, "nameSheet"))
    UpdateRankingDataP1(difficulty, score, jiki, stage, _instance->IdsOf(name));
}

// Turns a name into exactly three ids, going from letter to reel id to name id. Short names are
// filled up with the blank, so the letters "AB" give the ids of A, B and SPACE. The caller must
// have checked nameSheet.
RankingManager::Ranking::Name RankingManager::IdsOf(std::string_view name) const {
  const std::string letters = NameInput::LettersOf(name);
  Ranking::Name ids{};
  for (size_t i = 0; i < ids.size(); ++i) {
    const bool isBlank = i >= letters.size() || letters[i] == ' ';
    const std::string_view find =
        isBlank ? Scriptableobject_NameSheet::SPACE : std::string_view(&letters[i], 1);
    ids[i] = nameSheet->GetNameID(nameSheet->GetReelID(find));
  }
  return ids;
}

bool RankingManager::EnterUnderStoredName(bool isPlayer2) {
  const int score = PlayerInfo::score(isPlayer2);
  // Leaving here keeps a score without a place from touching the tables, the save or the
  // remembered entry.
  if (!CheckRankingInsert(score, PlayerInfo::difficulty())) return false;
  const rt::Ref<OptionSetting> options = OptionSetting::Instance();
  UpdateRankingDataP1(PlayerInfo::difficulty(), score, PlayerInfo::playChara(isPlayer2),
                      PlayerUI::stageReached(),
                      options ? options->PlayerName : OptionSetting::DefaultPlayerName);
  return true;
}

bool RankingManager::isRanking() {
  // NO_PLACE is 11 and real places run from 0 to 9, so the smaller rank passes the limit of 10 as
  // soon as one player has a place: 11 and 3 give true, 11 and 11 give false.
  return _instance && std::min(_instance->p1_rank, _instance->p2_rank) <= maxRank;
}

// Needs viewRanking to be set beforehand. Rows beyond the tenth, or all rows when there is no
// table, keep what they showed. The rows get the table's own entries, so a name id that Set wraps
// is changed in the table as well.
void RankingManager::Fill(const std::vector<rt::Ref<RankingSheet>>& rows) const {
  Ranking* table = TableOf(viewRanking);
  for (size_t i = 0; table && i < std::min<size_t>(rows.size(), maxRank); ++i)
    rows[i]->Set(table->rankingData[i]);
}

// The ranking screen

void RankingManager::Init() {
  SoundManager::StopBossSE(SoundManager::ALL_BOSS_SOUNDS);
  SoundManager::CallBGM("Ranking");
  // Also undoes a fade that Close cut short during an earlier visit.
  image->color = outColor;
  ShowBackground(callID, true);
  // Must precede Fill and the opening routine, which both pick their table by it.
  viewRanking = PlayerInfo::difficulty();
  Fill(sheetList);
  canvas->active(true);
  Start(OPENING_ROUTINE, IEAlideInAnim());
}

void RankingManager::Close() {
  CloseTitleView();
  StartID = 0;
  for (const rt::Ref<rt::Object> background : sceneObject) background->active(false);
  canvas->active(false);
  // Forgetting the entries makes isRanking answer false until another score earns a place.
  p1_rank = p2_rank = Ranking::NO_PLACE;
  p1_score = p2_score = 0;
  p1_name = p2_name = std::nullopt;
  // A routine left running would go on after the screen is gone; the opening one would still
  // change to the main screen once its stay is over.
  StopRoutine(BACKGROUND_ROUTINE);
  StopRoutine(OPENING_ROUTINE);
}

void RankingManager::AndroidBack() {
  // The title's view is tested first, so the back key closes it before it can leave the ranking
  // screen.
  if (isCallTitle) {
    CloseTitleView();
  } else if (isActive) {
    ScreenManager::ChangeScreen(ScreenData::Screen::Main);
  }
}

void RankingManager::PlaceMarker(rt::CanvasGroup& marker, int place) const {
  // The marker stays invisible until RevealMarker raises its alpha, even though it is already in
  // position.
  marker.alpha = 0;
  rt::Transform& placed = marker.transform();
  if (place < std::ssize(sheetList)) {
    placed.position(sheetList[place]->transform().position());
    // The row's position is taken over first and then lowered by one unit in the marker's own
    // local space.
    placed.localPosition(placed.localPosition() - rt::UP);
  } else {
    placed.position(OFF_SCREEN);
  }
}

rt::Routine RankingManager::IEAlideInAnim() {
  const Ranking* table = TableOf(viewRanking);
  // The rank is looked up anew because a later entry may have pushed an earlier one down: if
  // player 1 took place 3 and player 2 then took place 1, player 1's row is now 4. A player
  // without an entry has no name, which matches no row.
  for (const NewEntry& entry : {latest(false), latest(true)})
    entry.rank = table ? table->CheckRankingData(entry.score, entry.name) : Ranking::NO_PLACE;
  PlaceMarker(*p1Selecter, p1_rank);
  PlaceMarker(*p2Selecter, p2_rank);

  // Opens the rows from the lowest place up to the best, and reveals a player's marker just before
  // the row it belongs to.
  for (int place = static_cast<int>(sheetList.size()) - 1; place >= 0; --place) {
    if (place == p1_rank) co_await RevealMarker(p1Selecter);
    if (place == p2_rank) co_await RevealMarker(p2Selecter);
    co_await OpenRow(sheetList[place]);
  }

  const double leaveTime = rt::Time::now() + STAY_SECONDS;
  // The stay ends early on a confirming press, but only while this screen has the pad, so a press
  // meant for an overlay does not count.
  while (!rt::Time::HasReached(leaveTime) && !(Overlays::HasPad(object()) && InputApp::isOKWithAll()))
    co_await rt::NextFrame();
  ScreenManager::ChangeScreen(ScreenData::Screen::Main);
}

// The backgrounds

void RankingManager::ShowBackground(int index, bool isShown) const {
  if (index < std::ssize(sceneObject)) sceneObject[index]->active(isShown);
}

void RankingManager::CallEnd() {
  // Stopping a change that is still under way keeps two routines from fading the same image. The
  // new one continues from the colour reached so far.
  StopRoutine(BACKGROUND_ROUTINE);
  Start(BACKGROUND_ROUTINE, IECallEnd());
}

rt::Routine RankingManager::IECallEnd() {
  co_await FadeTo(inColor);
  // The swap happens while the image has inColor. With fewer than two backgrounds the fade still
  // runs but nothing is exchanged.
  if (const int count = static_cast<int>(sceneObject.size()); count > 1) {
    ShowBackground(callID, false);
    // An offset from 1 to count - 1 cannot land on the present background. With four of them,
    // callID 2 and offset 3 give 5 % 4 = 1.
    callID = (callID + rt::Random::Int(1, count)) % count;
    ShowBackground(callID, true);
  }
  co_await FadeTo(outColor);
}

rt::Routine RankingManager::FadeTo(rt::Color target) {
  co_await ImageFade(image, image->color, target, FADE_SECONDS);
}

// The title's view

bool RankingManager::T_CallInit(std::function<void()> backAct) {
  if (!_instance) return false;
  RankingManager& manager = *_instance;
  SetRanking(SaveUser::RankingData());
  manager.T_UpdateDifficulty();
  manager.canvas->active(false);
  manager.multRankingCanvas->active(true);
  // When the view is already open, the call has only refreshed it. The backAct given at the
  // opening stays in force and the new one is dropped.
  if (manager.isCallTitle) return true;

  manager.isCallTitle = true;
  manager.backAct = std::move(backAct);
  AndroidBackManager::AddView(manager.screenID);
  Overlays::Open(*manager.multRankingCanvas, Overlays::Layer::Page, [] { _instance->CloseTitleView(); });
  return true;
}

void RankingManager::CloseTitleView() {
  // Clearing the flag first makes a second call return at once, including one that comes from the
  // overlay's callback or from the action below.
  if (!std::exchange(isCallTitle, false)) return;
  // By its id, since some other overlay may have been shown after it.
  if (AndroidBackManager::Instance) std::erase(AndroidBackManager::Instance->mDisplayViews, screenID);
  Overlays::Close(*multRankingCanvas);
  // The action is taken out of the member before it runs, so it is called once per opening.
  if (const auto action = std::exchange(backAct, {})) action();
  multRankingCanvas->active(false);
}

void RankingManager::OnClickDifficulty() {
  // This may leave 7, which T_UpdateDifficulty brings back into range before a table is looked up.
  ++viewRanking;
  T_CallInit();
}

void RankingManager::T_UpdateDifficulty() {
  viewRanking = Confine(viewRanking, 0, MAXDIFF - 1, true);
  Fill(multRankingSheet);
  // Without a name for this difficulty the label keeps its former text.
  if (difficultyData && viewRanking < std::ssize(difficultyData->setData))
    difficultyLabel->text = difficultyData->setData[viewRanking].name;
}

void RankingManager::OnFrame() {
  if (!isCallTitle || !Overlays::HasPad(*multRankingCanvas)) return;
  // One action is taken per frame, and cancelling wins over turning the page.
  if (InputApp::isCancel(1) || InputApp::isCancel(2)) {
    CloseTitleView();
  } else if (InputUpdater::GetDownAxis(InputUpdater::AxisButton::Left, rt::ANY_PAD)) {
    TurnPage(-1);
  } else if (InputUpdater::GetDownAxis(InputUpdater::AxisButton::Right, rt::ANY_PAD)) {
    TurnPage(1);
  }
}

void RankingManager::TurnPage(int step) {
  // Only the sign of the step matters: -3 goes back one page, while 0 goes forward one.
  viewRanking += step < 0 ? -1 : 1;
  T_UpdateDifficulty();
  SoundManager::CallSE("CURSOR");
}
