/*
 * Each frame it puts its object at `offset` on the path and turns it toward a point slightly
 * farther on, keeping its facing where both points coincide.
 */
#include "stage/timeline/NodePathOffset.h"

#include "runtime/animation/NodePath.h"

void NodePathOffset::Describe(rt::Type<NodePathOffset>& type) { RT_FIELDS(type, path, offset); }
RT_REGISTER(NodePathOffset);

void NodePathOffset::OnFrame() {
  if (!path || path->nodes.empty()) return;
  const rt::Vec3 here = path->PointAt(offset);
  const rt::Vec3 ahead = path->PointAt(offset + rotateRate);
  transform().position(here);
  if (rt::Normalized(ahead - here) != rt::ZERO) transform().LookAt(ahead);
}
