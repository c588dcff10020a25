/*
 * Renders small scenes and inspects the resulting draw counts and instance list. Objects with the
 * same mesh and drawing state share a call, with tint kept per instance, and the list's order
 * shows how queue, transparency and distance are weighed.
 */
#include "runtime/render/DrawList.h"
#include "runtime/render/Material.h"
#include "runtime/render/MeshRenderer.h"
#include "runtime/render/Picture.h"
#include "support/SceneTest.h"

namespace {

using BatcherTest = SceneTest;

TEST_F(BatcherTest, TintedCopiesShareACallAndKeepTheirOwnTint) {
  Build(R"(
    Eye: {Camera: {}}
    Enemy: {position: [0, 0, 10], MeshRenderer: {mesh: {shape: Shard}}}
    Shot: {position: [0, 0, 10], SpriteRenderer: {}})");
  const auto tinted = [](rt::Color tint) {
    Find("Enemy").Copy().Get<rt::Renderer>()->OwnMaterial().color(tint);
  };
  tinted({1, 0, 0, 1});
  // The original and 1999 copies make 2000 sprites of two triangles each. They are created between
  // the tinted copies, so sharing a call cannot depend on creation order.
  for (int i = 1; i < 2000; ++i) Find("Shot").Copy();
  tinted(rt::WHITE);
  tinted(rt::CLEAR);
  Step();

  EXPECT_EQ(platform.display.counts.drawCalls, 2);
  EXPECT_EQ(platform.display.counts.triangles, 3 * 4 + 2000 * 2);
  const auto& instances = rt::Picture::list().instances;
  EXPECT_THAT(rt::Vec3(instances[0].tint), IsNear(0, 0, 0));
  EXPECT_THAT(rt::Vec3(instances[1].tint), IsNear(1, 0, 0));
  EXPECT_THAT(rt::Vec3(instances[2].tint), IsNear(1, 1, 1));
}

TEST_F(BatcherTest, DrawsByQueueThenSolidsFromNearAndCloudsFromFar) {
  // Each x is the object's expected place in the drawing order, and the scene lists them
  // backwards. Solids go first from near to far, z 40 then 95. Blended ones follow from far to
  // near, 70, 60, 30, where alpha 0.5 counts the shard among them. Smoke at 20 precedes Glow at 80
  // because queue outranks distance, and Top comes last.
  Build(R"(
    Eye: {Camera: {}}
    EnemyShot: {position: [8, 0, 90], SpriteRenderer: {material: {shader: Unlit, queue: Top}}}
    Glow: {position: [7, 0, 80], SpriteRenderer: {material: {shader: Additive}}}
    Smoke: {position: [6, 0, 20], SpriteRenderer: {material: {shader: Unlit, queue: Effects}}}
    NearCloud: {position: [5, 0, 30], SpriteRenderer: {}}
    FarCloud: {position: [4, 0, 60], SpriteRenderer: {}}
    Fading: {position: [3, 0, 70], MeshRenderer: {mesh: {shape: Shard}, color: [1, 1, 1, 0.5]}}
    Ground: {position: [2, 0, 95], MeshRenderer: {mesh: {shape: Quad}}}
    Craft: {position: [1, 0, 40], MeshRenderer: {mesh: {shape: Shard}}})");
  Step();
  std::vector<float> xs;
  // The last column of the instance's first row holds its world x.
  for (const rt::MeshInstance& instance : rt::Picture::list().instances) xs.push_back(instance.rows[0].w);
  EXPECT_THAT(xs, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

}  // namespace
