#include "frontend/menus/FrameInOut.h"
#include "frontend/menus/QXTextAlign.h"
#include "frontend/title/OpeningDemoPlayer.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "support/SceneTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MenuPartsTest : public SceneTest {
 protected:
  void BuildTextBox(std::string_view paragraphs) {
    Build(fmt::format(R"(
      Screen:
        Canvas: {{}}
        children:
          View:
            RectTransform: {{size: [400, 60]}}
            children:
              Box:
                RectTransform: {{anchor: StretchTop}}
                Image: {{}}
                QXTextAlign: {{_viewPort: View, _txtLabels: [A, B, C], _texts: [{}]}}
                children:
                  A: &label {{RectTransform: {{anchor: StretchTop}}, Text: {{size: 100, fit: Wrap}}}}
                  B: *label
                  C: *label)",
                      paragraphs));
    StepSeconds(0.2);
  }

  void Fling(float unitsPerFrame) {
    Find<QXTextAlign>().OnDrag({.canvasDelta = {0, unitsPerFrame}});
    StepSeconds(10);
  }
};

TEST_F(MenuPartsTest, AFrameSlidesOutFromTheTopEvenWhileItSlidesInAndTheClockStands) {
  rt::Time::scale(0);
  Build("Window: {FrameInOut: {}}");
  FrameInOut& frame = Find<FrameInOut>();
  Step(3);
  EXPECT_THAT(frame.transform().localPosition(), IsNear(0, -450, 0));

  frame.FrameOutInit();
  Step(8);
  EXPECT_THAT(frame.transform().localPosition(), IsNear(0, -720, 0));
  EXPECT_TRUE(frame.frame_outflg);
  Step();
  EXPECT_FALSE(frame.frame_outflg);
}

TEST_F(MenuPartsTest, ATextBoxRefillsItsLabelsAndComesToRestAtEitherEnd) {
  BuildTextBox("a, b, c, d, e, f, g");
  rt::RectTransform& box = Find<rt::RectTransform>("Box");
  Fling(40);
  EXPECT_EQ(Find<rt::Text>("C").text, "g");
  EXPECT_FLOAT_EQ(box.at().y, box.size.y - 60);

  Fling(-40);
  EXPECT_EQ(Find<rt::Text>("A").text, "a");
  EXPECT_EQ(box.at().y, 0);
}

TEST_F(MenuPartsTest, ATextBoxWithTooFewParagraphsIsOneError) {
  BuildTextBox("a, b");
  Fling(40);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("_texts")));
}

TEST_F(MenuPartsTest, TheOpeningPlaysItsTemplateAndThenReports) {
  AddDocument("Movie", R"(
    Animator:
      controller:
        states:
          play: {length: 1, next: over, hooks: {OpeningDemoPlayer_Animator: {}}}
          over: {})");
  Build(R"(
    Done: {active: false}
    Player:
      OpeningDemoPlayer: {path: Movie, transParent: ., callBack: {target: Done, call: Transform.SetActive true}})");
  StepSeconds(0.5);
  EXPECT_EQ(Find("Player").transform().childCount(), 1);
  StepSeconds(1);
  EXPECT_EQ(Find("Player").transform().childCount(), 0);
  EXPECT_TRUE(Find("Done").active());
}

}  // namespace
