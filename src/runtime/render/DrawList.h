#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "runtime/math/Math.h"
#include "runtime/render/Queue.h"

namespace rt {

class Material;
class Mesh;
class Texture;

/// Red, green, blue and alpha, a byte each; the colour is not multiplied by the alpha.
using ColorBytes = std::array<std::uint8_t, 4>;

ColorBytes ToBytes(const Color& color);
inline Vec4 ToVector(const Color& color) { return {color.r, color.g, color.b, color.a}; }

/// A corner of a triangle of the interface.
struct FlatVertex {
  Vec2 position;  ///< Pixels from the bottom left of the screen.
  Vec2 uv;        ///< (0, 0) is the top left of the texture.
  ColorBytes color{255, 255, 255, 255};
};

/// Triangles of the interface that share a texture and a clip rectangle.
struct FlatBatch {
  std::shared_ptr<const Texture> texture;  ///< None is plain white.
  Rect clip;                               ///< Pixels from the bottom left of the screen.
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

/// One drawn copy of a mesh.
struct MeshInstance {
  std::array<Vec4, 3> rows;  ///< The upper three rows of the local-to-world matrix.
  Vec4 color{1, 1, 1, 1};    ///< Multiplies the mesh's colours.
  Vec4 tint{0, 0, 0, 0};     ///< Added to the lit colour.
  Vec4 uv{1, 1, 0, 0};       ///< Scale (x, y) and offset (z, w) of the texture.

  void Place(Vec3 right, Vec3 up, Vec3 forward, Vec3 position) {
    for (int i = 0; i < 3; ++i)
      rows[static_cast<std::size_t>(i)] = {right[i], up[i], forward[i], position[i]};
  }
};

/// When and how the triangles of a batch are drawn.
struct BatchStyle {
  Queue queue = Queue::Opaque;  ///< Never `Auto`.
  bool blended = false;         ///< What lies behind shows through, and nothing later is hidden by it.
  bool twoSided = false;
  bool mirrored = false;  ///< The instances turn the mesh inside out.
  bool tiled = false;     ///< The texture repeats beyond its edges.

  friend bool operator==(BatchStyle, BatchStyle) = default;
};

/// Copies of one mesh that are drawn alike, in one call.
struct MeshBatch {
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<const Material> material;  ///< Its colour and texture placement are in the instances.
  std::shared_ptr<const Texture> texture;    ///< None is plain white.
  BatchStyle style;
  std::uint32_t firstInstance = 0;
  std::uint32_t instanceCount = 0;
};

/// The light and the air that a view is drawn in.
struct Atmosphere {
  Vec3 lightDirection{0, -1, 0};  ///< The way the light travels, in the world.
  Vec3 lightColor{0, 0, 0};
  Vec3 skyAmbient{1, 1, 1};     ///< Falls on what faces up.
  Vec3 groundAmbient{1, 1, 1};  ///< Falls on what faces down.
  bool fog = false;
  Vec3 fogColor{0, 0, 0};
  float fogStart = 0;
  float fogEnd = 1;
};

/// What one camera draws.
struct View {
  Rect viewport;  ///< Pixels from the bottom left of the screen.
  Mat4 worldToCamera;
  Mat4 projection;
  bool clearsColor = true;  ///< The depth is always cleared.
  Color background;
  bool invertCulling = false;
  Atmosphere atmosphere;
  std::shared_ptr<const Material> sky;     ///< Drawn behind everything; optional.
  std::shared_ptr<const Material> effect;  ///< The finished view is copied through it; optional.
  std::uint32_t firstBatch = 0;
  std::uint32_t batchCount = 0;
};

/// What a frame costs the graphics device.
struct DrawCounts {
  int drawCalls = 0;
  int triangles = 0;
};

/// Everything a frame shows, in drawing order: the cameras' views, then the flat triangles of the interface.
/// It keeps what it refers to alive, and keeps its memory from frame to frame.
struct DrawList {
  Vec2 screenSize;  ///< Pixels.
  float time = 0;   ///< Scaled seconds, for shaders that move.

  std::vector<View> views;
  std::vector<MeshBatch> batches;
  std::vector<MeshInstance> instances;

  std::vector<FlatBatch> flatBatches;
  std::vector<FlatVertex> flatVertices;
  std::vector<std::uint32_t> flatIndices;

  /// Adds triangles over all that is there; `indices` count from the first of `vertices`. Calls in a row
  /// with the same texture and clip rectangle share a draw call.
  void AddFlat(const std::shared_ptr<const Texture>& texture, const Rect& clip,
               std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices);

  DrawCounts Count() const;
  void Clear();
};

}  // namespace rt
