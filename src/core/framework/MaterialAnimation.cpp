/*
 * Steps a renderer's texture through animSprite on a timer that starts at the first frame.
 */
#include "core/framework/MaterialAnimation.h"

#include "runtime/render/Material.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Texture.h"
#include "runtime/scene/Object.h"

void MaterialAnimation::Describe(rt::Type<MaterialAnimation>& type) {
  RT_FIELDS(type, isLoop, waitTime, animSprite, render);
}
RT_REGISTER(MaterialAnimation);

void MaterialAnimation::OnFirstFrame() {
  if (!render) render = object().GetInChildren<rt::Renderer>(rt::Search::All);
  callTime = rt::Time::now();
  Require(!animSprite.empty(), "animSprite", "empty");
}

void MaterialAnimation::OnFrame() {
  // The count test also stops an empty list before the remainder below would divide by zero.
  if (!render || !render->visible() || cnt >= animSprite.size()) return;
  if (rt::Time::now() - callTime <= waitTime) return;
  // Restarts from now, so lateness is not made up: with waitTime 10, a flip at 10.02 puts the next
  // after 20.02.
  callTime = rt::Time::now();
  render->OwnMaterial().texture = animSprite[cnt];
  cnt = (cnt + 1) % animSprite.size();
}
