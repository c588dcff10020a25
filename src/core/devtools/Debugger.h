#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "core/devtools/FrameRateMeter.h"
#include "runtime/scene/Component.h"

namespace rt {
class CanvasGroup;
class ScrollView;
class Text;
}  // namespace rt

namespace Orlenta {

/// An overlay for developers: the latest log lines, the frame rate and memory figures. Any label may be left
/// out.
class Debugger : public rt::Component {
 public:
  enum class ViewLogType { ALL, WHITE, YELLOW, RED, Error, Assert, Warning, Log, Exception };
  enum class ViewSelectMini { All, Other_FPS, Other_LOG, FPS_LOG, Other, FPS, LOG, Nothing };

  static void Describe(rt::Type<Debugger>& type);

  static inline rt::Ref<Debugger> instance;

  bool isReleaseBuild = false;  ///< Turns the overlay on outside development builds.
  int iNumLog = 20;             ///< Lines kept of each kind.
  ViewLogType viewLogType = ViewLogType::Error;
  rt::Ref<rt::CanvasGroup> miniWindow, fullWindow;
  rt::Ref<rt::Text> logLabel;
  rt::Ref<rt::ScrollView> logScroll;
  rt::Ref<rt::Text> FPSLabel, MAXFPSLabel, currentAllocLabel, peakAllocLabel, peakLastAllocLabel;
  rt::Ref<rt::Text> allocationRateLabel, collectionFreqLabel, lastCollectLabel;
  rt::Ref<rt::Object> miniWindowLog, miniWindowFPS, miniWindowOther;
  ViewSelectMini selectMini = ViewSelectMini::Nothing;

  bool isView() const { return _isView; }
  /// Shows both windows, the small one opaque and the full one transparent; or hides both.
  void isView(bool value);
  bool isClick() const { return false; }

  /// Files a message, from any thread. `severity` is one of the last five kinds.
  void HandleLog(std::string_view message, std::string_view stackTrace, ViewLogType severity);

  static void RotatePortrait();
  static void RotatePortraitUpsideDown();
  static void RotateLandscape();
  static void RotateLandscapeLeft();
  static void RotateLandscapeRight();

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnRemove() override;

 private:
  void ShowLog();
  void MeasureMemory();
  void ShowMemory() const;

  bool isOK = false;
  bool _isView = false;
  FrameRateMeter meter;

  // Times are real seconds, and amounts bytes.
  double lastCollect = 0;
  int lastCollectNum = 0;
  double delta = 0;         ///< Between the last two collections.
  float lastDeltaTime = 0;  ///< The length of the frame of the last one.
  double lastAllocSet = -9999;
  std::size_t allocRate = 0, lastAllocMemory = 0, allocMem = 0, collectAlloc = 0, peakAlloc = 0;

  std::mutex logMutex;  ///< Guards the two below.
  std::map<ViewLogType, std::deque<std::string>> logQueue;
  bool hasNewLines = false;
  std::optional<rt::LogListener> listener;
};

}  // namespace Orlenta

/// The overlay as scenes carry it.
class debugger : public Orlenta::Debugger {};
