#pragma once

#include "bake/model/Reader.h"

/// What can be done to the surface of any shape.
namespace bake {

/// Moves each point by up to `reach`. Faces that share a point stay joined.
void Jitter(Mesh& mesh, Vec3 reach, const Dice& dice);

/// Cuts a region out of the surface and colours it.
void PaintMarking(Mesh& mesh, const Node& marking, Reader& read);

/// Lays a grid of panes on every wall.
void AddWindows(Mesh& mesh, const Node& windows, Reader& read);

/// Adds the flat shadow that the mesh casts on a level plane.
void AddShadow(Mesh& mesh, const Node& shadow, Reader& read);

/// Applies the shape's `color`, `top`, `belly`, `shade` and `glow`.
void ApplyColors(Mesh& mesh, const Node& shape, Reader& read);

}  // namespace bake
