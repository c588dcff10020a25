/*
 * Bakes one model at a time, loads the file with tinygltf and sums volume, centre and areas over
 * its triangles. The tests compare those sums with values worked out by hand from the shape, so
 * they hold however a surface is cut into triangles. Colours are read from the vertices, where an
 * alpha of 0 marks a glowing face.
 */
#include <tiny_gltf.h>

#include <glm/glm.hpp>

#include "tools/BakeTest.h"

namespace {

/// Measures baked models as an independent reader sees them.
class ModelTest : public BakeTest {
 protected:
  // Sums over all triangles of the first primitive of the first mesh.
  struct Measures {
    float volume = 0;
    float glowingArea = 0;
    glm::vec3 opening{0};  ///< The sum of the faces' area vectors: zero for a closed surface.
    glm::vec3 centre{0};
    glm::vec3 redness{0};  ///< The same sum over red faces.
  };

  // Each call overwrites the same source and output, but the result is a copy, so several calls
  // can be compared. If the file cannot be loaded, the test fails and the measures stay zero.
  Measures Measure(const std::string& shapes) {
    Write("a.model.yaml",
          "colors: {red: '#ff0000', blue: '#0000ff'}\nshapes: {cube: {box: 1, top: red}}\nmodel: " + shapes);
    BakeCleanly();
    tinygltf::Model file;
    std::string error, warning;
    Measures measures;
    if (!tinygltf::TinyGLTF().LoadBinaryFromFile(&file, &error, &warning, OutPath("a.glb"))) {
      ADD_FAILURE() << error;
      return measures;
    }
    const tinygltf::Primitive& mesh = file.meshes.at(0).primitives.at(0);
    // Looks only at the buffer view's offset, so it relies on each accessor starting where its
    // view does, with tightly packed values in the first buffer.
    const auto data = [&](int accessor) -> const void* {
      return &file.buffers[0].data[file.bufferViews[file.accessors[accessor].bufferView].byteOffset];
    };
    const auto* points = static_cast<const glm::vec3*>(data(mesh.attributes.at("POSITION")));
    const auto* normals = static_cast<const glm::vec3*>(data(mesh.attributes.at("NORMAL")));
    const auto* colors = static_cast<const glm::vec4*>(data(mesh.attributes.at("COLOR_0")));
    const auto* index = static_cast<const uint32_t*>(data(mesh.indices));
    for (size_t i = 0; i < file.accessors[mesh.indices].count; i += 3) {
      const glm::vec3 a = points[index[i]], b = points[index[i + 1]], c = points[index[i + 2]];
      // Half the cross product has the triangle's area as its length and points to the side from
      // which the corners run counter-clockwise. The check below holds that side against the
      // stored normal.
      const glm::vec3 area = glm::cross(b - a, c - a) / 2.f;
      EXPECT_GE(glm::dot(area, normals[index[i]]), -1e-6f);
      // The signed volume of the tetrahedron between the triangle and the origin. Faces turned
      // towards the origin count as negative, so a closed surface adds up to what it encloses,
      // wherever it stands.
      const float volume = glm::dot(a, area) / 3;
      measures.volume += volume;
      // The mean of a tetrahedron's four corners, one of them the origin, weighted by its volume.
      // The division after the loop needs a total that is not zero.
      measures.centre += volume * (a + b + c) / 4.f;
      measures.opening += area;
      if (colors[index[i]].a == 0) measures.glowingArea += glm::length(area);
      if (colors[index[i]] == glm::vec4(1, 0, 0, 1)) measures.redness += area;
    }
    measures.centre /= measures.volume;
    return measures;
  }
};

// The cubes stand at z = -3, -1, 1 and 3, where the ramp is 1, 3, 5 and 7 high. The cover rules
// out the first and `below: 6` the last, which leaves two cubes centred at heights 3 and 5. A
// slope limit of 40 degrees rules out the whole ramp.
TEST_F(ModelTest, PlantsCopiesOnlyOnOpenGround) {
  // A ramp that rises by 45 degrees from z = -4 to 4, and four cubes along it, the first under a cover.
  const std::string ground =
      "[{extrude: [[-4, 0], [4, 0], [4, 8]], axis: x, height: 2}, "
      "{box: 1, at: [0, 9, -3]}";
  const auto planted = [&](const std::string& limits) {
    return Measure(ground + ", {box: 1, grid: {count: [1, 1, 4], step: 2}, plant: {" + limits + "}}]");
  };
  const Measures bare = Measure(ground + "]"), wooded = planted("below: 6");
  EXPECT_NEAR(wooded.volume - bare.volume, 2, 0.01f);
  EXPECT_NEAR(wooded.centre.y * wooded.volume - bare.centre.y * bare.volume, 3 + 5, 0.01f);
  EXPECT_NEAR(planted("slope: 40").volume, bare.volume, 0.01f);
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
  // Worked by hand: the tube has a cross-section of 0.5 and a length of 9, hence 4.5; the lathe is
  // a square ring of area 8 - 2 and height 1, hence 6. The negative scale in the first box must
  // not turn it inside out, which would make its volume negative.
  const std::pair<const char*, float> VOLUMES[] = {
      {"{box: [1, 2, 3], axis: x, scale: [-1, 1, 1]}", 6},
      {"{box: 2, bevel: 0.1}", 7.89f},
      {"{box: 3, taper: 0}", 9},
      {"{loft: [[2, 1], [0, 1], [-1, 1]], profile: box, smooth: 3}", 3},
      {"{loft: [[0, 0], [3, 2]], profile: diamond, axis: y}", 2},
      {"{extrude: [[0, 0], [2, 0], [2, 2], [1, 2], [1, 1], [0, 1]], symmetric: true, height: 1}", 6},
      {"{wing: 2, chord: 1, thickness: 1, sweep: 30, dihedral: 10, tip: red, mirror: x}", 2},
      {"{fin: [[0, 1, 2], [3, 0, 2]], thickness: 1}", 3},
      {"{tube: [[0, 0, 0], [0, 3, 0], [3, 3, 0], [3, 3, 3]], radius: 0.5, sides: 4}", 4.5f},
      {"{lathe: [[1, 0], [2, 0], [2, 1], [1, 1]], loop: true, sides: 4}", 6},
      {"{sphere: 1, sides: 64, rings: 32}", 4.18f},
      {"{rock: 1, rough: 0}", 2.54f},
      {"{use: cube, at: [3, 0, 0], repeat: {count: 2, step: [2, 0, 0]}, radial: 3}", 6},
      {"{use: cube, grid: {count: [2, 1, 2], step: 2}, scatter: {count: 3, area: [20, 0, 20], spacing: 5}}",
       12},
  };
  for (const auto& [shape, volume] : VOLUMES) {
    SCOPED_TRACE(shape);
    const Measures measures = Measure(shape);
    EXPECT_NEAR(measures.volume, volume, 0.02f);
    EXPECT_LT(glm::length(measures.opening), 1e-3f);
  }
}

// The box goes from (2, 0, 0) to (0, 2, 0), (0, 0, 2) and back to (2, 0, 0). Moving it gives (2,
// 1, 3), and the file's mirrored x gives (-2, 1, 3).
TEST_F(ModelTest, TurnsAboutZThenXThenYAndMirrorsXInTheFile) {
  // Right, then up, then forward, then right again: which is -x in the file.
  const Measures measures = Measure("{group: {box: 1, at: [2, 0, 0]}, rotate: [90, 90, 90], at: [0, 1, 3]}");
  EXPECT_LT(glm::distance(measures.centre, glm::vec3(-2, 1, 3)), 1e-4f);
}

// Across the cube's height of 1 the shadow shifts by 0.5 and 0.25, which stretches the unit square
// to 1 + 0.5 + 0.25 = 1.75. A box below the ground casts none.
TEST_F(ModelTest, AShadowCoversTheOutlineThatTheSunSees) {
  const std::string shadow = ", shadow: {fall: [0.5, -0.25], color: glow blue}}";
  EXPECT_NEAR(Measure("{box: 1, at: [0, 3, 0]" + shadow).glowingArea, 1.75f, 1e-4f);
  EXPECT_FLOAT_EQ(Measure("{box: 1, at: [0, -3, 0]" + shadow).glowingArea, 0);
}

TEST_F(ModelTest, InnerColoursWinUnlessRedefinedOrPaintedOver) {
  EXPECT_FLOAT_EQ(Measure("{use: cube, color: blue}").redness.y, 1);
  EXPECT_FLOAT_EQ(Measure("{use: cube, colors: {red: glow blue}}").glowingArea, 1);

  // The outline has an area of 0.04 and its mirror image doubles that. Paint replaces the red
  // beneath it, so 0.92 of the top is left.
  const Measures marked = Measure(
      "{use: cube, paint: [{outline: [[0.1, 0], [0.5, 0], [0.2, 0.1], [0.1, 0.4]], mirror: x, facing: up, "
      "color: glow blue}]}");
  EXPECT_NEAR(marked.glowingArea, 0.08f, 1e-4f);
  EXPECT_NEAR(marked.redness.y, 0.92f, 1e-4f);
  // The walls 5 wide hold 2 columns of 3 windows and the walls 3 wide hold 1 column: 2 * (6 + 3) =
  // 18.
  EXPECT_NEAR(Measure("{box: [5, 7, 3], windows: {size: 1, gap: 1, color: glow red}}").glowingArea, 18,
              1e-3f);
}

}  // namespace
