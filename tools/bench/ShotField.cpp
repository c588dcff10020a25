/*
 * Measures whole frames of a stage with 30 enemies, 100 player shots and 500 to 10000 enemy shots.
 * The benchmark loads a small scene, adds the enemies and two Gunners, runs warm-up frames and
 * then times World::Frame with a Meter. The Gunners replace shots that have gone, so the load
 * stays near its set number.
 */
#include "bench/Meter.h"
#include "core/data/Scriptableobject_Shot.h"
#include "platform/headless/HeadlessPlatform.h"
#include "runtime/assets/Content.h"
#include "runtime/host/World.h"
#include "runtime/scene/Scenes.h"
#include "stage/craft/ObjectPlayer.h"
#include "stage/gamestate/PlayerInfo.h"
#include "stage/timeline/PlayField.h"
#include "stage/timeline/StageManager.h"

namespace {

constexpr int PLAYER_SHOTS = 100;
constexpr int ENEMIES = 30;
/// Longer than the slowest shot takes to leave.
constexpr int WARM_UP_FRAMES = 600;
/// Pellets, orbs and needles in both colours.
constexpr int PLAIN_SHOT_ROWS = 30;

constexpr const char* SCENE = R"(
extends: Stage/_Stage
objects:
  Pool: {ObjectPoolManager: {}}
  Effects: {EffectManager: {particleList: Data/EFFECT_DATA}}
  State: {PlayerInfo: {}}
  Stage: {StageManager: {MBoss: ~, Boss1st: ~, Boss2st: ~}}
)";

constexpr const char* ENEMY = R"(
layer: Enemy
ObjectCharacterCircleMove: {lifeMax: 1e9, radiusSpeed: 0.01, autoDeleteTime: 1e9}
SphereCollider: {radius: 3}
children:
  Body: {extends: Prefab/Craft/Look/hokum, rotation: [-90, 0, 0]}
)";

/// Keeps a number of one side's shots in flight, as its own children.
class Gunner : public rt::Component {
 public:
  // This is only a view: the shot data must stay loaded while the gunner runs, and must not be
  // empty once `count` is above 0.
  std::span<const shooting::SHOT> rows;
  ShotParent owner = ShotParent::Enemy;
  int count = 0;

 protected:
  void OnFrame() override {
    // The number is taken once, before the first new shot. With more children than `count` nothing
    // is removed, so a surplus has to leave by itself.
    for (int missing = count - transform().childCount(); missing > 0; --missing) {
      const shooting::SHOT& row = rows[random.Int(0, static_cast<int>(rows.size()))];
      const rt::Vec3 place = transform().PointToWorld({random.Float(-70, 70), random.Float(-40, 40), 0});
      const rt::Quat heading = transform().rotation() * rt::AboutAxis(rt::FORWARD, random.Float(0, 360));
      ObjectShot::Create(row, transform(), place, heading)->Init(row, false, owner, 1);
    }
  }

 private:
  rt::Generator random{1};
};

Gunner& AddGunner(std::span<const shooting::SHOT> rows, ShotParent owner, int count) {
  auto& gunner = rt::Object::Create("Gunner", PlayField::root()).Add<Gunner>();
  gunner.rows = rows;
  gunner.owner = owner;
  gunner.count = count;
  return gunner;
}

void AddEnemies() {
  rt::Content::Add("Enemy.yaml", ENEMY);
  // The fixed seed puts the enemies in the same places in every run.
  rt::Generator random{2};
  for (int i = 0; i < ENEMIES; ++i) {
    rt::Object& enemy = rt::Resources::LoadTemplate("Enemy")->Copy(PlayField::root());
    enemy.transform().localPosition({random.Float(-70, 70), random.Float(0, 40), 0});
  }
}

/// One whole frame, draw list included, of a stage full of real shots.
void ShotField(benchmark::State& state) {
  // An error logged from here on, loading included, marks the benchmark as failed; the check after
  // loading reads that through error_occurred.
  const rt::LogListener faults([&](rt::LogLevel level, std::string_view text) {
    if (level == rt::LogLevel::Error) state.SkipWithError(std::string(text).c_str());
  });
  platform::HeadlessPlatform platform;
  rt::World world(platform.ports(), {DATA_DIR});
  rt::Content::Add("Scene/ShotField.yaml", SCENE);
  rt::Scenes::LoadNow("ShotField", rt::Scenes::Mode::Single);
  const auto enemyShots = rt::Resources::Load<Scriptableobject_Shot>("Data/SHOT_DATA_ENEMY");
  if (state.error_occurred() || !enemyShots) return state.SkipWithError("The content is not baked");

  StageManager::current()->Load();
  ObjectPlayer& craft = *ObjectPlayer::Of(false);
  craft.Comeback(false);
  // Lasts for the whole run, as the craft shares the field with up to thousands of enemy shots.
  craft.Invincible(ObjectCharacter::FOREVER, false);
  AddEnemies();
  const int shots = static_cast<int>(state.range());
  // Taking the first 30 rows requires setData to hold at least that many. The count of 0 stands
  // until the warm-up loop sets it.
  Gunner& gunner = AddGunner(std::span(enemyShots->setData).first(PLAIN_SHOT_ROWS), ShotParent::Enemy, 0);
  AddGunner(std::span(craft.shotData->setData).first(1), ShotParent::Player1, PLAYER_SHOTS);
  // A busier spell first, so that no pool or list meets a new peak later.
  for (const int count : {shots * 3 / 2, shots}) {
    // For 500 shots this is 750 and then 500. The second 600 frames give the surplus time to fly
    // off, as a Gunner only adds.
    gunner.count = count;
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) world.Frame();
  }

  bench::Meter meter(state);
  for ([[maybe_unused]] const auto iteration : state) meter.Measure([&] { world.Frame(); });
  state.counters["drawCalls"] = platform.display.counts.drawCalls;
}
// A fixed count spares the library its trial runs, each of which would repeat the setup and the
// 1200 warm-up frames.
BENCHMARK(ShotField)->Arg(500)->Arg(2000)->Arg(10000)->Iterations(600)->UseManualTime()->Unit(
    benchmark::kMillisecond);

}  // namespace
