/*
 * Runs a game world frame by frame on the headless platform and folds what each frame shows into a
 * report. Step is the loop: agents send input, the world runs one frame, notes are taken, agents
 * look at the result, and a game that quit is launched again. The world can be thrown away and
 * rebuilt, while the platform, the report and the agents last as long as the driver.
 */
#include "playtest/Driver.h"

#include <chrono>
#include <filesystem>

#include "core/data/ScreenData.h"
#include "core/screens/ScreenManager.h"
#include "platform/posix/DiskStorage.h"
#include "playtest/Failure.h"
#include "playtest/Keys.h"
#include "playtest/Photographer.h"
#include "runtime/host/Device.h"
#include "runtime/input/Input.h"
#include "runtime/render/Picture.h"
#include "runtime/scene/Scenes.h"
#include "runtime/scene/UsedTypes.h"

namespace playtest {
namespace {

/// Visiting every object costs more than a frame does, so positions are hashed only this often.
constexpr int POSITION_HASH_INTERVAL = 60;
/// Slower frames are named in the log.
constexpr float SLOW_FRAME_MS = 4;
/// Above the fingers that scripts and agents hold down themselves.
constexpr int TAP_FINGER = rt::MOUSE_FINGER;

// An inactive object hides its whole subtree from the hash. The hash depends on order, so children
// are visited in the order the transform lists them.
void HashPositions(const rt::Transform& transform, Report& report) {
  if (!transform.object().active()) return;
  const rt::Vec3 position = transform.localPosition();
  for (const float coordinate : {position.x, position.y, position.z}) {
    if (!std::isfinite(coordinate)) throw Failure("{} is nowhere", transform.object().path());
    report.Hash(coordinate);
  }
  for (const rt::Transform& child : transform.children()) HashPositions(child, report);
}

}  // namespace

Driver::Driver(Options options, std::ostream& out)
    : options(std::move(options)), out(out), listener([this](rt::LogLevel level, std::string_view text) {
        // The listener is declared before the world, so it is destroyed after it and still hears
        // errors logged while the world ends.
        if (level == rt::LogLevel::Error && report.AddError(text)) {
          this->out << fmt::format("error in frame {}: {}", report.frames, text) << std::endl;
        }
      }) {
  // The constructor's parameter has been moved from by now, so the member is read. All of this
  // comes before CreateWorld, which builds on the platform's ports.
  platform.clock = platform::HeadlessClock(this->options.seed);
  platform.device.localeName = this->options.locale;
  platform.display.pixels = rt::Vec2(this->options.width, this->options.height);
  if (!this->options.dataFolder.empty()) {
    diskStorage = std::make_unique<platform::DiskStorage>(this->options.dataFolder);
  }
  CreateWorld();
}

// Defined here because the unique_ptr needs the complete Photographer, which the header only
// declares.
Driver::~Driver() = default;

void Driver::Launch() {
  // Keeps the first frame out of the timing; from then on TakeNotes sets the flag.
  isChangingScreen = true;
  if (!rt::Scenes::LoadNow(options.scene, rt::Scenes::Mode::Single)) {
    throw Failure("the scene {} does not open", options.scene);
  }
}

void Driver::Step(int frames) {
  // By index, since an agent may ask for another.
  for (int frame = 0; frame < frames; ++frame) {
    for (std::size_t i = 0; i < agents.size(); ++i) agents[i]->BeforeFrame(*this);
    RunFrame();
    TakeNotes();
    for (std::size_t i = 0; i < agents.size(); ++i) agents[i]->AfterFrame(*this);
    if (rt::Device::quitRequested()) Relaunch();
  }
}

// At 1280 by 720, (0.5, 0.25) becomes (640, 180).
rt::Vec2 Driver::ToPixels(rt::Vec2 fractions) const { return fractions * platform.display.pixels; }

void Driver::Tap(rt::Vec2 pixel) {
  platform.input.Tap(pixel, TAP_FINGER);
  Step(2);
}

void Driver::SavePicture(const std::string& file) {
  if (!photographer) photographer = std::make_unique<Photographer>(options.width, options.height);
  // An absolute file replaces the shots folder, and an empty folder leaves a relative file as it
  // is.
  photographer->Save(rt::Picture::list(), std::filesystem::path(options.shotsFolder) / file);
}

const Report& Driver::Finish() {
  // A second call finds no world and just returns the report.
  if (world) EndWorld();
  return report;
}

void Driver::CreateWorld() {
  rt::Ports ports = platform.ports();
  if (diskStorage) ports.storage = diskStorage.get();
  world.emplace(ports, options.contentFolders);
}

void Driver::EndWorld() {
  // A set, so the types of several worlds add up without repeats.
  for (const rt::TypeInfo* type : rt::UsedTypes()) report.typesUsed.emplace(type->name);
  world.reset();
}

void Driver::RenewWorld() {
  // The pads stay plugged in, and the wall clock goes on.
  for (int pad = 1; pad <= rt::MAX_PADS; ++pad) {
    if (rt::Input::IsPadConnected(pad)) platform.input.Connect(pad);
  }
  platform.clock.startSeconds = platform.clock.UnixSeconds();
  EndWorld();
  CreateWorld();
}

void Driver::Relaunch() {
  out << fmt::format("the game quit in frame {} and starts again\n", report.frames);
  RenewWorld();
  Launch();
}

void Driver::RunFrame() {
  // Counted first, so errors logged during the frame carry its number; the first is frame 1.
  ++report.frames;
  const auto start = std::chrono::steady_clock::now();
  world->Frame();
  const std::chrono::duration<float, std::milli> time = std::chrono::steady_clock::now() - start;
  if (time.count() > SLOW_FRAME_MS) {
    rt::LogInfo("frame {} took {:.1f} ms{}", report.frames, time.count(),
                isChangingScreen ? " in a screen change" : "");
  }
  // The flag still holds what was noted after the previous frame, so a frame is judged by the
  // state it began in.
  if (!isChangingScreen) report.frameMs.push_back(time.count());
}

void Driver::TakeNotes() {
  report.maxDrawCalls = std::max(report.maxDrawCalls, platform.display.counts.drawCalls);
  report.maxTriangles = std::max(report.maxTriangles, platform.display.counts.triangles);

  // Start-up is the change to the first screen.
  const bool isStartingUp = ScreenManager::Instance && !ScreenManager::Instance->isLoadingResource;
  isChangingScreen = isStartingUp || ReadKey("changing") != 0;
  if (const auto screen = static_cast<int>(ReadKey("screen")); screen != 0) report.screens.insert(screen);
  // The overlays that are shown lie on the back-key stack.
  if (const auto top = static_cast<int>(ReadKey("top")); top >= ScreenData::Screen::Ranking)
    report.screens.insert(top);

  // Reordering or adding keys changes the hash of an otherwise equal run.
  for (const Key& key : AllKeys()) report.Hash(key.read());
  if (report.frames % POSITION_HASH_INTERVAL == 0) {
    for (const rt::Ref<rt::Object> root : rt::Scenes::Roots()) HashPositions(root->transform(), report);
  }

  if (!options.shotsFolder.empty() && report.frames % options.shotInterval == 0) {
    // Frame 600 becomes 000600.png; the zeros keep the names in frame order.
    SavePicture(fmt::format("{:06}.png", report.frames));
  }
}

}  // namespace playtest
