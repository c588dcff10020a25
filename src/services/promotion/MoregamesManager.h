#pragma once

#include <string>
#include <vector>

#include "frontend/dialogs/PopupScreen.h"
#include "services/promotion/JsonClass.h"

namespace rt {
class Image;
}

/// The screen that shows the maker's other games, as the content server lists and pictures them.
///
/// Its scene leaves the component disabled, so that nothing is fetched until the screen is first shown.
class MoregamesManager : public PopupScreen {
 public:
  using Images = std::vector<rt::Ref<rt::Image>>;

  /// The largest served picture in pixels either way, for the icons, their frames and the marks. They are
  /// drawn at most 132 of the canvas's 1280 units wide, which is 264 pixels on a screen 2560 wide.
  static constexpr int MAX_ICON_SIDE = 512;
  /// The same for the background and the buttons: the background is drawn 1020 units wide, which is 2040
  /// pixels on a screen 2560 wide. A picture larger still would only cost memory.
  static constexpr int MAX_BANNER_SIDE = 2048;

  static void Describe(rt::Type<MoregamesManager>& type);

  std::string url;  ///< Of the list; left empty, the content server's.
  float fadeSpeed = 1;
  rt::Ref<rt::Image> mBackGround;
  rt::Ref<rt::Image> mClose;
  rt::Ref<rt::Image> mMore;
  rt::Ref<rt::Image> mStart;
  Images mPackageWrappers;  ///< The icons' frames.
  Images mPackages;         ///< The icons, each on or below its slot's button.
  Images mGotit;            ///< The marks of installed games.
  rt::Ref<rt::Object> mLoadingPanel;
  rt::Ref<rt::Object> mLoadingIndicator;
  rt::Ref<rt::Object> emptyNote;  ///< Hidden once there are games to show; optional.

  void SetActive(bool isHide) override;

  /// Opens the store page of the game in that slot.
  void ClickInstall(int order);
  void ClickMoregames();

  /// The order depends only on the millisecond of the wall clock.
  static std::vector<Package> ShuffleArray(std::vector<Package> array);

 protected:
  void OnFirstFrame() override;
  void OnClosed() override;

 private:
  rt::Routine GetDatas();
  void SetData();
  void FillSlot(size_t slot);
  rt::Routine Download(std::string address, Images targets, int maxSide);
  rt::Routine ShowIndicator();
  bool isDownloading() const { return mCoroutineCount < mStartedCoroutine; }

  JsonClass mJsonData;
  std::vector<Package> mPackageDatas;  ///< Shuffled.
  std::vector<std::string> mInstalledApps;
  int mStartedCoroutine = 0;  ///< Downloads that have begun.
  int mCoroutineCount = 0;    ///< Downloads that have ended well.
};
