/*
 * Works two developer panels by looking up a control by its text and tapping its middle, then
 * checks what appears on the field. One scene spawns formations of enemies, the other fires single
 * shots. Each is also given an input that it cannot find and has to report it as one error.
 */
#include "enemies/devtools/EnemyAnimationEdit.h"
#include "enemies/devtools/SandBoxScene.h"
#include "enemies/enemies/EnemyParameter.h"
#include "runtime/ui/Gui.h"
#include "support/SceneTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class EnemyPanelTest : public SceneTest {
 protected:
  void Open(std::string_view scene) {
    rt::Scenes::LoadNow(scene, rt::Scenes::Mode::Single);
    Step(2);
  }

  void Press(std::string_view text) {
    const auto button = std::ranges::find(rt::Gui::items(), text, &rt::Gui::Item::text);
    // A failed ASSERT leaves only this helper; the test itself goes on.
    ASSERT_NE(button, rt::Gui::items().end());
    platform.input.Tap(button->area.center());
    Step(3);
  }
};

TEST_F(EnemyPanelTest, AFormationSpawnsWithItsTimingAndAMissingFileKeepsTheSchedule) {
  Open("Dev/Enemies");
  auto& panel = Find<EnemyAnimationEdit>();
  panel.FileID = "NOWHERE";
  Press("Reload");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Not found stage data : STAGE_NOWHERE")));

  panel.EnemyID = "2";
  panel.FormationNum = "2";
  Press("SpawnFormation");
  const auto spawned = [] { return Find("Field").GetAllInChildren<EnemyParameter>().size(); };
  StepSeconds(1.8);
  EXPECT_EQ(spawned(), 1);
  StepSeconds(3);
  EXPECT_EQ(spawned(), 2);
  // After 4.8 seconds the newest enemy is 2.8 old, so it came 2 seconds in, which is why only one
  // stood there at 1.8.
  EXPECT_NEAR(panel.nowEnemy->ElapsedTime(), 2.8, 0.1);
}

TEST_F(EnemyPanelTest, TheSandBoxFiresARowOfTheTableAndRefusesAnyOther) {
  Open("Dev/Shots");
  Press("shot");
  StepSeconds(0.5);
  const auto shots = Find("Field").GetAllInChildren<ObjectShot>();
  ASSERT_EQ(shots.size(), 1);
  EXPECT_THAT(shots[0]->pos(), IsNear({0, 19, 0}, 1.5F));

  Find<SandBoxScene>().shotID = 9999;
  Press("shot");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("選択のIDの弾はありません")));
}

}  // namespace
