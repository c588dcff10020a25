#pragma once

#include <string>

#include "bake/model/Mesh.h"

namespace bake {

/// A binary glTF file with one indexed mesh. x is mirrored, since glTF is right-handed and we are not.
std::string EncodeGlb(Mesh mesh);

}  // namespace bake
