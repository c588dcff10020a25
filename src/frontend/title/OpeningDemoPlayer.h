#pragma once

#include <memory>
#include <string>

#include "runtime/animation/StateHook.h"
#include "runtime/assets/EventList.h"
#include "runtime/assets/Loading.h"
#include "runtime/scene/Component.h"

/// Loads the opening's template when it is activated, and plays a copy until that copy's animation ends.
class OpeningDemoPlayer : public rt::Component {
 public:
  static void Describe(rt::Type<OpeningDemoPlayer>& type);

  std::string path;
  rt::Ref<rt::Transform> transParent;
  rt::EventList callBack;  ///< After the opening.

  void EndMovie();

 protected:
  void OnActivate() override;
  void OnDeactivate() override { StopRoutines(); }

 private:
  struct Request : rt::Loading {
    rt::Ref<rt::Object> prefab;
  };

  rt::Routine IEPlay();

  rt::Ref<rt::Object> obj;
  std::shared_ptr<Request> res;
};

/// Ends the opening above the animator when the state is left.
class OpeningDemoPlayer_Animator : public rt::StateHook {
 public:
  void OnLeaveState(rt::Animator& animator) override;
};
