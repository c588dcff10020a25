/*
 * Checks how cameras convert between spaces, decide what they see and order their drawing. Each
 * test builds a small scene from YAML text, and most then advance it with Step and read
 * visibility, hooks or the draw list in rt::Picture. DrawingWitness sits on an object to record
 * its drawing hooks in order, and lets a test act from inside two of them.
 */
#include "runtime/render/Camera.h"

#include "runtime/render/DrawList.h"
#include "runtime/render/Picture.h"
#include "runtime/render/Renderer.h"
#include "support/SceneTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the drawing hooks of its object.
class DrawingWitness : public rt::Component {
 public:
  std::function<void()> onBeforeRender = [] {};
  std::function<void()> onVisible = [] {};

  // Empties the list while returning it, so each check covers just the hooks since the previous
  // one.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

 protected:
  void OnVisible() override {
    heard.emplace_back("visible");
    onVisible();
  }
  void OnInvisible() override { heard.emplace_back("invisible"); }
  void OnAboutToDraw() override { heard.emplace_back("draw"); }
  void OnBeforeCull() override { heard.emplace_back("cull"); }
  void OnBeforeRender() override {
    heard.emplace_back("before");
    onBeforeRender();
  }
  void OnAfterRender() override { heard.emplace_back("after"); }

 private:
  std::vector<std::string> heard;
};

using CameraTest = SceneTest;

TEST_F(CameraTest, PointsGoBetweenWorldViewportAndScreen) {
  Build(R"(
    Above: {position: [0, 100, 0], rotation: [90, 0, 0], Camera: {fieldOfView: 90, viewport: [0.25, 0, 0.5625, 1]}}
    Flat: {Camera: {orthographic: true, halfHeight: 9}})");
  // On a screen of 1280 by 720 this viewport starts at x 320 and is a square of 720. With 90
  // degrees of view it reaches 100 units each way at depth 100, and looking straight down turns
  // the camera's up into world +z.
  auto& above = Find<rt::Camera>("Above");
  EXPECT_THAT(above.ViewportToWorld({1, 1, 100}), IsNear(100, 0, 100));
  EXPECT_THAT(above.WorldToScreen({-100, 0, 0}), IsNear(320, 360, 100));
  EXPECT_THAT(above.ScreenToWorld(above.WorldToScreen({12, 30, -7})), IsNear(12, 30, -7));
  EXPECT_THAT(above.RayThrough({680, 720}).direction, IsNear(rt::Normalized(rt::Vec3(0, -1, 1))));
  EXPECT_THAT(Find<rt::Camera>("Flat").ViewportToWorld({0, 1, 5}), IsNear(-16, 9, 5));

  // The mirroring is the right-hand factor, so it acts on camera space before the projection does,
  // and x changes sign.
  above.projection(above.projection() * rt::Compose(rt::ZERO, {}, {-1, 1, 1}));
  EXPECT_THAT(above.ViewportToWorld({1, 1, 100}), IsNear(-100, 0, 100));
  above.ResetProjection();
  EXPECT_THAT(above.ViewportToWorld({1, 1, 100}), IsNear(100, 0, 100));
}

TEST_F(CameraTest, SenselessSettingsGiveNoNaN) {
  // These zeros can end up as divisors, so the checks ask for finite results and not for
  // particular values.
  Build("Eye: {scale: 0, Camera: {fieldOfView: 0, nearClip: 0, farClip: 0, viewport: [0, 0, 0, 0]}}");
  auto& camera = Find<rt::Camera>();
  EXPECT_TRUE(rt::IsFinite(camera.ScreenToWorld({3, 4, 0})));
  EXPECT_TRUE(rt::IsFinite(camera.WorldToScreen(rt::ZERO)));
  EXPECT_TRUE(rt::IsFinite(camera.RayThrough({3, 4}).direction));
  Step();
}

TEST_F(CameraTest, SeesWhatReachesIntoItsViewOnItsLayers) {
  // At depth 10 this view reaches 10 units up. Grazing spans 9 to 19 and is seen, while Above
  // begins at 11. Beyond lies past farClip, and Empty has no mesh to draw.
  Build(R"(
    Eye: {Camera: {fieldOfView: 90, farClip: 100, layers: [0]}}
    Ahead: {position: [0, 0, 10], SpriteRenderer: {}}
    Grazing: {position: [0, 14, 10], scale: 10, MeshRenderer: {mesh: {shape: Quad}}}
    Above: {position: [0, 16, 10], scale: 10, MeshRenderer: {mesh: {shape: Quad}}}
    Behind: {position: [0, 0, -10], SpriteRenderer: {}}
    Beyond: {position: [0, 0, 110], SpriteRenderer: {}}
    Masked: {position: [0, 0, 10], layer: 9, SpriteRenderer: {}}
    Empty: {position: [0, 0, 10], MeshRenderer: {}})");
  Step();
  std::vector<std::string> seen;
  for (const auto& renderer : rt::Scenes::FindAll<rt::Renderer>()) {
    if (renderer->visible()) seen.push_back(renderer->object().name());
  }
  EXPECT_THAT(seen, ElementsAre("Ahead", "Grazing"));
}

TEST_F(CameraTest, AnObjectIsVisibleWhileAnyCameraSeesIt) {
  Build(R"(
    Front: {Camera: {}}
    Rear: {rotation: [0, 180, 0], Camera: {}}
    Mine: {position: [0, 0, 10], SpriteRenderer: {}})");
  auto& witness = Find("Mine").Add<DrawingWitness>();
  Step();
  EXPECT_THAT(witness.Take(), ElementsAre("visible", "draw"));
  // Passing from Front's view into Rear's gives neither "invisible" nor a second "visible".
  witness.transform().position({0, 0, -10});
  Step();
  EXPECT_THAT(witness.Take(), ElementsAre("draw"));
  witness.transform().position({50, 0, 0});
  Step(2);
  EXPECT_THAT(witness.Take(), ElementsAre("invisible"));
}

TEST_F(CameraTest, HooksMayHideAndMakeRenderersDuringCulling) {
  Build(R"(
    Eye: {Camera: {}}
    First: {position: [0, 0, 10], SpriteRenderer: {}}
    Second: {position: [0, 0, 10], SpriteRenderer: {}})");
  auto& second = Find("Second").Add<DrawingWitness>();
  // The copies are made while Second is still active, but they join the drawing a frame later: 1
  // instance now, then First and 50 copies make 51.
  Find("First").Add<DrawingWitness>().onVisible = [&] {
    for (int i = 0; i < 50; ++i) second.object().Copy();
    second.object().active(false);
  };
  Step();
  EXPECT_THAT(second.Take(), IsEmpty());
  EXPECT_EQ(rt::Picture::list().instances.size(), 1);
  Step();
  EXPECT_EQ(rt::Picture::list().instances.size(), 51);
}

TEST_F(CameraTest, CamerasDrawByDepthFromWhereTheirHooksPutThem) {
  Build(R"(
    Late: {Camera: {depth: 5, backdrop: None}}
    Early: {Camera: {depth: -1}})");
  auto& shaker = Find("Late").Add<DrawingWitness>();
  // The view is taken after this hook, so a camera moved to x 3 shifts the world by -3, which the
  // matrix holds in its translation column.
  shaker.onBeforeRender = [&] { shaker.transform().position({3, 0, 0}); };
  Step();
  EXPECT_THAT(shaker.Take(), ElementsAre("cull", "before", "after"));
  const auto& views = rt::Picture::list().views;
  ASSERT_EQ(views.size(), 2);
  EXPECT_TRUE(views[0].clearsColor);
  EXPECT_THAT(rt::Vec3(views[1].worldToCamera[3]), IsNear(-3, 0, 0));
}

}  // namespace
