/*
 * Walks the object tree under each canvas and lists the graphics with their place on the screen,
 * bottom first. Canvases are sorted by order, then each is visited from its root, with bounds,
 * mapping, clip, alpha and solidity handed down from parent to child. The list is a shared buffer
 * that each survey clears and fills again. A separate function finds one object's mapping by
 * climbing its parents instead.
 */
#include "runtime/ui/Survey.h"

#include <unordered_map>
#include <vector>

#include "runtime/render/Picture.h"
#include "runtime/scene/Object.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/Mask.h"
#include "runtime/ui/RectTransform.h"

namespace rt {
namespace {

enum class Role { None, Canvas, Rectangle, Group, Mask, Graphic };

auto& roles = Static<std::unordered_map<const TypeInfo*, Role>>();
auto& placements = Static<std::vector<Placement>>();
auto& stackedCanvases = Static<std::vector<const Canvas*>>();

Role FindRole(const Component* component) {
  if (dynamic_cast<const Canvas*>(component)) return Role::Canvas;
  if (dynamic_cast<const RectTransform*>(component)) return Role::Rectangle;
  if (dynamic_cast<const CanvasGroup*>(component)) return Role::Group;
  if (dynamic_cast<const Mask*>(component)) return Role::Mask;
  return dynamic_cast<const Graphic*>(component) ? Role::Graphic : Role::None;
}

/// Remembered by type, since casting every component in every frame would cost more than drawing it.
Role RoleOf(const Component& component) {
  const auto [entry, isNew] = roles.try_emplace(&component.typeInfo());
  if (isNew) entry->second = FindRole(&component);
  return entry->second;
}

/// From an object's own space to its parent's, seen from the front.
Mapping LocalMapping(const Transform& transform) {
  const Quat rotation = transform.localRotation();
  const Vec3 scale = transform.localScale();
  // The columns are the origin and the two axes with their depth dropped, so half a turn about the
  // vertical axis gives a negative x axis and mirrors the picture.
  return {Vec2(transform.localPosition()), Vec2(rotation * RIGHT) * scale.x, Vec2(rotation * UP) * scale.y};
}

Mapping CanvasMapping(const Canvas& canvas) {
  const float scale = canvas.scale();
  // The canvas origin is the middle of the picture: at scale 2 on 800 by 600, the point (10, 0)
  // lands on (420, 300).
  return {Picture::size() / 2.0F, {scale, 0}, {0, scale}};
}

/// `place` is that of the parent, with its rectangle as the bounds.
void Visit(const Object& object, Placement place, bool isRoot) {
  // The placement is a copy, so changes reach the children but not the siblings. All components
  // are read once before any graphic is listed, so a group or mask counts even if it comes after
  // the graphic.
  bool masks = false;
  for (const auto& component : object.components()) {
    const Role role = RoleOf(*component);
    // A nested canvas is not drawn as part of its parent; walks start only from the list of
    // canvases.
    if (role == Role::Canvas && !isRoot) return;
    if (role == Role::Rectangle && !isRoot) {
      place.bounds = static_cast<RectTransform&>(*component).LayOut(place.bounds);
    } else if (role == Role::Group && component->isLive()) {
      const auto& group = static_cast<const CanvasGroup&>(*component);
      place.alpha *= Clamp01(group.alpha);
      place.solid &= group.solid;
    } else if (role == Role::Mask) {
      masks |= component->isLive();
    }
  }
  // Alpha only multiplies downwards, so nothing below could show; the branch gets no placements
  // and thus takes no hits either.
  if (place.alpha == 0) return;
  if (!isRoot) place.toScreen = place.toScreen * LocalMapping(object.transform());
  // Clips are in screen space, so this needs the finished mapping. Nested masks narrow each other:
  // 0 to 100 and 60 to 150 leave 60 to 100.
  if (masks) place.clip = Intersection(place.clip, place.toScreen.Around(place.bounds));

  for (const auto& component : object.components()) {
    if (!component->isLive() || RoleOf(*component) != Role::Graphic) continue;
    // Good only until the next graphic is added, which may move the array.
    Placement& shown = placements.emplace_back(place);
    shown.graphic = static_cast<Graphic*>(component.get());
    shown.bounds = shown.graphic->Bounds(place.bounds);
    shown.solid &= shown.graphic->solid;
  }
  // Children come after their parent's graphics, and later siblings after earlier ones, so they
  // lie on top.
  for (const Transform& child : object.transform().children()) {
    if (child.object().active()) Visit(child.object(), place, false);
  }
}

void StackCanvases() {
  stackedCanvases.clear();
  for (const Ref<Canvas> canvas : Canvas::All()) {
    // The upper bound keeps canvases of equal order in their listed sequence: orders 0, 5, 0
    // become 0, 0, 5, with the later 0 above the first.
    const auto above = std::ranges::upper_bound(stackedCanvases, canvas->order, {}, &Canvas::order);
    stackedCanvases.insert(above, canvas.get());
  }
}

}  // namespace

std::span<const Placement> SurveyCanvases() {
  placements.clear();
  StackCanvases();
  for (const Canvas* canvas : stackedCanvases) {
    const Placement screen{.bounds = canvas->area(),
                           .toScreen = CanvasMapping(*canvas),
                           .clip = Between({}, Picture::size()),
                           .canvasScale = canvas->scale()};
    Visit(canvas->object(), screen, true);
  }
  return placements;
}

Mapping ScreenMappingOf(const Object& object) {
  // The climb ends at the nearest canvas, whose own transform is ignored, just as the survey
  // ignores it for a root.
  if (const Canvas* canvas = object.As<Canvas>()) return CanvasMapping(*canvas);
  const Ref<Transform> parent = object.transform().parent();
  return (parent ? ScreenMappingOf(parent->object()) : Mapping()) * LocalMapping(object.transform());
}

}  // namespace rt
