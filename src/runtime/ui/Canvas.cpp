/*
 * Keeps the active canvases in one list, draws their graphics and converts between screen pixels
 * and canvas units. The list follows activation and deactivation, while children are laid out on
 * creation, from an area that depends on the scale. Drawing takes the surveyed placements in order
 * and flushes the shared painter once at the end.
 */
#include "runtime/ui/Canvas.h"

#include "runtime/render/Picture.h"
#include "runtime/scene/Object.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/LiveList.h"
#include "runtime/ui/Painter.h"
#include "runtime/ui/RectTransform.h"

namespace rt {
namespace {

auto& canvases = Static<LiveList<Canvas>>();
auto& painter = Static<Painter>();

/// Hidden objects too, since code may place them by their Transform before it shows them.
void LayOutChildren(const Transform& parent, const Rect& area) {
  for (const Transform& child : parent.children()) {
    // A nested canvas is skipped with all that lies below it, since its own OnCreate lays those
    // out.
    if (child.object().As<Canvas>()) continue;
    RectTransform* rectangle = child.object().As<RectTransform>();
    // A child without a RectTransform hands its parent's area on unchanged.
    LayOutChildren(child, rectangle ? rectangle->LayOut(area) : area);
  }
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) { RT_FIELDS(type, order); }
RT_REGISTER(Canvas);

std::span<const Ref<Canvas>> Canvas::All() { return canvases.All(); }

void Canvas::DrawAll() {
  for (const Placement& place : SurveyCanvases()) {
    painter.Begin(place, place.graphic->tint);
    place.graphic->Guard([&] { place.graphic->Paint(painter, place.bounds); });
  }
  painter.Flush(Picture::list());
}

float Canvas::scale() const {
  const CanvasScaler* scaler = object().As<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1;
  const Vec2 ratio = Picture::size() / scaler->referenceResolution;
  const float fitting = std::min(ratio.x, ratio.y);
  return fitting > 0 && std::isfinite(fitting) ? fitting : 1;
}

Rect Canvas::area() const { return Aligned(Picture::size() / scale(), {}, {0.5F, 0.5F}); }

Vec2 Canvas::ScreenToCanvas(Vec2 point) const { return ScreenMappingOf(object()).Undo(point); }

Vec2 Canvas::ScreenCenterOf(const Object& object) {
  return ScreenMappingOf(object)(RectTransform::AreaOf(object).center());
}

void Canvas::OnCreate() { LayOutChildren(transform(), area()); }

void Canvas::OnActivate() { canvases.Add(*this); }

void Canvas::OnDeactivate() { canvases.Remove(*this); }

void CanvasScaler::Describe(Type<CanvasScaler>& type) { RT_FIELDS(type, referenceResolution); }
RT_REGISTER(CanvasScaler);

}  // namespace rt
