/*
 * Fetches a list of games from the content server, shuffles it and fills the screen's slots with
 * pictures, while a turning indicator covers the wait. The first frame starts two routines side by
 * side: GetDatas loads the list and hands it to SetData, which starts the picture downloads, and
 * ShowIndicator watches over them. The two share only a pair of counters, one raised when a
 * request begins and one when it succeeds; the indicator stops once they are equal.
 */
#include "services/promotion/MoregamesManager.h"

#include <algorithm>

#include "core/screens/ScreenManager.h"
#include "frontend/menus/LinkButton.h"
#include "runtime/host/BuildSettings.h"
#include "runtime/host/ClockPort.h"
#include "runtime/host/Device.h"
#include "runtime/host/Ports.h"
#include "runtime/host/WebRequest.h"
#include "runtime/math/Generator.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "services/support/SupportTools.h"

namespace {

constexpr const char* LIST_PATH = "/new_morelist/arcade/morelist.json";
constexpr float INDICATOR_DEGREES_PER_SECOND = -180;
constexpr double GIVE_UP_SECONDS = 3;
constexpr double PANEL_LINGER_SECONDS = 0.4;
constexpr double LIST_SETTLE_SECONDS = 2;

/// A warning only: being offline is no fault of the game's.
void LogFailure(std::string_view address, std::string_view error) {
  rt::LogWarning("{}: {}", address, error);
}

}  // namespace

void MoregamesManager::Describe(rt::Type<MoregamesManager>& type) {
  type.Extends<PopupScreen>();
  RT_FIELDS(type, url, fadeSpeed, mBackGround, mClose, mMore, mStart, mPackageWrappers, mPackages, mGotit);
  RT_FIELDS(type, mLoadingPanel, mLoadingIndicator, emptyNote);
  RT_OPERATIONS(type, Close, ClickInstall, ClickMoregames);
}
RT_REGISTER(MoregamesManager);

// The flag reads backwards: false shows the screen. Showing also enables the component, which lets
// OnFirstFrame run.
void MoregamesManager::SetActive(bool isHide) {
  PopupScreen::SetActive(isHide);
  if (!isHide) enabled(true);
}

void MoregamesManager::OnClosed() {
  if (ScreenManager::Instance) ScreenManager::Instance->FinishMoregames();
}

// `order` indexes the shuffled list, as the slots do in FillSlot. The check covers a click before
// the list has come and a slot beyond its end: with 5 games, 5 and up do nothing.
void MoregamesManager::ClickInstall(int order) {
  if (order < 0 || order >= std::ssize(mPackageDatas)) return;
  rt::Device::OpenLink(QX::SupportTools::StorePageOf(mPackageDatas[order].AOS_PACKAGE));
}

void MoregamesManager::ClickMoregames() { LinkButton::OpenDeveloperPage(); }

// Swaps a random entry to the end of a shrinking range. A clock at 12.5 seconds gives the seed
// 12500 % 1000 = 500. `Int` has to leave out its upper bound, since index n is past the end on the
// first pass.
std::vector<Package> MoregamesManager::ShuffleArray(std::vector<Package> array) {
  rt::Generator random(static_cast<std::int64_t>(rt::ports().clock->UnixSeconds() * 1000) % 1000);
  for (int n = static_cast<int>(array.size()); n > 1; --n) std::swap(array[random.Int(0, n)], array[n - 1]);
  return array;
}

void MoregamesManager::OnFirstFrame() {
  // ShowIndicator uses both without a check of its own, so nothing starts unless they are set.
  if (!Require(bool(mLoadingPanel), "mLoadingPanel") ||
      !Require(bool(mLoadingIndicator), "mLoadingIndicator"))
    return;
  if (url.empty()) url = rt::buildSettings().contentServer + LIST_PATH;
  Start(GetDatas());
  mLoadingPanel->active(true);
  Start(ShowIndicator());
}

rt::Routine MoregamesManager::GetDatas() {
  const rt::WebFields headers{{"Content-Type", "application/json"}, {"Accepted", "application/json"}};
  const auto request = rt::WebRequest::Get(url, headers);
  ++mStartedCoroutine;
  while (!request->done()) co_await rt::NextFrame();

  if (request->failed()) {
    LogFailure(url, request->error());
  } else if (std::optional<JsonClass> list = JsonClass::Parse(request->body())) {
    mJsonData = std::move(*list);
    mPackageDatas = ShuffleArray(mJsonData.PACKAGE);
    SetData();
    ++mCoroutineCount;
  } else {
    LogFailure(url, "json parse failed");
  }

  co_await rt::Seconds(LIST_SETTLE_SECONDS);
  while (isDownloading()) co_await rt::NextFrame();
}

void MoregamesManager::SetData() {
  Start(Download(mJsonData.BG_IMG_URL_ROW, {mBackGround}, MAX_BANNER_SIDE));
  Start(Download(mJsonData.X_IMG_URL, {mClose}, MAX_BANNER_SIDE));
  Start(Download(mJsonData.MORE_IMG_URL, {mMore}, MAX_BANNER_SIDE));
  Start(Download(mJsonData.START_IMG_URL, {mStart}, MAX_BANNER_SIDE));
  Start(Download(mJsonData.ICONBACK_IMG_URL, mPackageWrappers, MAX_ICON_SIDE));
  Start(Download(mJsonData.GOTIT_IMG_URL, mGotit, MAX_ICON_SIDE));

  mInstalledApps = rt::Device::installedPackages();
  // Stops at the shorter of the two: 8 slots and 5 games fill slots 0 to 4 and leave the others as
  // they were. The installed packages must be read first, since FillSlot looks them up.
  for (size_t slot = 0; slot < std::min(mPackages.size(), mPackageDatas.size()); ++slot) FillSlot(slot);
  if (emptyNote) emptyNote->active(mPackageDatas.empty());
}

void MoregamesManager::FillSlot(size_t slot) {
  if (!Require(bool(mPackages[slot]), "mPackages")) return;
  const Package& game = mPackageDatas[slot];
  Start(Download(game.IMG_URL, {mPackages[slot]}, MAX_ICON_SIDE));
  if (const auto button = mPackages[slot]->object().GetInParents<rt::Button>()) button->usable = true;
  if (slot < mGotit.size() && mGotit[slot]) {
    mGotit[slot]->object().active(std::ranges::count(mInstalledApps, game.AOS_PACKAGE) > 0);
  }
}

// Takes its arguments by value, because the routine outlives the call in SetData that made them.
// An early exit leaves mCoroutineCount short, so isDownloading stays true and ShowIndicator closes
// the screen when its time is up.
rt::Routine MoregamesManager::Download(std::string address, Images targets, int maxSide) {
  address += ".png";
  const auto request = rt::WebRequest::GetPicture(address, maxSide);
  ++mStartedCoroutine;
  while (!request->done()) co_await rt::NextFrame();

  if (request->tooLarge()) {
    rt::LogError("{}: {}", address, request->error());
    co_return;
  }
  const auto picture = request->failed() ? nullptr : rt::Sprite::From(request->picture());
  if (!picture) {
    LogFailure(address, request->failed() ? request->error() : "not a picture");
    co_return;
  }
  for (const rt::Ref<rt::Image> image : targets) {
    if (!image) continue;
    image->sprite = picture;
    image->color = rt::WHITE;  // Until now it was clear, or a tinted stand-in.
  }
  ++mCoroutineCount;
}

rt::Routine MoregamesManager::ShowIndicator() {
  const double startTime = rt::Time::now();
  // The body comes first so that a frame passes before the counters are compared: while both are
  // still 0 they would read as finished. At 60 frames a second each turn is -180 / 60 = -3
  // degrees.
  do {
    mLoadingIndicator->transform().Turn({0, 0, INDICATOR_DEGREES_PER_SECOND * rt::Time::delta()});
    if (rt::Time::now() - startTime > GIVE_UP_SECONDS) {
      Close();
      break;
    }
    co_await rt::NextFrame();
  } while (isDownloading());

  co_await rt::Seconds(PANEL_LINGER_SECONDS);
  mLoadingPanel->active(false);
}
