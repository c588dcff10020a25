#pragma once

#include <array>
#include <exception>
#include <string_view>
#include <type_traits>

#include "runtime/assets/Type.h"
#include "runtime/host/Log.h"
#include "runtime/host/Static.h"
#include "runtime/host/Time.h"
#include "runtime/math/Math.h"
#include "runtime/routines/Routine.h"
#include "runtime/scene/Hook.h"
#include "runtime/scene/Ref.h"

namespace rt {

class Collider;
class Object;
class Transform;
struct Collision;

/// A piece of behaviour or data on an object. Overrides of the hooks are protected, and a type that has
/// them is not final: that is how the runtime sees which ones it needs to call.
class Component : public Entity {
 public:
  static void Describe(Type<Component>& /*type*/) {}

  Object& object() const { return *_object; }
  Transform& transform() const { return *_transform; }
  const TypeInfo& typeInfo() const { return *_typeInfo; }

  bool enabled() const { return _enabled; }
  /// Runs OnActivate or OnDeactivate if the object is active. Routines go on either way.
  void enabled(bool value);
  /// Whether it is between OnActivate and OnDeactivate. Lists keep it that long, since a doomed object may
  /// yet be taken from its destroyed parent.
  bool isSwitchedOn() const { return isActivated; }
  /// Whether it gets hooks now: enabled, on an active object, and not about to be destroyed.
  bool isLive() const { return isActivated && !_isDoomed; }

  /// Takes the component off its object at the end of the frame. It gets no frame hook or contact from now
  /// on.
  void RemoveComponent();
  /// Whether it, or its object, goes at the end of the frame.
  bool isDoomed() const { return _isDoomed; }

  /// Runs a routine to its first wait; nothing happens on an inactive object. It ends, at the latest,
  /// when the object is deactivated or the component removed.
  RoutineHandle Start(Routine routine) { return Start({}, std::move(routine)); }
  /// The same, under a name by which StopRoutine finds it.
  RoutineHandle Start(std::string_view name, Routine routine);
  /// Ends every routine of this component that was started under the name.
  void StopRoutine(std::string_view name);
  /// Ends all of this component's routines; its delayed calls stay.
  void StopRoutines();

  /// Calls a described operation. An unknown name, like any fault in the operation, is one logged error.
  void CallNamed(std::string_view operation, const Argument& argument = {});
  /// Calls a described operation after a scaled delay, in a later frame. It ends as a routine does.
  void CallLater(std::string_view operation, double seconds);
  bool HasDelayedCall(std::string_view operation) const;

  /// Logs "path (Type): problem" as an error.
  void ReportError(std::string_view problem) const;
  /// For data that must be there: answers `isSound`, and if not logs "path (Type): field is ...".
  bool Require(bool isSound, std::string_view field, std::string_view fault = "not set") const;

  /// The net around every call into a component: a fault becomes one logged error, and the frame goes on.
  template <class Work>
  void Guard(Work&& work) const {
    try {
      work();
    } catch (const std::exception& fault) {
      ReportError(fault.what());
    }
  }

  /// For the runtime's modules: runs a hook, guarded, if the component has it and is live.
  void Notify(Hook hook);
  void Notify(Hook hook, Collider& other);
  void Notify(const Collision& collision);

  /// Runs after an animation has written one of the described fields.
  virtual void OnFieldsChanged() {}
  /// For the content check, on a tree that is in no scene: reports each index or name that leads nowhere.
  virtual void Verify() {}

 protected:
  /// Once, when the object is first active; on disabled components too. All fields of the tree are set.
  virtual void OnCreate() {}
  virtual void OnActivate() {}
  /// Once, before the first physics, frame or after-frame hook, and after the whole scene's OnCreate.
  virtual void OnFirstFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  /// After all frame hooks, routines and animation.
  virtual void OnAfterFrame() {}
  virtual void OnDeactivate() {}
  /// Last of all, if OnCreate has run.
  virtual void OnRemove() {}

  /// A trigger contact with `other` begins.
  virtual void OnContact(Collider& /*other*/) {}
  /// In each later physics step of that contact.
  virtual void OnContactStay(Collider& /*other*/) {}
  /// Two solid colliders have met.
  virtual void OnCollision(const Collision& /*collision*/) {}

  /// A renderer on this object has entered the view of some camera, or left that of all.
  virtual void OnVisible() {}
  virtual void OnInvisible() {}
  /// In each frame, for each camera that sees a renderer on this object.
  virtual void OnAboutToDraw() {}
  /// Around the drawing of a camera on this object.
  virtual void OnBeforeCull() {}
  virtual void OnBeforeRender() {}
  virtual void OnAfterRender() {}
  virtual void OnDrawGui() {}

  virtual void OnAppPause(bool /*isPaused*/) {}

 private:
  friend class HookLists;
  friend class Object;
  friend class Scheduler;

  void Create();
  /// Activates or deactivates the component to match its own flag and its object.
  void Reconcile();
  void Finish();

  Object* _object = nullptr;
  Transform* _transform = nullptr;
  const TypeInfo* _typeInfo = nullptr;
  bool _enabled = true;
  bool _isDoomed = false;
  bool isRemovalRequested = false;
  bool isCreated = false;
  bool isActivated = false;
  bool hadFirstFrame = false;
  std::uint32_t firstRoutine = 0;
  std::array<std::uint32_t, LISTED_HOOK_COUNT>
      listPlaces{};  ///< Index + 1 in each hook list; 0 when not in it.
};

template <class T>
struct detail::HookProbe : T {
  template <class Owner, class... Parameters>
  static constexpr bool IsOverride(void (Owner::*)(Parameters...)) {
    return !std::is_same_v<Owner, Component>;
  }

  static HookSet Overridden(bool runsEarly) {
    HookSet hooks;
    hooks.Set(Hook::PhysicsStep, IsOverride(&HookProbe::OnPhysicsStep));
    hooks.Set(runsEarly ? Hook::EarlyFrame : Hook::Frame, IsOverride(&HookProbe::OnFrame));
    hooks.Set(Hook::AfterFrame, IsOverride(&HookProbe::OnAfterFrame));
    hooks.Set(Hook::DrawGui, IsOverride(&HookProbe::OnDrawGui));
    hooks.Set(Hook::AppPause, IsOverride(&HookProbe::OnAppPause));
    hooks.Set(Hook::FirstFrame, IsOverride(&HookProbe::OnFirstFrame));
    hooks.Set(Hook::Contact, IsOverride(&HookProbe::OnContact));
    hooks.Set(Hook::ContactStay, IsOverride(&HookProbe::OnContactStay));
    hooks.Set(Hook::Collision, IsOverride(&HookProbe::OnCollision));
    hooks.Set(Hook::Visible, IsOverride(&HookProbe::OnVisible));
    hooks.Set(Hook::Invisible, IsOverride(&HookProbe::OnInvisible));
    hooks.Set(Hook::AboutToDraw, IsOverride(&HookProbe::OnAboutToDraw));
    hooks.Set(Hook::BeforeCull, IsOverride(&HookProbe::OnBeforeCull));
    hooks.Set(Hook::BeforeRender, IsOverride(&HookProbe::OnBeforeRender));
    hooks.Set(Hook::AfterRender, IsOverride(&HookProbe::OnAfterRender));
    return hooks;
  }
};

}  // namespace rt
