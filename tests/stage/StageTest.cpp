/*
 * Sets up a complete game of two short stages for the tests that derive from StageTest, and gives
 * them the means to place things on its field. The constructor registers the documents, Launch
 * then goes from the title to a flying craft, and the other helpers need the field and craft that
 * Launch leaves behind. A test that wants different stage data must register it between the two,
 * since the documents are read while the game loads.
 */
#include "stage/StageTest.h"

#include "core/data/Scriptableobject_Item.h"
#include "core/framework/ItemManager.h"
#include "core/screens/ScreenManager.h"
#include "enemies/bosses/BossParameterBase.h"
#include "stage/timeline/PlayField.h"

namespace {

class IdleBoss : public BossParameterBase {};
RT_REGISTER(IdleBoss);

}  // namespace

StageTest::StageTest() {
  // The ids tie these rows to the scenes: 2, 12 and 101 appear again as the screen ids in the
  // documents below.
  AddDocument("Data/SCREEN_DATA", R"(
asset: Scriptableobject_Screen
ScreenDataList:
  - {id: 2, SceneName: Main, type: TITLE}
  - {id: 11, SceneName: first, type: STAGE, isLoaded: true}
  - {id: 12, SceneName: second, type: STAGE, isLoaded: true}
  - {id: 101, SceneName: ending, type: ENDING, isLoaded: true})");
  AddDocument("Scene/Main", "objects: {Title: {ScreenBase: {screenID: 2}}}");
  AddDocument("Scene/ending", "objects: {Ending: {ScreenBase: {screenID: 101}}}");
  AddDocument("Scene/first", "{extends: Range/_Stage}");
  AddDocument("Scene/second", R"(
extends: Range/_Stage
with: {id: 12}
objects: {Stage: {StageManager: {isStageC: true, stageC_Seek: 0.95}}})");
  // Empty schedules for all three parts of both stages keep the game free of enemies and of errors
  // about absent files. A test replaces one by registering the same path again.
  for (const char* name : {"FIRST", "SECOND"}) {
    for (int part = 1; part <= 3; ++part)
      AddDocument(fmt::format("Data/Stage/STAGE_{}_0{}_03", name, part), "asset: ScriptableObject_StageEX");
  }
}

void StageTest::Launch(Craft first, Craft second) {
  rt::Scenes::LoadNow("Empty", rt::Scenes::Mode::Single);
  if (!StepUntil([] { return ScreenManager::Instance->start_end_flg; })) throw std::runtime_error("No title");
  ItemManager::Instance->data = rt::Resources::Load<Scriptableobject_Item>("Range/Items");
  // Initialize comes before the stage list and the choice of craft, so that those stand.
  PlayerInfo::Initialize();
  PlayerInfo::NewStageList({"FIRST"}, false, {"SECOND"}, false);
  PlayerInfo::playChara_p1(first);
  PlayerInfo::playChara_p2(second);
  ScreenManager::ChangeScreen(ScreenData::Screen::Stage);
  // The player is looked up first because craft() dereferences it. Failing by exception ends the
  // test itself, whereas a fatal assertion would only return from this helper.
  if (!StepUntil([] { return ObjectPlayer::Of(false) && craft().isPlay() && !craft().isInvincible(); }))
    throw std::runtime_error("The craft never flew");
}

void StageTest::LaunchUnarmed(Craft first, Craft second) {
  Launch(first, second);
  for (const bool isPlayer2 : {false, true}) {
    if (ObjectPlayer::Of(isPlayer2)) craft(isPlayer2).shotData = nullptr;
  }
  // Shots already in flight are removed after the guns are silenced, so that no new ones can
  // follow.
  StageManager::ClearBullet(true, false);
}

void StageTest::MoveCraft(rt::Vec2 place) {
  craft().pos({place, 0});
  craft().BorderCheck(1);
}

rt::Object& StageTest::Place(std::string_view yaml, rt::Vec2 place, float angle) {
  // Every call gets a path of its own, because the pose is written into the loaded template. The
  // copy thus starts in its place, and templates of earlier calls stay as they were.
  const std::string path = fmt::format("Placed{}", ++placed);
  AddDocument(path, yaml);
  const rt::Object& prefab = *rt::Resources::LoadTemplate(path);
  prefab.transform().localPosition({place, 0});
  prefab.transform().localAngles({0, 0, angle});
  return prefab.Copy(PlayField::root());
}

ObjectCharacter& StageTest::Target(rt::Vec2 place, float life) {
  // The doubled braces are literal ones for the formatter; only the life is filled in.
  const auto yaml = fmt::format("{{extends: Range/RangeTarget, ObjectCharacter: {{lifeMax: {}}}}}", life);
  return *Place(yaml, place).Get<ObjectCharacter>();
}

shooting::SHOT StageTest::Bullet() {
  return {.commons = {.prefab = rt::Resources::LoadTemplate("Range/RangeBullet"), .power = 1},
          .speed = {.speedMax = 60}};
}

ObjectShot& StageTest::Fire(const shooting::SHOT& record, ShotParent owner, rt::Vec2 place, float angle,
                            bool isReverse) {
  const rt::Transform& field = *PlayField::root();
  // Place and angle are meant relative to the field, while the shot is created in world space, so
  // both are converted by the field's transform.
  ObjectShot& shot = *ObjectShot::Create(record, PlayField::root(), field.PointToWorld({place, 0}),
                                         field.rotation() * rt::FromEuler({0, 0, angle}));
  shot.Init(record, isReverse, owner, 1);
  return shot;
}
