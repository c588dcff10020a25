/*
 * Draws a panel through Gui calls that take the current value and return the new one, then taps
 * the items that the last frame listed and checks what the panel kept. Coordinates of the items
 * are in screen pixels, after the panel's scale.
 */
#include "runtime/ui/Gui.h"

#include "UiTest.h"

namespace {

namespace Gui = rt::Gui;

class SamplePanel : public rt::Component {
 public:
  bool failsHalfWay = false;
  int clicks = 0;
  bool flag = false;
  float number = 0;
  std::string name;

 protected:
  void OnDrawGui() override {
    Gui::Scale({2, 1.5F});
    Gui::BeginRow();
    Gui::Label("<color=red>弾情報</color>");
    // Thrown while the row is still open, so the frame ends without its End.
    if (failsHalfWay) throw std::runtime_error("broken");
    clicks += Gui::Button("Shot");
    Gui::End();
    flag = Gui::Toggle(flag, "PlayField内");
    number = Gui::Slider(number, 0, 100, 300);
    name = Gui::TextField(name);
  }
};

using GuiTest = UiTest;

TEST_F(GuiTest, AScaledPanelAnswersTapsAndTyping) {
  auto& panel = rt::Object::Create("Panel").Add<SamplePanel>();
  Step(2);
  ASSERT_EQ(Gui::items().size(), 5);
  const std::vector<Gui::Item> items(Gui::items().begin(), Gui::items().end());
  EXPECT_GE(items[1].area.x, items[0].area.max().x);
  EXPECT_LE(items[2].area.max().y, items[0].area.y);
  // The slider asks for 300 and the panel is scaled by 2 across.
  EXPECT_EQ(items[3].area.width, 600);

  // The text field comes last, so it has the focus when the typed text arrives.
  for (const Gui::Item& item : items) Tap(item.area.center());
  platform.input.Send(rt::TextEvent{"idle"});
  Step();
  EXPECT_EQ(panel.clicks, 1);
  EXPECT_TRUE(panel.flag);
  EXPECT_NEAR(panel.number, 50, 1);
  EXPECT_EQ(panel.name, "idle");
}

TEST_F(GuiTest, APanelThatFailsOrGoesLeavesNothingBehind) {
  auto& panel = rt::Object::Create("Panel").Add<SamplePanel>();
  panel.failsHalfWay = true;
  Step();
  EXPECT_EQ(TakeErrors().size(), 1);

  panel.enabled(false);
  Step();
  EXPECT_TRUE(Gui::items().empty());
  EXPECT_TRUE(rt::Picture::list().flatVertices.empty());
}

}  // namespace
