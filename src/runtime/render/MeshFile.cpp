/*
 * Loads a binary glTF file and flattens its scene into a single mesh. Open parses the bytes, then
 * Gatherer walks the node tree from its constructor, carrying each node's matrix down to its
 * children and reading attributes and indices through Elements. Broken data throws before a mesh
 * is made. Finish moves the gathered arrays out, so it can be called only once.
 */
#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "runtime/assets/Content.h"
#include "runtime/render/Mesh.h"

namespace rt {
namespace {

/// glTF is right-handed; mirroring x brings it into our space.
const Mat4 MIRROR = Compose(ZERO, Quat(), {-1, 1, 1});

void Check(bool isSound, const char* fault) {
  if (!isSound) throw std::runtime_error(fault);
}

/// The elements of an accessor, once they are known to lie inside their buffer.
class Elements {
 public:
  // Keeps a reference to the accessor and a pointer into the buffer, so the model must outlive it.
  // The at() calls throw on an index that is out of range, including the -1 of an accessor without
  // a buffer view.
  Elements(const tinygltf::Model& model, int index) : accessor(model.accessors.at(index)) {
    const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& buffer = model.buffers.at(view.buffer).data;
    components = tinygltf::GetNumComponentsInType(accessor.type);
    componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    stride = accessor.ByteStride(view);
    // The library reports a type or stride it cannot use as -1. Four components are the limit
    // because an element is returned as a Vec4.
    Check(stride > 0 && components > 0 && components <= 4 && componentSize > 0,
          "an accessor has no usable type");
    // Each number is bounded by itself first, so that the sums below cannot wrap around to a small
    // value that passes.
    Check(std::max({view.byteOffset, accessor.byteOffset, count()}) <= buffer.size(),
          "an accessor is too large");
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at
    // stride 16 take 2 * 16 + 12 = 44. An empty accessor is refused, as count() - 1 would wrap.
    Check(count() > 0 && start + (count() - 1) * stride + components * componentSize <= buffer.size(),
          "an accessor lies outside its buffer");
    first = buffer.data() + start;
  }

  std::size_t count() const { return accessor.count; }

  /// Components that the accessor lacks are 1.
  Vec4 operator[](std::size_t i) const {
    // Vertices are counted by their positions, so this catches another attribute that is shorter.
    Check(i < count(), "an attribute has too few elements");
    Vec4 value(1);
    for (int c = 0; c < components; ++c) value[c] = Component(first + i * stride + c * componentSize);
    return value;
  }

 private:
  template <class T>
  float Read(const unsigned char* bytes) const {
    T value;
    // The bytes may not be aligned for T, so they are copied and not read through a cast pointer.
    std::memcpy(&value, bytes, sizeof value);
    // Normalized integers map their largest value to 1: a byte of 51 becomes 51 / 255 = 0.2.
    const bool isFraction = accessor.normalized && std::is_integral_v<T>;
    return static_cast<float>(value) / (isFraction ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
  }

  float Component(const unsigned char* bytes) const {
    switch (accessor.componentType) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT: return Read<float>(bytes);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<std::uint8_t>(bytes);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<std::uint16_t>(bytes);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<std::uint32_t>(bytes);
      default: throw std::runtime_error("an accessor has no usable type");
    }
  }

  const tinygltf::Accessor& accessor;
  const unsigned char* first = nullptr;
  int components = 0;
  int componentSize = 0;
  int stride = 0;
};

// A full matrix takes precedence over translation, rotation and scale. A list of the wrong length
// counts as absent.
Mat4 LocalMatrix(const tinygltf::Node& node) {
  if (node.matrix.size() == 16) return glm::make_mat4(node.matrix.data());
  const auto vector = [](const std::vector<double>& xyz, Vec3 otherwise) {
    return xyz.size() == 3 ? Vec3(xyz[0], xyz[1], xyz[2]) : otherwise;
  };
  const std::vector<double>& xyzw = node.rotation;
  // The file stores x, y, z, w, while the constructor takes w first.
  const Quat rotation = xyzw.size() == 4 ? Quat(glm::dquat(xyzw[3], xyzw[0], xyzw[1], xyzw[2])) : Quat();
  return Compose(vector(node.translation, ZERO), rotation, vector(node.scale, ONE));
}

/// Gathers the triangles of a file's scene into one mesh.
class Gatherer {
 public:
  explicit Gatherer(const tinygltf::Model& model) : model(model), visited(model.nodes.size()) {
    // The default scene is -1 when the file names none, and then the first one is used. A file
    // without scenes throws here.
    for (int root : model.scenes.at(std::max(model.defaultScene, 0)).nodes) AddNode(root, MIRROR);
  }

  std::shared_ptr<Mesh> Finish() {
    return std::make_shared<Mesh>(std::move(positions), triangles, std::move(surfaces));
  }

 private:
  // The at() call refuses a bad index before it reaches `visited`. The check comes before the
  // recursion, which a cycle of nodes would otherwise keep going forever.
  void AddNode(int index, const Mat4& parent) {
    const tinygltf::Node& node = model.nodes.at(index);
    Check(!visited[index], "a node is its own ancestor or has two parents");
    visited[index] = true;
    const Mat4 matrix = parent * LocalMatrix(node);
    if (node.mesh >= 0) {
      for (const tinygltf::Primitive& primitive : model.meshes.at(node.mesh).primitives) {
        // Points, lines, strips and fans are left out.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;
        const std::size_t firstVertex = positions.size();
        AddVertices(primitive, matrix);
        // MIRROR alone makes the determinant negative, so an ordinary node has its corners
        // reordered. A node that itself mirrors, such as by a scale of (-1, 1, 1), turns it
        // positive again and keeps the file's order.
        AddTriangles(primitive, static_cast<int>(firstVertex), glm::determinant(matrix) < 0);
      }
    }
    for (int child : node.children) AddNode(child, matrix);
  }

  std::optional<Elements> Attribute(const tinygltf::Primitive& primitive, const char* name) const {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) return std::nullopt;
    return Elements(model, found->second);
  }

  void AddVertices(const tinygltf::Primitive& primitive, const Mat4& matrix) {
    const auto places = Attribute(primitive, "POSITION");
    const auto normals = Attribute(primitive, "NORMAL");
    const auto uvs = Attribute(primitive, "TEXCOORD_0");
    const auto colors = Attribute(primitive, "COLOR_0");
    Check(places.has_value(), "a primitive has no positions");
    // The inverse transpose keeps normals at right angles to their surface when the scale is
    // uneven.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (std::size_t i = 0; i < places->count(); ++i) {
      positions.emplace_back(matrix * Vec4(Vec3((*places)[i]), 1));
      Check(IsFinite(positions.back()), "a position is not a number");
      Mesh::Surface& surface = surfaces.emplace_back();
      if (normals) surface.normal = Normalized(forNormals * Vec3((*normals)[i]));
      if (uvs) surface.uv = (*uvs)[i];
      if (colors) {
        // A model's vertex alpha says how much the light affects it.
        const Vec4 color = (*colors)[i];
        surface.color = {color.r, color.g, color.b, 1};
        // An alpha of 0.25 gives a glow of 0.75. Colours without an alpha read as 1 and do not
        // glow.
        surface.glow = Clamp01(1 - color.a);
      }
    }
  }

  void AddTriangles(const tinygltf::Primitive& primitive, int firstVertex, bool isMirrored) {
    // The primitive's vertices are the last ones added, so AddVertices has to run first. The
    // file's indices count from the first of them.
    const int vertexCount = static_cast<int>(positions.size()) - firstVertex;
    const std::vector<int> indices = Indices(primitive, vertexCount);
    Check(indices.size() % 3 == 0, "the indices do not make whole triangles");
    for (int index : indices) {
      Check(index >= 0 && index < vertexCount, "an index names no vertex");
      triangles.push_back(firstVertex + index);
      // Runs as each third corner arrives and swaps the last two: 4, 5, 6 becomes 4, 6, 5. This
      // relies on earlier primitives having added whole triangles.
      if (isMirrored && triangles.size() % 3 == 0)
        std::swap(triangles.back(), triangles[triangles.size() - 2]);
    }
  }

  std::vector<int> Indices(const tinygltf::Primitive& primitive, int vertexCount) const {
    std::vector<int> indices;
    // Without indices, each three vertices in a row form a triangle.
    if (primitive.indices < 0) {
      for (int i = 0; i < vertexCount; ++i) indices.push_back(i);
      return indices;
    }
    const Elements elements(model, primitive.indices);
    for (std::size_t i = 0; i < elements.count(); ++i) indices.push_back(ToInt(elements[i].x));
    return indices;
  }

  const tinygltf::Model& model;
  std::vector<bool> visited;
  std::vector<Vec3> positions;
  std::vector<Mesh::Surface> surfaces;
  std::vector<int> triangles;
};

}  // namespace

std::shared_ptr<Mesh> Mesh::Open(std::string_view path) {
  const std::optional<std::string> bytes = Content::Read(std::string(path) + ".glb");
  // A missing resource gives null, whereas one that cannot be used throws.
  if (!bytes) return nullptr;
  tinygltf::Model model;
  std::string error;
  std::string warning;
  if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&model, &error, &warning,
                                                 reinterpret_cast<const unsigned char*>(bytes->data()),
                                                 static_cast<unsigned>(bytes->size()))) {
    throw std::runtime_error("it is not a usable model: " + error);
  }
  return Gatherer(model).Finish();
}

}  // namespace rt
