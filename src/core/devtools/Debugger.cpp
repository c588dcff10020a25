/*
 * Collects log lines and performance figures and writes them to on-screen labels. Messages reach
 * HandleLog through the listener or a direct call and wait in logQueue, under logMutex, until
 * OnFrame copies the selected kind into the label. OnFrame also ticks the frame rate meter and has
 * MeasureMemory update the figures before ShowMemory prints them. The listener and the per-frame
 * work depend on isOK, which OnCreate sets for the accepted instance in development builds or when
 * isReleaseBuild is on.
 */
#include "core/devtools/Debugger.h"

#include "core/camera/CameraHelpers.h"
#include "core/framework/OwnInstance.h"
#include "runtime/host/BuildSettings.h"
#include "runtime/host/Device.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/Text.h"

namespace Orlenta {
namespace {

using Kind = Debugger::ViewLogType;

constexpr double RATE_INTERVAL = 0.3;

// Levels other than Info and Warning count as Error, so the listener never files Assert or
// Exception.
Kind SeverityOf(rt::LogLevel level) {
  if (level == rt::LogLevel::Info) return Kind::Log;
  return level == rt::LogLevel::Warning ? Kind::Warning : Kind::Error;
}

// Error, Assert and Exception all share RED.
Kind ColourOf(Kind severity) {
  if (severity == Kind::Log) return Kind::WHITE;
  return severity == Kind::Warning ? Kind::YELLOW : Kind::RED;
}

// A plain log drops its trace. For an Error whose trace has the lines Fire() and Update(), the cut
// leaves "on Update()"; a trace without a line break leaves nothing after "on".
std::string DisplayText(std::string_view message, std::string_view stackTrace, Kind severity) {
  if (severity == Kind::Log) return fmt::format("<color={0}>{1}</color>", "white", message);
  // Except after an exception, the first line is the logging call itself.
  if (severity != Kind::Exception) {
    const std::size_t firstLineEnd = stackTrace.find('\n');
    stackTrace =
        firstLineEnd == std::string_view::npos ? std::string_view() : stackTrace.substr(firstLineEnd + 1);
  }
  return fmt::format("<color={0}>{1}</color> <color=white>on {2}</color>",
                     severity == Kind::Warning ? "yellow" : "red", message, stackTrace);
}

template <class... Args>
void Show(rt::Ref<rt::Text> label, fmt::format_string<Args...> format, Args&&... args) {
  if (label) label->text = fmt::format(format, std::forward<Args>(args)...);
}

double Millions(std::size_t bytes) { return static_cast<double>(bytes) / 1e6; }

void Rotate(std::string_view message, rt::Orientation orientation) {
  rt::LogInfo("{}", message);
  rt::Device::orientation(orientation);
}

}  // namespace

void Debugger::Describe(rt::Type<Debugger>& type) {
  RT_FIELDS(type, isReleaseBuild, iNumLog, viewLogType, miniWindow, fullWindow, logLabel, logScroll, FPSLabel,
            MAXFPSLabel, currentAllocLabel, peakAllocLabel, peakLastAllocLabel, allocationRateLabel,
            collectionFreqLabel, lastCollectLabel, miniWindowLog, miniWindowFPS, miniWindowOther);
  RT_OPERATIONS(type, RotatePortrait, RotatePortraitUpsideDown, RotateLandscape, RotateLandscapeLeft,
                RotateLandscapeRight);
  // The cast picks the setter, since isView also names a getter.
  type.Operation("isView", static_cast<void (Debugger::*)(bool)>(&Debugger::isView));
}
RT_REGISTER(debugger);

void Debugger::OnCreate() {
  // A refused duplicate leaves here with isOK false and no listener, so its OnFrame does nothing.
  if (!AcceptFirstInstance(instance, *this)) return;
  isOK = rt::buildSettings().developmentBuild || isReleaseBuild;
  // Comes before the isOK test so that the windows are also hidden where the overlay is off.
  isView(false);
  if (!isOK) return;
  listener.emplace(
      [this](rt::LogLevel level, std::string_view text) { HandleLog(text, {}, SeverityOf(level)); });
  meter.Restart();
}

void Debugger::OnRemove() {
  // The callback holds a bare pointer to this object, so it must not outlive it.
  listener.reset();
  // A refused duplicate must not clear the reference to the accepted one.
  if (instance.get() == this) instance = nullptr;
}

void Debugger::isView(bool value) {
  _isView = value;
  for (const rt::Ref<rt::CanvasGroup> window : {miniWindow, fullWindow}) {
    if (!window) continue;
    window->object().active(value);
    window->alpha = window == miniWindow ? 1 : 0;
  }
}

void Debugger::HandleLog(std::string_view message, std::string_view stackTrace, ViewLogType severity) {
  const std::string text = DisplayText(message, stackTrace, severity);
  const std::scoped_lock lock(logMutex);
  // An Error goes into ALL, RED and Error. Each queue has its own limit, so a flood of plain logs
  // pushes errors out of ALL but not out of the other two.
  for (const Kind kind : {Kind::ALL, ColourOf(severity), severity}) {
    std::deque<std::string>& queue = logQueue[kind];
    queue.push_back(text);
    // With iNumLog at 20, the 21st line drops the oldest.
    if (std::ssize(queue) > iNumLog) queue.pop_front();
  }
  hasNewLines = true;
}

void Debugger::OnFrame() {
  if (!isOK) return;
  ShowLog();
  if (const std::optional<float> rate = meter.Tick()) Show(FPSLabel, "{:.1f}", *rate);
  Show(MAXFPSLabel, "{}", rt::Time::FRAMES_PER_SECOND);
  MeasureMemory();
  ShowMemory();
}

void Debugger::ShowLog() {
  const std::scoped_lock lock(logMutex);
  // The exchange stands first so that the flag is cleared even without a scroll view. The view is
  // moved only on frames that bring new lines, which leaves it alone in between.
  if (std::exchange(hasNewLines, false) && logScroll) logScroll->position(1);
  if (!logLabel) return;
  logLabel->text.clear();
  for (const std::string& line : logQueue[viewLogType]) logLabel->text.append(line).push_back('\n');
}

void Debugger::MeasureMemory() {
  const double now = rt::ports().clock->SteadySeconds();
  if (lastCollectNum != rt::Device::memoryCollections) {
    lastCollectNum = rt::Device::memoryCollections;
    delta = now - std::exchange(lastCollect, now);
    lastDeltaTime = rt::Time::delta();
    // allocMem still holds the previous frame's reading here. Refreshing it first would lose the
    // amount in use before the collection was noticed.
    collectAlloc = allocMem;
  }

  allocMem = rt::Device::memoryInUse();
  peakAlloc = std::max(peakAlloc, allocMem);
  if (now - lastAllocSet <= RATE_INTERVAL) return;
  // Growth in bytes between two samples more than 0.3 seconds apart. From 50 to 56 million it is 6
  // million; a drop to 40 million keeps that 6 and only moves the base.
  if (allocMem >= lastAllocMemory) allocRate = allocMem - lastAllocMemory;
  lastAllocMemory = allocMem;
  lastAllocSet = now;
}

void Debugger::ShowMemory() const {
  Show(currentAllocLabel, "{:.0f}", Millions(allocMem));
  Show(peakAllocLabel, "{:.0f}", Millions(peakAlloc));
  Show(peakLastAllocLabel, "{:.0f}", Millions(collectAlloc));
  Show(allocationRateLabel, "{:.1f}", Millions(allocRate));
  Show(collectionFreqLabel, "{:.2f}", delta);
  Show(lastCollectLabel, "{:.3f}", lastDeltaTime);
}

void Debugger::RotatePortrait() {
  Rotate("rotate : Portrait", rt::Orientation::Portrait);
  CameraPortrait::isUpsideDown = false;
}

void Debugger::RotatePortraitUpsideDown() {
  Rotate("rotate : PortraitUpsideDown", rt::Orientation::PortraitUpsideDown);
  CameraPortrait::isUpsideDown = true;
}

// The landscape turns leave CameraPortrait::isUpsideDown as the last portrait turn set it.
void Debugger::RotateLandscape() { Rotate("rotate : Landscape", rt::Orientation::LandscapeLeft); }
void Debugger::RotateLandscapeLeft() { Rotate("rotate : LandscapeLeft", rt::Orientation::LandscapeLeft); }
void Debugger::RotateLandscapeRight() { Rotate("rotate : LandscapeRight", rt::Orientation::LandscapeRight); }

}  // namespace Orlenta
