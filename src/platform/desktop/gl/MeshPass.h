#pragma once

#include <map>
#include <span>

#include "platform/desktop/gl/DeviceCache.h"
#include "platform/desktop/gl/Name.h"
#include "platform/desktop/gl/Program.h"
#include "runtime/render/DrawList.h"

namespace platform::gl {

class Textures;

/// Draws batches of meshes, each in one instanced call.
class MeshPass {
 public:
  explicit MeshPass(Textures& textures);

  /// Sends the frame's instances to the device.
  void Begin(const rt::DrawList& list);

  void Draw(const rt::View& view, std::span<const rt::MeshBatch> batches);

 private:
  struct DeviceMesh {
    VertexArray layout;
    Buffer vertices;
    Buffer indices;
  };

  /// One variant of the mesh shader.
  struct Variant {
    Program program;
    const rt::View* view = nullptr;  ///< Whose values its uniforms hold.

    explicit Variant(unsigned features);
  };

  static void Upload(const rt::Mesh& mesh, const DeviceMesh& copy);
  const Program& UseProgram(const rt::View& view, unsigned features);
  void SetWater(const Program& program, const rt::View& view, const rt::Material& material) const;
  void DrawInstances(const rt::MeshBatch& batch);

  Textures& textures;
  DeviceCache<DeviceMesh> meshes;
  std::map<unsigned, Variant> variants;
  Texture waveMap;
  Buffer instances;
  float time = 0;
};

}  // namespace platform::gl
