/*
 * Turns a mesh into the bytes of a binary glTF file. The faces are first mirrored and unrolled
 * into four byte strings, which are joined into one buffer while their offsets are noted as JSON.
 * That JSON and the buffer then become the two chunks behind the file header.
 */
#include "bake/model/Glb.h"

#include <fmt/core.h>

#include "bake/Files.h"

namespace bake {

namespace {

// The views hold the positions, normals, colours and indices, one after the other.
constexpr char DOCUMENT[] =
    R"({{"asset":{{"version":"2.0"}},"scene":0,"scenes":[{{"nodes":[0]}}],"nodes":[{{"mesh":0}}],)"
    R"("meshes":[{{"primitives":[{{"attributes":{{"POSITION":0,"NORMAL":1,"COLOR_0":2}},"indices":3,"mode":4}}]}}],)"
    R"("accessors":[{{"bufferView":0,"componentType":5126,"type":"VEC3","count":{0},)"
    R"("min":[{2},{3},{4}],"max":[{5},{6},{7}]}},)"
    R"({{"bufferView":1,"componentType":5126,"type":"VEC3","count":{0}}},)"
    R"({{"bufferView":2,"componentType":5126,"type":"VEC4","count":{0}}},)"
    R"({{"bufferView":3,"componentType":5125,"type":"SCALAR","count":{1}}}],)"
    R"("bufferViews":[{8}],"buffers":[{{"byteLength":{9}}}]}})";

// The length in front counts the data alone, without the eight bytes of length and type.
std::string Chunk(const char (&type)[5], const std::string& data) {
  std::string chunk;
  AppendBytes(chunk, static_cast<uint32_t>(data.size()));
  // The explicit 4 is needed because the type of the binary chunk ends in a zero byte, where a
  // plain append would stop.
  return chunk.append(type, 4) + data;
}

}  // namespace

std::string EncodeGlb(Mesh mesh) {
  Mat4 mirror(1);
  mirror[X] *= -1;
  // Transform also reverses the corners of a mirrored face, so the triangles still wind outwards
  // afterwards.
  mesh.Transform(mirror);

  std::string positions, normals, colors, indices;
  uint32_t vertexCount = 0;
  // Corners are not shared between faces, since each vertex carries the flat normal of its own
  // face.
  for (const Face& face : mesh.faces) {
    for (const Corner& corner : face.corners) {
      AppendBytes(positions, corner.position);
      AppendBytes(normals, face.normal);
      AppendBytes(colors, corner.color);
    }
    // A fan from the first corner, which works because faces are convex. A face of four corners
    // starting at vertex 10 gives 10, 11, 12 and 10, 12, 13.
    for (uint32_t i = 2; i < face.corners.size(); ++i)
      AppendBytes(indices, vertexCount, vertexCount + i - 1, vertexCount + i);
    vertexCount += face.corners.size();
  }

  std::string buffer, views;
  for (const std::string* view : {&positions, &normals, &colors, &indices}) {
    views += fmt::format(R"({}{{"buffer":0,"byteOffset":{},"byteLength":{}}})", views.empty() ? "" : ",",
                         buffer.size(), view->size());
    buffer += *view;
  }
  // Taken after the mirroring, because the minimum and maximum must match the positions as
  // written.
  const auto [low, high] = mesh.bounds();
  std::string json = fmt::format(DOCUMENT, vertexCount, mesh.triangleCount() * 3, low.x, low.y, low.z, high.x,
                                 high.y, high.z, views, buffer.size());
  while (json.size() % 4 != 0) json += ' ';

  // glTF wants chunks to end on a multiple of four bytes. The JSON has been padded with spaces for
  // that; the buffer holds nothing but four-byte values and needs no padding.
  const uint32_t version = 2, headerBytes = 12;
  const std::string chunks = Chunk("JSON", json) + Chunk("BIN\0", buffer);
  std::string file = "glTF";
  AppendBytes(file, version, static_cast<uint32_t>(headerBytes + chunks.size()));
  return file + chunks;
}

}  // namespace bake
