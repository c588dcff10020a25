#pragma once

#include "bake/model/Reader.h"

/// The kinds of shape. Each takes the value of its own key and the whole shape, which holds its options.
namespace bake::shapes {

// Hulls.cpp: skins over a row of sections.
Mesh Loft(const Node& value, const Node& shape, Reader& read);
Mesh Wing(const Node& value, const Node& shape, Reader& read);
Mesh Fin(const Node& value, const Node& shape, Reader& read);
Mesh Tube(const Node& value, const Node& shape, Reader& read);

// Solids.cpp
Mesh Box(const Node& value, const Node& shape, Reader& read);
Mesh Extrude(const Node& value, const Node& shape, Reader& read);
Mesh Lathe(const Node& value, const Node& shape, Reader& read);
Mesh Cylinder(const Node& value, const Node& shape, Reader& read);
Mesh Cone(const Node& value, const Node& shape, Reader& read);
Mesh Sphere(const Node& value, const Node& shape, Reader& read);
Mesh Dome(const Node& value, const Node& shape, Reader& read);
Mesh Torus(const Node& value, const Node& shape, Reader& read);
Mesh Panel(const Node& value, const Node& shape, Reader& read);
Mesh Disc(const Node& value, const Node& shape, Reader& read);

// Nature.cpp
Mesh Terrain(const Node& value, const Node& shape, Reader& read);
Mesh Rock(const Node& value, const Node& shape, Reader& read);
Mesh Cloud(const Node& value, const Node& shape, Reader& read);

}  // namespace bake::shapes
