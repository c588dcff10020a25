/*
 * Moves a component through its life and calls into it. Create, Reconcile and Finish set the new
 * state before they run the hook for it, so that a hook which switches the component again finds
 * its flags up to date. Hooks and named operations run inside Guard, while routines and delayed
 * calls are handed to Scheduler.
 */
#include "runtime/scene/Component.h"

#include "runtime/routines/Scheduler.h"
#include "runtime/scene/HookLists.h"
#include "runtime/scene/Object.h"
#include "runtime/scene/ObjectStore.h"
#include "runtime/scene/UsedTypes.h"

namespace rt {
namespace {

const OperationInfo* FindOperationOrReport(const Component& component, std::string_view name) {
  const OperationInfo* operation = component.typeInfo().FindOperation(name);
  if (!operation) component.ReportError(fmt::format("there is no operation {}", name));
  return operation;
}

Routine DelayedCall(Component* target, const OperationInfo* operation, double seconds) {
  co_await Wait(Wait::Kind::DelayedCall, seconds);
  // A fault here is kept by the promise and logged when Scheduler::Resume finds the routine done.
  operation->call(*target, Argument());
}

}  // namespace

void detail::StartNamed(Component& owner, std::string_view name, Routine routine) {
  owner.Start(name, std::move(routine));
}

void Component::enabled(bool value) {
  if (_enabled == value) return;
  _enabled = value;
  Reconcile();
}

void Component::RemoveComponent() {
  // The transform is part of the object and cannot go alone. The request has its own flag because
  // Object::UpdateFlags works `_isDoomed` out anew from it and the object's state.
  if (isRemovalRequested || this == _transform) return;
  isRemovalRequested = true;
  _isDoomed = true;
  ObjectStore::RemoveLater(*this);
}

RoutineHandle Component::Start(std::string_view name, Routine routine) {
  return Scheduler::Start(*this, Scheduler::Job::Routine, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
  // An empty name would match every routine of the component.
  if (!name.empty()) Scheduler::StopRoutines(*this, name);
}

void Component::StopRoutines() { Scheduler::StopRoutines(*this, {}); }

void Component::CallNamed(std::string_view operation, const Argument& argument) {
  if (const OperationInfo* found = FindOperationOrReport(*this, operation)) {
    Guard([&] { found->call(*this, argument); });
  }
}

void Component::CallLater(std::string_view operation, double seconds) {
  // The name is looked up now, so a wrong one is reported at the call and starts no wait.
  if (const OperationInfo* found = FindOperationOrReport(*this, operation)) {
    Scheduler::Start(*this, Scheduler::Job::Call, operation, DelayedCall(this, found, seconds));
  }
}

bool Component::HasDelayedCall(std::string_view operation) const {
  return Scheduler::HasCall(*this, operation);
}

void Component::ReportError(std::string_view problem) const {
  LogError("{} ({}): {}", _object->path(), _typeInfo->name, problem);
}

bool Component::Require(bool isSound, std::string_view field, std::string_view fault) const {
  if (!isSound) ReportError(fmt::format("{} is {}", field, fault));
  return isSound;
}

void Component::Notify(Hook hook) {
  if (!isLive() || !_typeInfo->hooks.Has(hook)) return;
  Guard([&] {
    switch (hook) {
      case Hook::FirstFrame: return OnFirstFrame();
      case Hook::Visible: return OnVisible();
      case Hook::Invisible: return OnInvisible();
      case Hook::AboutToDraw: return OnAboutToDraw();
      case Hook::BeforeCull: return OnBeforeCull();
      case Hook::BeforeRender: return OnBeforeRender();
      case Hook::AfterRender: return OnAfterRender();
      default: return;
    }
  });
}

void Component::Notify(Hook hook, Collider& other) {
  if (!isLive() || !_typeInfo->hooks.Has(hook)) return;
  Guard([&] { hook == Hook::Contact ? OnContact(other) : OnContactStay(other); });
}

void Component::Notify(const Collision& collision) {
  if (isLive()) Guard([&] { OnCollision(collision); });
}

void Component::Create() {
  if (isCreated || _isDoomed) return;
  // Set first, so that an OnCreate which switches its object off and on is not run again.
  isCreated = true;
  UsedTypes().insert(_typeInfo);
  Guard([this] { OnCreate(); });
}

void Component::Reconcile() {
  const bool isWanted = isCreated && _enabled && _object->activeInScene();
  // A doomed component may still be switched off, but not on.
  if (isWanted == isActivated || (isWanted && _isDoomed)) return;
  isActivated = isWanted;
  if (isActivated) {
    HookLists::Enlist(*this);
    Guard([this] { OnActivate(); });
  } else {
    HookLists::Delist(*this);
    Guard([this] { OnDeactivate(); });
  }
}

void Component::Finish() {
  // Doomed first, so that no hook below can switch it on again.
  _isDoomed = isRemovalRequested = true;
  enabled(false);
  Reconcile();
  // OnRemove pairs with OnCreate: a component that was never created gets neither, and a second
  // Finish does not repeat it.
  if (std::exchange(isCreated, false)) Guard([this] { OnRemove(); });
  // Last, to catch what the hooks above have started.
  Scheduler::StopAll(*this);
}

}  // namespace rt
