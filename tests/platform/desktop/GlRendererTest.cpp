/*
 * Draws small scenes into an offscreen window and compares single pixels of the captured frame.
 * NextAt steps the world first, so that changes to its objects show, while At draws the picture
 * list as it stands. Shapes put on the list by hand therefore come after a Step and are read with
 * At. The fixture's tests run once for each of two anti-aliasing modes; the window's bars are
 * checked by arithmetic alone, without drawing.
 */
#include "platform/desktop/GlRenderer.h"

#include "platform/desktop/Window.h"
#include "runtime/assets/Content.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Material.h"
#include "runtime/render/Picture.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Texture.h"
#include "support/Allocations.h"
#include "support/LyingPictures.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

namespace {

using platform::GlRenderer;
using rt::ColorBytes;

constexpr int SIDE = 64;
constexpr ColorBytes RED{255, 0, 0, 255};
constexpr ColorBytes GREEN{0, 255, 0, 255};
constexpr ColorBytes BLUE{0, 0, 255, 255};
constexpr ColorBytes WHITE{255, 255, 255, 255};

/// Draws, with and without anti-aliasing, through a camera that sees -1..1 each way against blue.
class GlRendererTest : public SceneTest, public testing::WithParamInterface<GlRenderer::AntiAliasing> {
 protected:
  GlRendererTest() {
    // The camera's width follows from the display's shape, so the display takes the window's
    // square size before the camera is built.
    platform.display.pixels = window.size();
    Build("Eye: {position: [0, 0, -10], Camera: {orthographic: true, halfHeight: 1, background: '#0000ff'}}");
  }

  /// The colour at a point of the last frame, in the camera's units.
  ColorBytes At(float x, float y) {
    renderer.Draw(rt::Picture::list());
    // The capture's rows count from the top: (-0.5, 0.5) is column 16, row 16. An x of 1 would
    // give column 64, one past the last, and so would a y of -1 for the rows.
    return renderer.Capture().at(rt::ToInt((1 + x) * SIDE / 2), rt::ToInt((1 - y) * SIDE / 2));
  }

  ColorBytes NextAt(float x, float y) {
    Step();
    return At(x, y);
  }

  // Declared before the renderer, which is built on it and so is destroyed first.
  platform::Window window{{.width = SIDE, .height = SIDE, .offscreen = true}};
  GlRenderer renderer{window, GetParam()};
};

INSTANTIATE_TEST_SUITE_P(, GlRendererTest,
                         testing::Values(GlRenderer::AntiAliasing::WhereFast,
                                         GlRenderer::AntiAliasing::Always));

TEST_P(GlRendererTest, ATintIsAddedToTheLitModelAndItsAlphaHides) {
  Build("Model: {MeshRenderer: {mesh: {shape: Quad}, color: '#000000'}}");
  rt::Material& material = Find<rt::Renderer>().OwnMaterial();
  // A black tint adds nothing, so this is the lit model alone, against which the red one is
  // measured.
  const auto plain = NextAt(0, 0);
  EXPECT_LT(plain[0], 30);
  material.color({1, 0, 0, 1});
  const auto tinted = NextAt(0, 0);
  EXPECT_GT(tinted[0], plain[0] + 80);
  EXPECT_EQ(tinted[1], plain[1]);
  material.color(rt::CLEAR);
  EXPECT_EQ(NextAt(0, 0), BLUE);
}

TEST_P(GlRendererTest, FrontFacesShowAlsoWhenTheModelOrTheProjectionIsMirrored) {
  Build("Wing: {position: [0.5, 0.5, 0], MeshRenderer: {mesh: {shape: Quad}, material: {shader: Unlit}}}");
  EXPECT_EQ(NextAt(0.5, 0.5), WHITE);
  // A negative scale turns the winding of the triangles round, which would make front faces look
  // like back faces if the renderer did not allow for it.
  Find("Wing").transform().localScale({-1, 1, 1});
  EXPECT_EQ(NextAt(0.5, 0.5), WHITE);

  auto& camera = Find<rt::Camera>();
  camera.projection(camera.projection() * rt::Compose(rt::ZERO, {}, {-1, 1, 1}));
  // The mirrored projection moves the wing to the left, but its faces now wind the wrong way and
  // are culled until the camera is told to invert that.
  EXPECT_EQ(NextAt(-0.5, 0.5), BLUE);
  camera.invertCulling = true;
  EXPECT_EQ(NextAt(-0.5, 0.5), WHITE);
}

TEST_P(GlRendererTest, FogAndSolidsHideAllButTheTopQueueAndTheSkyFillsTheRest) {
  Build(R"(
    Air:
      Environment: {fog: true, fogColor: '#00ff00', fogStart: 1, fogEnd: 5,
                    sky: {shader: Sky, sky: {top: '#ffffff', horizon: '#ffffff', bottom: '#ffffff'}}}
    Tower: {MeshRenderer: {mesh: {shape: Quad}}}
    Cloud: {position: [-0.5, 0, 5], MeshRenderer: {mesh: {shape: Quad}, color: '#ff0000', material: {shader: Unlit, fog: false}}}
    Shot: {position: [0.5, 0, 5], MeshRenderer: {mesh: {shape: Quad}, color: '#ff0000', material: {shader: Unlit, queue: Top}}})");
  // The tower is 10 units from the camera, past the fog's end at 5, so it is wholly green. It also
  // hides the cloud, which lies behind it.
  EXPECT_EQ(NextAt(-0.25, 0), GREEN);
  // Here the cloud reaches past the tower's edge at -0.5, and its material takes no fog.
  EXPECT_EQ(At(-0.75, 0), RED);
  // The shot lies behind the tower too, yet the top queue shows through both tower and fog.
  EXPECT_EQ(At(0.25, 0), RED);
  EXPECT_EQ(At(0, 0.75), WHITE);
}

TEST_P(GlRendererTest, FlatTrianglesAreClippedAndFollowTheirTexture) {
  const auto texture = rt::Texture::Blank(1, 1);
  std::ranges::copy(RED, texture->EditPixels().begin());
  Step();
  // The triangle alone would cover the whole window, as its long side runs through the far corner
  // at (64, 64). Only the clip to the lower left quarter, 32 by 32, leaves the point above it
  // blue.
  rt::Picture::list().AddFlat(texture, {0, 0, SIDE / 2.0F, SIDE / 2.0F},
                              std::vector<rt::FlatVertex>{{{0, 0}}, {{0, SIDE * 2}}, {{SIDE * 2, 0}}},
                              std::vector{0U, 1U, 2U});
  EXPECT_EQ(At(-0.5, -0.5), RED);
  EXPECT_EQ(At(-0.5, 0.5), BLUE);
  // No step and no new shape: the same list is drawn again, so the edit itself must reach the
  // device.
  std::ranges::copy(GREEN, texture->EditPixels().begin());
  EXPECT_EQ(At(-0.5, -0.5), GREEN);
}

TEST_P(GlRendererTest, APictureEffectMovesThePictureByItsProperties) {
  Build(
      "Block: {position: [0.5, 0, 0], MeshRenderer: {mesh: {shape: Quad}, material: {shader: Unlit}, color: "
      "'#ff0000'}}");
  const auto crt = std::make_shared<rt::Material>(rt::Shader::Kind::Crt);
  // The point at -0.5 lies at 0.25 of the width and now shows what was at 0.75, where the block
  // is.
  crt->Set("_Offset", {0.5, 0, 0, 0});
  crt->Set("_ScanLineTail", 1.5F);
  Find<rt::Camera>().CopyPictureThrough(crt);
  EXPECT_GT(NextAt(-0.5, 0)[0], 128);
  // The effect holds for one frame, so the next shows the block in its own place again.
  EXPECT_EQ(NextAt(-0.5, 0), BLUE);
}

TEST_P(GlRendererTest, ASavedPictureLoadsUprightAndACorruptOneIsOneError) {
  Build("Mark: {position: [-0.5, 0.5, 0], MeshRenderer: {mesh: {shape: Quad}, material: {shader: Unlit}}}");
  // Draws the frame that is saved below; the colour itself is not needed.
  NextAt(0, 0);
  const TempFolder folder;
  ASSERT_TRUE(renderer.SavePng(folder.path() + "/Saved.png"));
  rt::Content::Mount(folder.path());
  // Its start and end are whole, so only decoding shows the damage.
  const std::string saved = *rt::Content::Read("Saved.png");
  rt::Content::Add("Cut.png", saved.substr(0, 50) + saved.substr(saved.size() - 20));
  // With the original hidden, white can only come from the saved picture.
  Find("Mark").active(false);
  Build(R"(
    Saved: {SpriteRenderer: {texture: Saved, size: 2}}
    Cut: {SpriteRenderer: {texture: Cut, size: 2}})");

  EXPECT_EQ(NextAt(-0.5, 0.5), WHITE);
  EXPECT_EQ(NextAt(-0.5, -0.5), BLUE);
  // Two frames have been drawn by now, yet the damaged file is reported once.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cut")));
}

/// The decoder's reading of the header decides whether a file becomes a texture, so one that holds more than
/// its bound is none. Damage that the header does not show is found at the first draw, before anything is
/// allocated for the pixels: one error each, and a clear stand-in.
TEST_P(GlRendererTest, AFileOverItsBoundIsNoTextureAndADamagedOneIsOneErrorAtItsFirstDraw) {
  constexpr int BOUND = 1024;
  constexpr std::size_t MIB = std::size_t{1} << 20;
  for (const LyingPicture& lying : LyingPictures()) {
    SCOPED_TRACE(lying.name);
    EXPECT_LT(PeakMemoryGrowth([&] { EXPECT_FALSE(rt::Texture::FromFileBytes(lying.bytes, BOUND)); }), MIB);
  }

  using namespace test_pictures;
  const auto drawOnce = [&](const std::string& bytes) {
    Step();
    const auto texture = rt::Texture::FromFileBytes(bytes, BOUND);
    ASSERT_TRUE(texture);
    rt::Picture::list().AddFlat(texture, {0, 0, SIDE / 2.0F, SIDE / 2.0F},
                                std::vector<rt::FlatVertex>{{{0, 0}}, {{0, SIDE * 2}}, {{SIDE * 2, 0}}},
                                std::vector{0U, 1U, 2U});
    EXPECT_EQ(At(-0.5, -0.5), BLUE);
  };
  const std::string damaged[] = {WithChunk(Png(false, BOUND), "tEXt", "a", INT32_MAX, true),
                                 CutInScan(Jpeg(JpegCoding::Baseline, BOUND))};
  drawOnce(damaged[0]);  // The device meets a picture with mipmaps first here.
  for (const std::string& bytes : damaged) {
    // Decoded, a picture of 1024 by 1024 would take 4 MiB, so this bound shows that its pixels
    // were not allocated.
    EXPECT_LT(PeakMemoryGrowth([&] { drawOnce(bytes); }), bytes.size() + MIB);
  }
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("it is no whole picture")));
}

TEST(WindowTest, ThePictureKeepsItsShapeBetweenBars) {
  // A height of 900 allows a width of 1600, and the 400 left over make two bars of 200.
  EXPECT_EQ(platform::FitShape(16.F / 9, {2000, 900}), (rt::Rect{200, 0, 1600, 900}));
  EXPECT_EQ(platform::FitShape(16.F / 9, {1600, 1200}), (rt::Rect{0, 150, 1600, 900}));
  // An empty window still gives a size of 1 by 1, not zero.
  EXPECT_EQ(platform::FitShape(16.F / 9, {0, 0}).size(), rt::Vec2(1, 1));
}

}  // namespace
