/*
 * Checks the small menu parts one at a time, without starting the whole application. Each test
 * builds a scene from a short text, finds the component in it, steps an exact number of frames or
 * seconds and compares what the part then shows. The text box tests share BuildTextBox and Fling,
 * which must run in that order.
 */
#include "core/save/SaveUser.h"
#include "frontend/menus/FrameInOut.h"
#include "frontend/menus/JikiSelectParts.h"
#include "frontend/menus/QXTextAlign.h"
#include "frontend/menus/options/MenuOptionSelect.h"
#include "frontend/title/OpeningDemoPlayer.h"
#include "frontend/title/TitleMenuSettings.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "stage/gamestate/PlayerInfo.h"
#include "support/SceneTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MenuPartsTest : public SceneTest {
 protected:
  // Puts three equal labels in a view 60 units high; B and C repeat A through the alias. The
  // paragraphs go into the list _texts, so their number may differ from that of the labels.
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

  // Sends a single drag and then waits ten seconds for the box to come to rest. A positive value
  // moves towards the last paragraph, a negative one back to the first.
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
  // The numbers fit 90 units a frame between -720 and 0: three frames in from -720 give -450, and
  // eight frames out from 0 give -720.
  EXPECT_THAT(frame.transform().localPosition(), IsNear(0, -450, 0));

  frame.FrameOutInit();
  Step(8);
  EXPECT_THAT(frame.transform().localPosition(), IsNear(0, -720, 0));
  // The flag outlasts the arrival by one frame, so reaching -720 does not yet mean that the slide
  // is over.
  EXPECT_TRUE(frame.frame_outflg);
  Step();
  EXPECT_FALSE(frame.frame_outflg);
}

TEST_F(MenuPartsTest, AWindowHidesOnlyOnceItsFrameHasLeft) {
  Build("Window: {FrameInOut: {}, LevelSelect: {_frameInOut: .}}");
  LevelSelect& window = Find<LevelSelect>();
  // Close is handed to Start to run over several frames. The object has to stay active meanwhile,
  // or the slide would not be seen.
  window.Start(window.Close());
  Step(8);
  EXPECT_TRUE(window.object().active());
  Step(2);
  EXPECT_FALSE(window.object().active());
}

TEST_F(MenuPartsTest, RipplesGrowAndFadeInTheirOwnRhythms) {
  Build(R"(
    Ring: {Image: {}, Button_ripples1: {}}
    Glow: {Image: {}, Button_ripples2: {}})");
  // Frames count from the start and must ascend across both names. The Ring's alphas fit a fade of
  // 4 a frame from 180: 180 - 18 * 4 = 108.
  const struct {
    int frame;
    std::string_view name;
    float scale, alpha;
  } moments[] = {{16, "Glow", 1.25F, 127}, {18, "Ring", 1.2F, 108}, {32, "Glow", 1, 255},
                 {54, "Ring", 1.6F, 0},    {64, "Glow", 1.498F, 0}, {90, "Ring", 1, 180}};
  int now = 0;
  for (const auto& [frame, name, scale, alpha] : moments) {
    SCOPED_TRACE(frame);
    // Steps just the difference to the moment before, as exchange returns the old frame while
    // storing the new one: 16, then 2, then 14.
    Step(frame - std::exchange(now, frame));
    EXPECT_THAT(Find(name).transform().localScale(), IsNear(scale, scale, 1));
    EXPECT_FLOAT_EQ(Find<rt::Image>(name).color.a, alpha / 255);
  }
}

TEST_F(MenuPartsTest, TheDifficultyRowWrapsAndNamesItsChoice) {
  Build("Game: {PlayerInfo: {}}");
  Build(R"(
    Row:
      Text: {}
      TitleMenuDifficultySetting: {data: Data/DIFFICULTY_DATA, label: ., selectImage: [A, B, B, B, B, B, C]}
      children: {A: {Image: {}}, B: {Image: {}}, C: {Image: {}}})");
  TitleMenuDifficultySetting& row = Find<TitleMenuDifficultySetting>();
  // An index below the range is held at 0. The step left then wraps to 6, the last of seven, and
  // the step right wraps back to 0, EASY.
  row.SetIndex(-3);
  row.MoveIndexL();
  EXPECT_EQ(PlayerInfo::difficulty(), 6);
  EXPECT_EQ(row.label->text, "VERY HARD");
  EXPECT_GT(Find<rt::Image>("C").color.r, Find<rt::Image>("A").color.r);
  row.MoveIndexR();
  EXPECT_EQ(row.label->text, "EASY");
}

TEST_F(MenuPartsTest, TheControlTypeSwitchesShowTheRecordsTypeWhenTheyAppear) {
  Build(R"(
    Options: {OptionSetting: {}}
    Record: {SaveUser: {}}
    Switches:
      TitleMenuInputSetting: {selectImage: [A, B, C]}
      JikiSelectInputSetting: {viewObjTipeA: MarkA}
      children: {A: {Image: {}}, B: {Image: {}}, C: {Image: {}}, MarkA: {}})");
  // The record has to be ready before the loop writes its type.
  ASSERT_TRUE(StepUntil(SaveUser::check));
  // The row has no choice for TypeD, the record's 2.
  for (const auto& [stored, lit] : {std::pair(0, "C"), {1, "A"}, {2, "C"}}) {
    // The 2 comes after the 1, so a lit C cannot be left over from the round before.
    SaveUser::OperationType(stored);
    // Switching the object off and on makes the rows appear anew, which is when they read the
    // record.
    Find("Switches").active(false);
    Find("Switches").active(true);
    for (const std::string_view choice : {"A", "B", "C"})
      EXPECT_EQ(Find<rt::Image>(choice).color.r, choice == lit ? 1 : 0.5F) << stored << choice;
    EXPECT_EQ(Find("MarkA").active(), stored == 1);
  }
}

TEST_F(MenuPartsTest, AKeyRowMarksItsDefaultAndReportsAStepThatAnEndStops) {
  Build(R"(
    Row:
      MenuOptionSelectKeyConfig:
        {values: [a, b, c], defaultKey: Shot, text: Value, leftArrow: Left, normalColor: "#000000"}
      children: {Value: {Text: {}}, Left: {}})");
  MenuOptionSelectKeyConfig& row = Find<MenuOptionSelectKeyConfig>();
  std::vector<int> reported;
  row.onChange = [&](int index) { reported.push_back(index); };
  row.Value("b");
  // The default value is shown in white; another value takes normalColor, whose red is 0.
  EXPECT_EQ(row.text->color.r, 1);

  // The first step goes from b to a, and the second finds nothing before a. Both report index 0,
  // so a listener must cope with an unchanged index.
  row.OnTapArrow(-1);
  row.OnTapArrow(-1);
  EXPECT_THAT(reported, ElementsAre(0, 0));
  EXPECT_EQ(row.text->color.r, 0);
  EXPECT_FALSE(row.leftArrow->active());

  // A stored index may be anything.
  row.Index(7);
  // 7 is held to the last index, 2, and -2 to the first, 0.
  EXPECT_EQ(row.Value(), "c");
  row.Index(-2);
  EXPECT_EQ(row.Value(), "a");
}

TEST_F(MenuPartsTest, ATextBoxRefillsItsLabelsAndComesToRestAtEitherEnd) {
  BuildTextBox("a, b, c, d, e, f, g");
  rt::RectTransform& box = Find<rt::RectTransform>("Box");
  Fling(40);
  EXPECT_EQ(Find<rt::Text>("C").text, "g");
  // At the far end the box has moved by its height less the 60 units of the view, so its lower
  // edge meets the view's.
  EXPECT_FLOAT_EQ(box.at().y, box.size.y - 60);

  Fling(-40);
  EXPECT_EQ(Find<rt::Text>("A").text, "a");
  EXPECT_EQ(box.at().y, 0);
}

TEST_F(MenuPartsTest, ATextBoxWithTooFewParagraphsIsOneError) {
  BuildTextBox("a, b");
  // The fling adds ten seconds of frames, which shows that the error is not repeated while the box
  // runs.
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
  // The play state lasts one second: at 0.5 the copy of the template is still a child, and at 1.5
  // it is gone and the callback has switched Done on.
  StepSeconds(0.5);
  EXPECT_EQ(Find("Player").transform().childCount(), 1);
  StepSeconds(1);
  EXPECT_EQ(Find("Player").transform().childCount(), 0);
  EXPECT_TRUE(Find("Done").active());
}

}  // namespace
