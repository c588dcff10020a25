/*
 * Benchmarks the contact step of the physics with 500 to 10000 enemy shots in flight. A Field
 * fills itself with Flyers on four layers; each round moves them all and then calls
 * Physics::ReportContacts, and the Flyers count their touches in OnContact. Moving lies outside
 * the time that the Meter takes.
 */
#include "bench/Meter.h"
#include "platform/headless/HeadlessPlatform.h"
#include "runtime/assets/Content.h"
#include "runtime/host/World.h"
#include "runtime/math/Generator.h"
#include "runtime/physics/Physics.h"
#include "runtime/scene/Object.h"

namespace {

enum Layer { CRAFT, ENEMY, PLAYER_SHOT, ENEMY_SHOT };

// By the numbers of Layer, craft and player shots each meet enemies and enemy shots, so reordering
// the enum changes the pairs.
constexpr const char* SETTINGS = "{asset: PhysicsSettings, meets: {0: [1, 3], 2: [1, 3]}}";
constexpr rt::Vec2 FIELD_SIZE{160, 90};
constexpr int WARM_UP_STEPS = 600;

/// Flies straight, comes back in at the opposite edge, and counts what it touches.
class Flyer : public rt::Component {
 public:
  rt::Vec3 velocity;
  int contacts = 0;

  void Fly() const {
    const rt::Vec3 next = transform().localPosition() + velocity * rt::Time::STEP;
    transform().localPosition({rt::Wrap(next.x, FIELD_SIZE.x), rt::Wrap(next.y, FIELD_SIZE.y), 0});
  }

 protected:
  void OnContact(rt::Collider& /*other*/) override { ++contacts; }
};

/// A play field, turned as the game's is, full of things that move.
class Field {
 public:
  // Enemy shots are drawn last from the shared generator, so the 132 flyers before them start the
  // same at every size of the benchmark.
  explicit Field(int enemyShots) {
    root.angles({90, 0, 0});
    for (int i = 0; i < 2; ++i) Spawn<rt::SphereCollider>(CRAFT, 20).radius = 1;
    for (int i = 0; i < 30; ++i) Spawn<rt::BoxCollider>(ENEMY, 10).size = {8, 8, 4};
    for (int i = 0; i < 100; ++i) Spawn<rt::CapsuleCollider>(PLAYER_SHOT, 120).length = 4;
    for (int i = 0; i < enemyShots; ++i) Spawn<rt::SphereCollider>(ENEMY_SHOT, 30).radius = 0.6F;
  }

  void Move() const {
    for (const Flyer* flyer : flyers) flyer->Fly();
  }

  // A touch is counted by both of its flyers, so half the sum is the number of touches.
  double contacts() const {
    double sides = 0;
    for (const Flyer* flyer : flyers) sides += flyer->contacts;
    return sides / 2;
  }

 private:
  template <class Shape>
  Shape& Spawn(Layer layer, float speed) {
    rt::Object& object = rt::Object::Create("Flyer", root);
    object.layer(layer);
    object.transform().localPosition({random.Float(0, FIELD_SIZE.x), random.Float(0, FIELD_SIZE.y), 0});
    object.transform().localAngles({0, 0, random.Float(0, 360)});
    flyers.push_back(&object.Add<Flyer>());
    // Points along the flyer's own up in the field's coordinates, since Fly adds it to the local
    // position.
    flyers.back()->velocity = object.transform().localRotation() * rt::UP * speed;
    return object.Add<Shape>();
  }

  rt::Transform& root = rt::Object::Create("Field").transform();
  rt::Generator random{1};
  std::vector<Flyer*> flyers;
};

/// One contact step after everything has moved, so it pays for the world matrices too.
void Contacts(benchmark::State& state) {
  platform::HeadlessPlatform platform;
  const rt::World world(platform.ports(), {});
  rt::Content::Add("Settings/Physics.yaml", SETTINGS);
  const Field field(static_cast<int>(state.range()));
  for (int step = 0; step < WARM_UP_STEPS; ++step) {
    field.Move();
    rt::Physics::ReportContacts();
  }

  // Taken after the warm-up, so that newContacts covers the measured steps alone; divided by the
  // iterations, it is the contacts per step.
  const double earlierContacts = field.contacts();
  bench::Meter meter(state);
  for ([[maybe_unused]] const auto iteration : state) {
    field.Move();
    meter.Measure(rt::Physics::ReportContacts);
  }
  state.counters["newContacts"] = {field.contacts() - earlierContacts, benchmark::Counter::kAvgIterations};
}
BENCHMARK(Contacts)->Arg(500)->Arg(2000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
