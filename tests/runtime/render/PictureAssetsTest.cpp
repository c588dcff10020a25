#include "runtime/assets/Content.h"
#include "runtime/render/Mesh.h"
#include "runtime/render/Texture.h"
#include "support/SceneTest.h"

namespace {

using namespace std::string_literals;
using testing::SizeIs;
using PictureAssetsTest = SceneTest;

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
  json.replace(json.find(damage.first), damage.first.size(), damage.second);
  json.resize((json.size() + 3) / 4 * 4, ' ');
  const auto length = static_cast<std::uint32_t>(json.size());
  return "glTF" + Bytes({2U, length + 76, length}) + "JSON" + json + Bytes({48U}) + "BIN\0"s +
         Bytes<float>({0, 0, 0, 0, 0, 1, 1, 0, 0}) + Bytes({0xFF0000FFU, 0x000000FFU, 0xFF0000FFU});
}

TEST_F(PictureAssetsTest, AModelComesIntoLeftHandedSpaceWithItsFacesOutward) {
  rt::Content::Add("Triangle.glb", TriangleFile());
  const auto mesh = rt::Resources::Load<rt::Mesh>("Triangle");
  ASSERT_TRUE(mesh);
  const auto corner = [&](int i) { return mesh->positions()[mesh->triangles()[i]]; };
  EXPECT_THAT(mesh->bounds().min, IsNear(-11, 0, 0));
  EXPECT_THAT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), IsNear(rt::UP));
  EXPECT_EQ(mesh->surfaces()[0].glow, 0);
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
    const std::string path = fmt::format("Damaged{}", ++number);
    rt::Content::Add(path + ".glb", file);
    EXPECT_FALSE(rt::Resources::Load<rt::Mesh>(path)) << path;
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << path;
  }
}

TEST_F(PictureAssetsTest, AMeshBuiltInCodeRefusesIndicesThatNameNoVertex) {
  const std::vector<rt::Vec3> corners{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
  EXPECT_THAT(rt::Mesh(corners, std::vector{0, 1, 2}).surfaces()[0].normal, IsNear(rt::UP));
  for (const std::vector<int>& indices : {std::vector{0, 1, 3}, {0, -1, 2}, {0, 1}}) {
    EXPECT_TRUE(rt::Mesh(corners, indices).triangles().empty());
    EXPECT_THAT(TakeErrors(), SizeIs(1));
  }
}

TEST_F(PictureAssetsTest, ATextureKnowsItsSizeFromTheHeadOfItsFile) {
  const std::string png = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s;
  const struct {
    std::string bytes;
    int width, height;
  } cases[] = {
      {png + "\0\0\x01\x02\0\0\0\x40IEND"s, 258, 64},
      {png + "\0\0\x01\x02\0\0\0\x40"s, 0, 0},
      {"RIFF\x11\0\0\0WEBPVP8L\5\0\0\0/\x01\xC1\x0F\0"s, 258, 64},
      {"RIFF\x40\0\0\0WEBPVP8L\5\0\0\0/\x01\xC1\x0F\0"s, 0, 0},
      {"RIFF", 0, 0},
      {"\xFF\xD8\xFF\xE0\0\x04xx\xFF\xC2\0\x11\x08\0\x30\x01\0\xFF\xD9"s, 256, 48},
      {png + "\xFF\xFF\xFF\xFF\0\0\0\x40IEND"s, 0, 0},
      {png, 0, 0},
      {"\xFF\xD8\xFF\xE0\xFF\xFF\xFF\xD9"s, 0, 0},
      {"<html>", 0, 0},
  };
  for (const auto& [bytes, width, height] : cases) {
    const auto texture = rt::Texture::FromFileBytes(bytes);
    EXPECT_EQ(texture ? texture->width() : 0, width);
    EXPECT_EQ(texture ? texture->height() : 0, height);
  }
}

}  // namespace
