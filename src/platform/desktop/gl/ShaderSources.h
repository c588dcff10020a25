#pragma once

#include <GLES3/gl3.h>

/// The shaders. Whatever can be worked out per vertex is, since a processor may have to draw every pixel.
/// All of them put out colours multiplied by their alpha, so one blend function serves everything.
namespace platform::gl::shaders {

/// The locations of the vertex shaders' inputs. An instance takes one for each of its vectors, in order.
enum Input : GLuint { POSITION, NORMAL, UV, COLOR, GLOW, INSTANCE };

/// Variants: LIT or WATER or neither; ADDITIVE; TEXTURED; FOGGED.
extern const char* const MESH_VERTEX;
extern const char* const MESH_FRAGMENT;

extern const char* const FLAT_VERTEX;
extern const char* const FLAT_FRAGMENT;

/// One triangle over the whole viewport, at the far plane; it needs no inputs.
extern const char* const SCREEN_VERTEX;
extern const char* const SKY_FRAGMENT;  ///< Variant: TEXTURED.
extern const char* const CRT_FRAGMENT;

}  // namespace platform::gl::shaders
