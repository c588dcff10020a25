/*
 * Loads a template through a shared request, waits for it in a routine and places a copy under
 * transParent. When the copy's animator leaves its state, the hook looks for the player above it
 * and calls EndMovie, which removes the copy, drops the request and invokes callBack.
 */
#include "frontend/title/OpeningDemoPlayer.h"

#include "runtime/animation/Animator.h"
#include "runtime/assets/Resources.h"
#include "runtime/scene/Object.h"

void OpeningDemoPlayer::Describe(rt::Type<OpeningDemoPlayer>& type) {
  RT_FIELDS(type, path, transParent, callBack);
  RT_OPERATIONS(type, EndMovie);
}
RT_REGISTER(OpeningDemoPlayer);

void OpeningDemoPlayer::OnActivate() {
  if (!res) {
    res = std::make_shared<Request>();
    // The job holds its own references to the request and the path, so it does not touch the
    // component. isDone is set last because IEPlay reads the prefab as soon as it sees the flag.
    rt::Loading::Queue([request = res, path = path] {
      request->prefab = rt::Resources::LoadTemplate(path);
      request->isDone = true;
    });
  }
  Start(IEPlay());
}

rt::Routine OpeningDemoPlayer::IEPlay() {
  while (!res || !res->isDone) co_await rt::NextFrame();
  if (!Require(bool(res->prefab), "path", "no template")) co_return;

  if (obj) obj->Destroy();
  obj = res->prefab->Copy(transParent);
  obj->transform().localPosition(rt::ZERO);
  obj->transform().localRotation({});
  obj->transform().localScale(rt::ONE);
}

void OpeningDemoPlayer::EndMovie() {
  if (obj) obj->Destroy();
  // With the request gone, the next activation loads again; a mere deactivation keeps it for
  // reuse.
  res = nullptr;
  callBack.Invoke(*this);
}

RT_REGISTER(OpeningDemoPlayer_Animator);

void OpeningDemoPlayer_Animator::OnLeaveState(rt::Animator& animator) {
  if (const auto player = animator.object().GetInParents<OpeningDemoPlayer>()) player->EndMovie();
}
