/*
 * Keeps the ports that ports() hands out and drives the whole runtime with them. The constructor
 * stores the ports before it calls anything else, Frame steps the subsystems in one fixed order,
 * and the destructor removes the objects, saves and then resets. Within a frame, input and replies
 * come first, then physics, logic and animation, then drawing, so that each stage works on what
 * the earlier ones left.
 */
#include "runtime/host/World.h"

#include "runtime/animation/AnimationDriver.h"
#include "runtime/animation/Tweens.h"
#include "runtime/assets/Content.h"
#include "runtime/assets/Loading.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/host/ClockPort.h"
#include "runtime/host/Preferences.h"
#include "runtime/host/Time.h"
#include "runtime/host/WebRequest.h"
#include "runtime/input/Input.h"
#include "runtime/math/Random.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/physics/Physics.h"
#include "runtime/render/Picture.h"
#include "runtime/routines/Scheduler.h"
#include "runtime/scene/HookLists.h"
#include "runtime/scene/ObjectStore.h"
#include "runtime/scene/Scenes.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Gui.h"

namespace rt {
namespace {

/// Not a Static, since those may still use the ports while they are reset.
Ports currentPorts;

}  // namespace

const Ports& ports() { return currentPorts; }

World::World(const Ports& ports, const std::vector<std::string>& contentFolders) {
  currentPorts = ports;
  for (const std::string& folder : contentFolders) Content::Mount(folder);
  Random::Seed(ports.clock->NextSeed());
  Preferences::Load();
}

World::~World() {
  // The kept managers go last, since everything else leans on them.
  std::vector<Ref<Object>> roots = Scenes::Roots();
  std::ranges::reverse(roots);
  // Reversed, the first roots are removed at the end; RemoveAll then takes whatever is still
  // there.
  ObjectStore::RemoveNow(roots);
  ObjectStore::RemoveAll();
  // After the removals, so that a preference set during them is written too, and before the
  // statics are reset.
  Preferences::Save();
  ResetStatics();
}

void World::Frame() {
  Time::BeginFrame();

  // What has come from outside
  Input::BeginFrame();
  Loading::RunQueued();
  WebRequest::DeliverReplies();

  // Physics
  while (Time::BeginPhysicsStep()) {
    HookLists::Run(Hook::PhysicsStep);
    Physics::ReportContacts();
    Scheduler::ResumeAfterPhysicsStep();
  }

  // Logic
  EventSystem::Process();
  HookLists::Run(Hook::EarlyFrame);
  HookLists::Run(Hook::Frame);
  Scheduler::ResumeAfterFrameHooks();

  // Animation
  AnimationDriver::AdvanceAll();
  Tweens::Advance();
  ParticleSystem::AdvanceAll();

  // These hooks run between animation and drawing, so a change they make still shows in this
  // frame's picture.
  HookLists::Run(Hook::AfterFrame);

  // The picture
  Picture::DrawCameras();
  Canvas::DrawAll();
  HookLists::Run(Hook::DrawGui);
  Gui::Finish();
  Picture::Show();

  // Tidying up
  Scheduler::ResumeAtEndOfFrame();
  // Follows the frame's last resume, so that objects destroyed there go in the same frame.
  ObjectStore::RemoveDestroyed();
  AudioSource::AdvanceAll();
  Preferences::SaveIfDue();
}

void World::Pause(bool isPaused) {
  HookLists::RunAppPause(isPaused);
  Preferences::Save();
}

}  // namespace rt
