/*
 * Checks how meshes and textures are read from file bytes, and what becomes of damaged ones.
 * TriangleFile assembles a binary glTF file in memory, optionally with one piece of its JSON
 * replaced, and the model tests load it through Content and Resources as if it were on disk.
 * Textures are decoded straight from bytes, and meshes are also built from vertex lists.
 */
#include "runtime/assets/Content.h"
#include "runtime/render/Mesh.h"
#include "runtime/render/Texture.h"
#include "support/LyingPictures.h"
#include "support/SceneTest.h"

namespace {

using namespace std::string_literals;
using testing::SizeIs;
using PictureAssetsTest = SceneTest;

// Copies the values as they lie in memory, so on a little-endian machine they come out in the byte
// order glTF wants.
template <class T>
std::string Bytes(std::initializer_list<T> values) {
  return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

/// One triangle facing +y, moved along x by its node. `damage` replaces a piece of the document.
std::string TriangleFile(std::pair<std::string, std::string> damage = {}) {
  std::string json = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],
    "nodes":[{"mesh":0,"translation":[10,0,0]}],
    "meshes":[{"primitives":[{"attributes":{"POSITION":0,"COLOR_0":1}}]}],
    "accessors":[{"bufferView":0,"componentType":5126,"type":"VEC3","count":3},
                 {"bufferView":0,"byteOffset":36,"componentType":5121,"normalized":true,"type":"VEC4","count":3}],
    "bufferViews":[{"buffer":0,"byteLength":48}],"buffers":[{"byteLength":48}]})";
  // The replacement comes before the lengths are taken, so a damaged document still has a correct
  // header and fails for the intended reason alone. A piece that does not occur makes replace
  // throw.
  json.replace(json.find(damage.first), damage.first.size(), damage.second);
  // Chunks must end on a multiple of four bytes, and JSON is padded with spaces: 401 bytes would
  // become 404.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  const auto length = static_cast<std::uint32_t>(json.size());
  // The 76 bytes beside the JSON are the file header of 12, two chunk headers of 8 and the binary
  // data of 48: three positions of 12 bytes and three colors of 4.
  return "glTF" + Bytes({2U, length + 76, length}) + "JSON" + json + Bytes({48U}) + "BIN\0"s +
         Bytes<float>({0, 0, 0, 0, 0, 1, 1, 0, 0}) + Bytes({0xFF0000FFU, 0x000000FFU, 0xFF0000FFU});
}

TEST_F(PictureAssetsTest, AModelComesIntoLeftHandedSpaceWithItsFacesOutward) {
  rt::Content::Add("Triangle.glb", TriangleFile());
  const auto mesh = rt::Resources::Load<rt::Mesh>("Triangle");
  ASSERT_TRUE(mesh);
  const auto corner = [&](int i) { return mesh->positions()[mesh->triangles()[i]]; };
  // The node moves x to between 10 and 11, and the change of handedness negates it, so the minimum
  // is -11. That mirroring would also turn the face over, so the corner order has to be reversed
  // to keep it facing up.
  EXPECT_THAT(mesh->bounds().min, IsNear(-11, 0, 0));
  EXPECT_THAT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), IsNear(rt::UP));
  EXPECT_EQ(mesh->surfaces()[0].glow, 0);
  // The second vertex has an alpha of 0 in the file. It comes out as full glow, and the color
  // itself is opaque.
  EXPECT_EQ(mesh->surfaces()[1].glow, 1);
  EXPECT_EQ(mesh->surfaces()[1].color, (rt::Color{1, 0, 0, 1}));
}

TEST_F(PictureAssetsTest, ADamagedModelIsOneError) {
  int number = 0;
  for (const std::string& file : {
           "no model"s,
           TriangleFile().substr(0, 200),
           TriangleFile({R"("VEC3","count":3)", R"("VEC3","count":300)"}),
           TriangleFile({R"("VEC4","count":3)", R"("VEC4","count":2)"}),
           TriangleFile({R"("POSITION":0)", R"("POSITION":7)"}),
           TriangleFile({R"("mesh":0)", R"("mesh":0,"children":[0])"}),
       }) {
    // Each file gets its own path, so no load can be answered with the result of an earlier one.
    const std::string path = fmt::format("Damaged{}", ++number);
    rt::Content::Add(path + ".glb", file);
    EXPECT_FALSE(rt::Resources::Load<rt::Mesh>(path)) << path;
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << path;
  }
}

TEST_F(PictureAssetsTest, AMeshBuiltInCodeRefusesIndicesThatNameNoVertex) {
  const std::vector<rt::Vec3> corners{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
  EXPECT_THAT(rt::Mesh(corners, std::vector{0, 1, 2}).surfaces()[0].normal, IsNear(rt::UP));
  // Index 3 is one past the last corner, -1 lies before the first, and two indices do not make a
  // triangle.
  for (const std::vector<int>& indices : {std::vector{0, 1, 3}, {0, -1, 2}, {0, 1}}) {
    EXPECT_TRUE(rt::Mesh(corners, indices).triangles().empty());
    EXPECT_THAT(TakeErrors(), SizeIs(1));
  }
}

/// The size is the decoder's reading of the header, whatever another reader would find there; the rest of the
/// file is read at the first draw.
TEST_F(PictureAssetsTest, ATextureHasTheSizeThatTheDecoderReadsFromTheHeadOfItsFile) {
  using namespace test_pictures;
  constexpr int SMALL = SMALL_SIDE;
  const std::string png = Png();
  // A side of 0 means that no texture is expected. The PNG cut to 20 bytes, for one, ends after
  // the width: 8 bytes of signature, 8 of chunk length and type, 4 of width.
  const struct {
    std::string name;
    std::string bytes;
    int side;
  } cases[] = {
      {"png", png, SMALL},
      {"arithmetic-coded jpeg", Jpeg(JpegCoding::Arithmetic), SMALL},
      {"jpeg with fill bytes", WithFillBytes(Jpeg()), SMALL},
      {"lossless webp", Webp(true), SMALL},
      {"a header that hides the picture's size", LyingPictures().front().bytes, LyingPicture::SIDE},
      {"damage after the header", WithChunk(png, "tEXt", "a", UINT32_MAX / 2, true), SMALL},
      {"a chunk before the image data that runs past the end", WithChunk(png, "tEXt", "a", 1 << 20), 0},
      {"png cut in its header", png.substr(0, 20), 0},
      {"webp whose file is shorter than it says", Webp(true).substr(0, 40), 0},
      {"html", "<html>", 0},
  };
  for (const auto& [name, bytes, side] : cases) {
    SCOPED_TRACE(name);
    const auto texture = rt::Texture::FromFileBytes(bytes);
    EXPECT_EQ(texture ? texture->width() : 0, side);
    EXPECT_EQ(texture ? texture->height() : 0, side);
  }
}

}  // namespace
