/*
 * Looks up the canvas above a control, keeps it, and converts points through it. Until FindCanvas
 * has succeeded, conversions give zero, so derived controls call it on activation.
 */
#include "core/input/UIInputPosition.h"

#include "runtime/scene/Object.h"
#include "runtime/ui/Canvas.h"

RT_REGISTER(UIInputPosition);

void UIInputPosition::FindCanvas() { canvas = object().GetInParents<rt::Canvas>(); }

rt::Vec2 UIInputPosition::ScreenToCanvasPosition(rt::Vec2 screenPoint) const {
  return WorldToCanvasPosition(canvas, rt::Vec3(screenPoint, 0));
}

rt::Vec2 UIInputPosition::WorldToCanvasPosition(rt::Ref<rt::Canvas> canvas, rt::Vec3 worldPoint) {
  return canvas ? canvas->ScreenToCanvas(rt::Vec2(worldPoint)) : rt::Vec2();
}
