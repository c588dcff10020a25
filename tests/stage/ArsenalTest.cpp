/*
 * Measures the game's real craft, enemy shots, items and effects on a firing range. OpenRange
 * restarts the game and must come before Launch or FireFrom, which place their objects under the
 * range's field. Launch returns a craft that can be hurt, so a later isInvincible means it was hit
 * and has come back. Damage dealt is read from the target, and pooled objects are counted by
 * whether they are active. The last test checks the names on which the pools depend.
 */
#include <map>

#include "core/data/Scriptableobject_Particle.h"
#include "core/data/Scriptableobject_Shot.h"
#include "core/framework/EffectManager.h"
#include "runtime/assets/Content.h"
#include "stage/craft/ObjectPlayer.h"
#include "stage/gamestate/PlayerInfo.h"
#include "stage/objects/ObjectItem.h"
#include "stage/shots/BeamAim.h"
#include "stage/shots/ObjectShot_LockAtLaser.h"
#include "stage/shots/ObjectShot_OptionMine.h"
#include "stage/timeline/PlayField.h"
#include "support/SceneTest.h"

namespace {

using Craft = PlayerInfo::selectIDs;

// Pairs each id with the name of its template; player two's template adds a 2, as in "apache2".
constexpr std::pair<Craft, std::string_view> CRAFTS[] = {
    {Craft::apache, "apache"}, {Craft::comanche, "comanche"}, {Craft::hokum, "hokum"}};
constexpr rt::Vec3 CRAFT_PLACE{0, -20, 0};

/// Holds the game's own craft, shots and effects to what docs/content/arsenal.md promises.
class ArsenalTest : public SceneTest {
 protected:
  void OpenRange() {
    Restart();
    Build("extends: _FiringRange");
    Step(2);
  }

  /// A craft that has flown in, and whose invincibility is over.
  ObjectPlayer& Launch(Craft id, std::string_view name, bool isPlayer2 = false) {
    PlayerInfo::playChara(isPlayer2, id);
    PlayerInfo::stamina(isPlayer2, 2);
    rt::Object& copy =
        rt::Resources::LoadTemplate(fmt::format("Prefab/Craft/{}{}", name, isPlayer2 ? "2" : ""))->Copy();
    // Keeping local values makes the place set next count from the field and not from the world.
    copy.transform().SetParent(PlayField::root(), rt::Keep::Local);
    copy.transform().localPosition(CRAFT_PLACE);
    ObjectPlayer& craft = *copy.Get<ObjectPlayer>();
    craft.Setup(Find("Shots").transform(), nullptr);
    craft.Comeback(false);
    // A returning craft is invincible for a while. Going on earlier would let the tests mistake
    // that for a hit.
    EXPECT_TRUE(StepUntil([&] { return craft.isPlay() && !craft.isInvincible(); }));
    return craft;
  }

  float DamageWithin(double seconds) {
    // Reading the total also resets it, so this call discards earlier damage and the last one
    // returns just what was dealt in between.
    Find<ObjectCharacter>("Target").minusLift();
    StepSeconds(seconds);
    return Find<ObjectCharacter>("Target").minusLift();
  }

  /// Fires a row of the enemies' table straight down the field.
  static void FireFrom(rt::Vec3 place, const shooting::SHOT& row) {
    const rt::Transform& field = *PlayField::root();
    // The place is given in the field's own coordinates and turned into world ones; the half turn
    // points the shot down the screen.
    ObjectShot::Create(row, Find("Shots").transform(), field.PointToWorld(place),
                       field.rotation() * rt::AboutAxis(rt::FORWARD, 180))
        ->Init(row, false, ShotParent::Enemy, 0);
  }

  static std::vector<shooting::SHOT> EnemyShots() {
    return rt::Resources::Load<Scriptableobject_Shot>("Data/SHOT_DATA_ENEMY")->setData;
  }

  static int ActiveBelow(std::string_view name) {
    int count = 0;
    // Copies back in their pool stay as inactive children, so the active ones are what is in use.
    for (const rt::Transform& child : Find(name).transform().children()) count += child.object().active();
    return count;
  }
};

TEST_F(ArsenalTest, EveryCraftDealsTheDamageThatStagesAreBuiltFor) {
  for (const auto& [id, name] : CRAFTS) {
    SCOPED_TRACE(name);
    OpenRange();
    ObjectPlayer& craft = Launch(id, name);
    float perSecond = 0;
    for (int level = 0; level <= 2; ++level) {
      craft.SetShotLevel(level);
      // Lets shots fired at the previous level land before the measurement starts.
      StepSeconds(1);
      perSecond = DamageWithin(10) / 10;
      EXPECT_NEAR(perSecond, 30 + 15 * level, 3) << "level " << level;
    }
    craft.optionEnergy(craft.bomb_cost());
    platform.input.Press(rt::Key::Space);
    // perSecond still holds the figure for level 2, about 60, so ten seconds of guns account for
    // some 600 and the rest is the option attack.
    EXPECT_NEAR(DamageWithin(10) - 10 * perSecond, 250, 60) << "option attack";
  }
}

TEST_F(ArsenalTest, PlayerTwosBlastsBeamsAndRotorPayPlayerTwo) {
  for (const auto& [id, name] : CRAFTS) {
    SCOPED_TRACE(name);
    OpenRange();
    ObjectPlayer& craft = Launch(id, name, true);
    craft.SetShotLevel(2);
    craft.optionEnergy(craft.bomb_cost());
    platform.input.Connect(2);
    Step();
    platform.input.Press(2, rt::PadButton::RightShoulder);

    // So frail that whatever touches it first is the killer.
    auto& target = Find<ObjectCharacter>("Target");
    target.explosionAddScore = 1;
    target.explosionDereteDelay = ObjectCharacter::FOREVER;
    for (int frame = 0; frame < 600; ++frame) {
      // The last 100 frames put the target 8 units below the craft, close enough for the rotor,
      // after the guns and the option attack have had their turn.
      if (frame == 500) target.pos(CRAFT_PLACE + rt::Vec3(0, -8, 0));
      target.Resurrection();
      target.life = 0.01F;
      Step();
    }
    // Proves that the option attack really went off, since the score alone could have come from
    // the guns.
    EXPECT_EQ(craft.optionEnergy(), 0);
    EXPECT_GT(PlayerInfo::score(true), 0);
    EXPECT_EQ(PlayerInfo::score(false), 0);
  }
}

TEST_F(ArsenalTest, EveryEnemyShotLeavesTheFieldInTheEnd) {
  OpenRange();
  for (const shooting::SHOT& row : EnemyShots()) FireFrom({0, 40, 0}, row);
  Step(2);
  // Checks first that each row produced a live shot, or the empty field at the end would prove
  // nothing.
  EXPECT_EQ(ActiveBelow("Shots"), std::ssize(EnemyShots()));
  StepSeconds(30);
  EXPECT_EQ(ActiveBelow("Shots"), 0);
}

TEST_F(ArsenalTest, EveryKindOfEnemyShotHitsTheHubAndSparesTheWings) {
  constexpr int KIND_ROWS = 5;
  OpenRange();
  ObjectPlayer& craft = Launch(Craft::comanche, "comanche");
  // With its guns silent, it breaks nothing.
  craft.isPlay(false);
  // Passes 2 units to the side of the hub, over the wing, and must do no harm.
  FireFrom(CRAFT_PLACE + rt::Vec3(2, 20, 0), EnemyShots()[0]);
  StepSeconds(2);
  EXPECT_FALSE(craft.isInvincible());

  // The table holds five rows to a kind, and the last of each is tried: 4, 9, 14 and so on.
  for (int id = KIND_ROWS - 1; id < std::ssize(EnemyShots()); id += KIND_ROWS) {
    SCOPED_TRACE(id);
    craft.rest(2);
    // The hit in the previous round brought the craft back into play, so its guns are silenced
    // again.
    craft.isPlay(false);
    StepSeconds(0.5);
    FireFrom(CRAFT_PLACE + rt::Vec3(0, 4, 0), EnemyShots()[id]);
    EXPECT_TRUE(StepUntil([&] { return craft.isInvincible(); }, 90));
    ASSERT_TRUE(StepUntil([&] { return !craft.isInvincible(); }));
  }
}

TEST_F(ArsenalTest, ABeamFromThePoolIsHarmlessWhileItWarns) {
  for (const int id : {95, 100, 105}) {
    SCOPED_TRACE(id);
    OpenRange();
    ObjectPlayer& craft = Launch(Craft::comanche, "comanche");
    FireFrom(CRAFT_PLACE + rt::Vec3(0, 30, 0), EnemyShots()[id]);
    // Just inside the warning; the beam must then hit within the next half second.
    StepSeconds(0.9);
    EXPECT_FALSE(craft.isInvincible());
    EXPECT_TRUE(StepUntil([&] { return craft.isInvincible(); }, 30));
  }
}

TEST_F(ArsenalTest, ATrackingBeamForgetsTheTurnOfItsLastLife) {
  OpenRange();
  // The craft must survive the beam, which has to follow it until its life runs out.
  Launch(Craft::comanche, "comanche").Invincible(ObjectCharacter::FOREVER, false);
  FireFrom(CRAFT_PLACE + rt::Vec3(40, 30, 0), EnemyShots()[100]);
  const rt::Transform& ray = Find("Shots").GetInChildren<ObjectShot_LockAtLaser>()->transform();
  const rt::Vec3 aim = ray.forward();
  rt::Object& beam = ray.parent()->object();
  ASSERT_TRUE(StepUntil([&] { return !beam.active(); }));
  // The ray must have turned during its first life, or the comparison after reactivation would
  // pass without a reset.
  ASSERT_THAT(ray.forward(), testing::Not(IsNear(aim)));
  beam.active(true);
  Step();
  EXPECT_THAT(ray.forward(), IsNear(aim));
}

TEST_F(ArsenalTest, AMineThatIsShotDownHurtsOnlyACraftBesideIt) {
  // The blast reaches a craft 4 units away but not one at 8.
  for (const auto& [distance, isHurt] : {std::pair{4.0F, true}, {8.0F, false}}) {
    OpenRange();
    ObjectPlayer& craft = Launch(Craft::hokum, "hokum");
    FireFrom(CRAFT_PLACE + rt::Vec3(distance, 0, 0), EnemyShots()[75]);
    Find("Shots").GetInChildren<ObjectShot_OptionMine>()->Damage(99, ShotParent::Player1);
    StepSeconds(0.4);
    EXPECT_EQ(craft.isInvincible(), isHurt) << distance;
  }
}

TEST_F(ArsenalTest, APodsBeamIsHarmlessUntilItIsShot) {
  for (const char* path : {"Prefab/Shot/Beam/solid", "Prefab/Shot/Beam/locking"}) {
    SCOPED_TRACE(path);
    OpenRange();
    ObjectPlayer& craft = Launch(Craft::hokum, "hokum");
    rt::Object& beam = rt::Resources::LoadTemplate(path)->Copy();
    // The beam lies right on the craft, so any contact before ShotLaser would show.
    beam.transform().position(craft.transform().position());
    Step(5);
    EXPECT_FALSE(craft.isInvincible());

    craft.pos(CRAFT_PLACE + rt::Vec3(0, 15, 0));
    Step(2);
    // Casting to a reference throws if the template holds some other type, so a wrong template
    // fails the test here.
    dynamic_cast<BeamAim&>(*beam.Get<ObjectBase>()).ShotLaser();
    EXPECT_TRUE(StepUntil([&] { return craft.isInvincible(); }, 60));
  }
}

TEST_F(ArsenalTest, EveryOptionAttackErasesTheShotsAroundTheCraft) {
  for (const auto& [id, name] : CRAFTS) {
    SCOPED_TRACE(name);
    OpenRange();
    ObjectPlayer& craft = Launch(id, name);
    craft.optionEnergy(craft.bomb_cost());
    // The shot comes straight at the craft from 12 units away and would hit it if the attack left
    // it alone.
    FireFrom(CRAFT_PLACE + rt::Vec3(0, 12, 0), EnemyShots()[0]);
    platform.input.Press(rt::Key::Space);
    EXPECT_FALSE(StepUntil([&] { return craft.isInvincible(); }, 120));
  }
}

// Items circle a craft more tightly than they reach, so they do not touch it a second time.
TEST_F(ArsenalTest, ItemsThatDropOntoTheCraftAreTakenOnceTheirDelayIsOver) {
  OpenRange();
  ObjectPlayer& craft = Launch(Craft::apache, "apache");
  craft.optionEnergy(0);
  const std::vector drops(3, shooting::ItemType::OptionEnergyL);
  // Three items at 20 each make the 60 expected below; an item taken twice would exceed it.
  ObjectItem::CreateItemObject(drops, craft.transform().position(), rt::UP);
  StepSeconds(0.5);
  EXPECT_EQ(craft.optionEnergy(), 60);
}

TEST_F(ArsenalTest, EveryEffectGoesBackToItsPool) {
  OpenRange();
  // The field already has active children, so the effects are counted against this baseline.
  const int before = ActiveBelow("Field");
  const auto table = rt::Resources::Load<Scriptableobject_Particle>("Data/EFFECT_DATA");
  for (const auto& row : table->List) EffectManager::Call(row.id, rt::ZERO, rt::ZERO, rt::ONE);
  EXPECT_EQ(ActiveBelow("Field"), before + std::ssize(table->List));
  StepSeconds(5);
  EXPECT_EQ(ActiveBelow("Field"), before);
}

// Pools go by name, so a namesake would be handed the other's copies.
TEST_F(ArsenalTest, NoTwoPooledTemplatesShareAName) {
  std::map<std::string, std::string> files;
  for (const char* folder : {"Prefab/Shot/", "Prefab/Effect/", "Prefab/Craft/Option/", "Prefab/Enemy/",
                             "Prefab/EnemyAnimation/"}) {
    for (const std::string& file : rt::Content::List(folder)) {
      const std::string name = file.substr(file.rfind('/') + 1);
      // Names with a leading underscore are bases for other templates to extend, like
      // _FiringRange.
      if (name.starts_with('_')) continue;
      // emplace keeps the earlier entry when the name is taken, so the message can show both
      // files.
      EXPECT_TRUE(files.emplace(name, file).second) << file << " and " << files[name];
    }
  }
}

}  // namespace
