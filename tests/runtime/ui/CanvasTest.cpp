/*
 * Checks where canvas elements land on the screen and how they are batched for drawing. Show puts
 * the given children on a canvas and Drawn gives the resulting rectangle, while other tests read
 * vertices and batches from rt::Picture directly. Unless a test changes it, the screen is 1280 by
 * 720 with y pointing up.
 */
#include "UiTest.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"

namespace {

using rt::Rect;
using rt::Vec2;

using CanvasTest = UiTest;

TEST_F(CanvasTest, PlacesARectangleByItsAnchor) {
  // Filling has no rectangle of its own and fills Box, so what is drawn is Box's place. A
  // stretched size is added to the anchored span: -40 makes 1280 into 1240. For the span, half of
  // 1280 is 640 and a quarter is 320, so -20 leaves 300 starting at 650.
  const std::pair<std::string, Rect> cases[] = {
      {"{size: [200, 60]}", {540, 330, 200, 60}},
      {"{anchor: TopLeft, at: [20, -20], size: [200, 60]}", {20, 640, 200, 60}},
      {"{anchor: BottomRight, pivot: 0.5, size: 100}", {1230, -50, 100, 100}},
      {"{anchor: Stretch, size: -40}", {20, 20, 1240, 680}},
      {"{anchor: StretchTop, at: [0, -10], size: [0, 50]}", {0, 660, 1280, 50}},
      {"{span: [0.5, 0, 0.25, 0.5], size: -20}", {650, 10, 300, 340}},
  };
  for (const auto& [fields, expected] : cases) {
    Restart();
    Show(" {Box: {RectTransform: " + fields + ", children: {Filling: {Image: {}}}}}");
    EXPECT_EQ(Drawn(), expected) << fields;
  }
}

TEST_F(CanvasTest, FollowsTheScreenAndKeepsTheReferencePictureWhole) {
  Show(" {Corner: {RectTransform: {anchor: TopRight, at: -10, size: 100}, Image: {}}}");
  platform.display.pixels = {640, 480};
  Step();
  // The scale is the smaller of 640/1280 and 480/720, so 0.5. The size of 100 becomes 50 and the
  // margin 5, which gives 640 - 5 - 50 = 585.
  EXPECT_EQ(Drawn(), (Rect{585, 425, 50, 50}));
  // Canvas points are measured from the center: the screen is 1280 by 960 units at this scale, so
  // its top right corner is at (640, 480).
  EXPECT_EQ(Find<rt::Canvas>().ScreenToCanvas({640, 480}), Vec2(640, 480));
}

TEST_F(CanvasTest, CodeMayMoveARectangleByItsTransformOrByItsAnchor) {
  Show(" {Frame: {active: false, RectTransform: {anchor: Left, at: [40, 0], size: 10}}}");
  auto& frame = Find<rt::RectTransform>("Frame");
  frame.transform().localPosition({0, -90, 0});
  frame.object().active(true);
  Step();
  EXPECT_THAT(frame.transform().localPosition(), IsNear(0, -90, 0));
  // The left edge is 640 units left of the center, so a local x of 0 is 640 from the anchor.
  EXPECT_EQ(frame.at(), Vec2(640, -90));

  frame.at({5, 5});
  // Copied before the next step, so the copy has to carry the new anchor position along.
  const rt::Object& copy = frame.object().Copy(frame.transform().parent());
  Step();
  EXPECT_THAT(frame.transform().localPosition(), IsNear(-635, 5, 0));
  EXPECT_THAT(copy.transform().localPosition(), IsNear(-635, 5, 0));
}

TEST_F(CanvasTest, AGridSpreadsItsChildrenOnceEvenWhenCopied) {
  Show(" {Keys: {Grid: {step: [10, -20], columns: 2}, children: {A: {}, B: {}, C: {}}}}");
  // Two columns and two rows are centered on the grid, so each child is half a step from the
  // middle.
  EXPECT_THAT(Find("B").transform().localPosition(), IsNear(5, 10, 0));
  EXPECT_THAT(Find("Keys").Copy().transform().Find("C")->localPosition(), IsNear(-5, -10, 0));
}

TEST_F(CanvasTest, SlicedCornersKeepTheirSizeAndAFillCutsTheRest) {
  Show(" {Bar: {RectTransform: {size: [400, 100]}, Image: {sprite: UI/Kit/Shape/plate, slice: 16}}}");
  const std::vector<rt::FlatVertex>& vertices = rt::Picture::list().flatVertices;
  ASSERT_EQ(vertices.size(), 9 * 4);
  EXPECT_EQ(vertices[2].position - vertices[0].position, Vec2(16, 16));
  EXPECT_NEAR(vertices[2].uv.x, 1 / 3.0, 1e-5);

  Find<rt::Image>().fill = 0.25F;
  Step();
  // A quarter of the 400 units remains, measured from the left edge at 440.
  EXPECT_EQ(Drawn(), (Rect{440, 310, 100, 100}));
}

TEST_F(CanvasTest, GroupsMultiplyAlphaAndMasksNest) {
  Show(R"(
    Outer:
      RectTransform: {size: 200}
      CanvasGroup: {alpha: 0.5}
      Mask: {}
      children:
        Inner: {RectTransform: {at: 100, size: 200}, CanvasGroup: {alpha: 0.4}, Mask: {}, Image: {}})");
  const rt::DrawList& list = rt::Picture::list();
  // Outer covers x 540 to 740 and Inner 640 to 840, so 100 units are common to both; the same
  // holds for y. The alphas multiply to 0.2, which is 51 of 255.
  EXPECT_EQ(list.flatBatches.at(0).clip, (Rect{640, 360, 100, 100}));
  EXPECT_EQ(list.flatVertices.at(0).color[3], 51);
}

TEST_F(CanvasTest, ControlsSideBySideShareDrawCallsButWhatOverlapsKeepsItsOrder) {
  Show(R"(
    Column:
      Grid: {step: [0, -120]}
      children:
        A: &plate
          RectTransform: {size: [200, 60]}
          Image: {sprite: UI/Kit/Shape/plate}
          Text: {text: Play}
        B: *plate
        C: *plate
    Cover: {active: false, RectTransform: {size: 20}, Image: {sprite: UI/Kit/Shape/plate}})");
  const std::vector<rt::FlatBatch>& batches = rt::Picture::list().flatBatches;
  // The controls do not overlap, so their three images can share one batch and their three texts
  // another.
  EXPECT_EQ(batches.size(), 2);

  Find("Cover").active(true);
  Step();
  // Cover lies over B's text and must be drawn after it, so it cannot join the first batch despite
  // using the same texture.
  ASSERT_EQ(batches.size(), 3);
  EXPECT_EQ(batches[2].texture, batches[0].texture);
}

}  // namespace
