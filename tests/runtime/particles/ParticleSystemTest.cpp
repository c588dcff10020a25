/*
 * Builds particle systems from scene text, steps time and checks how many particles live, where
 * they are and how they are drawn. Emission follows scaled game time, so most expectations are
 * sums of rate, duration and elapsed seconds at sixty frames a second. Playing and stopping reach
 * child systems, and the coordinate space decides which parent movements carry a particle along.
 */
#include "runtime/particles/ParticleSystem.h"

#include "runtime/math/Random.h"
#include "runtime/render/DrawList.h"
#include "runtime/render/Picture.h"
#include "support/SceneTest.h"

namespace {

class ParticleSystemTest : public SceneTest {
 protected:
  rt::ParticleSystem& Make(std::string_view fields) {
    // A fresh number for each call keeps names unique, so the lookup below returns the system just
    // built and not an earlier one.
    const std::string name = fmt::format("Effect{}", ++made);
    Build(fmt::format("{}: {{ParticleSystem: {{{}}}}}", name, fields));
    return Find<rt::ParticleSystem>(name);
  }

 private:
  int made = 0;
};

TEST_F(ParticleSystemTest, EmitsWhatIsDueAtAnyTimeScale) {
  // A run lasts one second by default, so a rate of 10.5 gives 10 whole particles, and with a
  // delay of 1.5 only half a second remains, giving 5. A looping 0.3-second burst starts at 0, 0.3
  // and so on up to 1.8: seven times 5 is 35. Negative values emit nothing.
  const std::pair<const char*, int> afterTwoSeconds[] = {
      {"burst: 5", 5},
      {"burst: 5, duration: 0", 5},
      {"burst: 5, duration: 0.3, loop: true", 35},
      {"burst: 5, delay: 3", 0},
      {"burst: 5, playOnActivate: false", 0},
      {"bursts: [{time: 0.5, count: 2}, {time: 0.51, count: 3}]", 5},
      {"rate: 10.5", 10},
      {"rate: 10.5, delay: 1.5, loop: true", 5},
      {"rate: 1e30, maxParticles: 40", 40},
      {"rate: -5, burst: -1, duration: -1, loop: true", 0},
  };
  for (int scale : {1, 3}) {
    rt::Time::scale(static_cast<float>(scale));
    for (const auto& [fields, count] : afterTwoSeconds) {
      auto& system = Make(fmt::format("life: 10, {}", fields));
      // Always two seconds of game time: 120 frames at scale 1, or 40 frames at scale 3. The life
      // of 10 keeps particles from dying before the count.
      Step(120 / scale);
      EXPECT_EQ(system.particleCount(), count) << fields << " at " << scale;
    }
  }
}

TEST_F(ParticleSystemTest, PlaysWithItsChildrenUntilTheLastParticleDies) {
  Build(R"(
    Fire:
      ParticleSystem: {playOnActivate: false, loop: true, rate: 60, life: 0.5}
      children:
        Smoke: {ParticleSystem: {playOnActivate: false, loop: true, rate: 60, life: 2}})");
  auto& fire = Find<rt::ParticleSystem>("Fire");
  auto& smoke = Find<rt::ParticleSystem>("Smoke");
  // Emitting by hand adds to this system alone and does not start it.
  fire.Emit(1);
  EXPECT_EQ(fire.particleCount() + smoke.particleCount(), 1);
  EXPECT_FALSE(fire.playing());

  fire.Play();
  StepSeconds(1.25);
  // The time wraps at the one-second duration, so 1.25 reads as 0.25.
  EXPECT_NEAR(fire.time(), 0.25, 0.01);
  fire.Stop();
  // One second outlasts the fire's particles, which live 0.5, but not the smoke's, which live 2.
  // Only the fire has therefore finished and gone back to time 0.
  StepSeconds(1);
  EXPECT_FALSE(fire.playing());
  EXPECT_EQ(fire.time(), 0);
  EXPECT_TRUE(smoke.playing());
}

TEST_F(ParticleSystemTest, StandsStillWhilePausedAndStartsCleanWhenReused) {
  auto& system = Make("burst: 3, life: 0.5");
  Step();
  rt::Time::scale(0);
  Step(60);
  EXPECT_EQ(system.particleCount(), 3);
  rt::Time::scale(1);
  // Switching off drops the old particles and switching on plays the burst anew, so the count is 3
  // and not 6.
  system.object().active(false);
  system.object().active(true);
  Step();
  EXPECT_EQ(system.particleCount(), 3);
}

TEST_F(ParticleSystemTest, ParticlesMoveWithTheirSpaceAndScaleWithTheEffect) {
  Build(R"(
    Field:
      children:
        Craft:
          scale: 2
          children:
            Local: {ParticleSystem: &puff {burst: 1, life: 9, shape: Cone, speed: 3}}
            World: {ParticleSystem: {<<: *puff, space: World}}
            Custom: {ParticleSystem: {<<: *puff, space: Custom, customSpace: Field}}
            Switched: {ParticleSystem: *puff})");
  Step();
  // The particle already exists here, so it must keep its place in the world when its space
  // changes.
  Find<rt::ParticleSystem>("Switched").space = rt::ParticleSystem::Space::World;
  Step(60);
  Find("Field").transform().Move({10, 0, 0});
  Find("Craft").transform().Move({0, 5, 0});
  const auto placeOf = [](std::string_view name) {
    return Find<rt::ParticleSystem>(name).WorldBounds().center();
  };
  // One second at speed 3 under a scale of 2 gives z = 6. Local follows both moves, World neither,
  // and Custom only the move of Field.
  EXPECT_THAT(placeOf("Local"), IsNear(10, 5, 6));
  EXPECT_THAT(placeOf("World"), IsNear(0, 0, 6));
  EXPECT_THAT(placeOf("Custom"), IsNear(10, 0, 6));
  EXPECT_THAT(placeOf("Switched"), IsNear(0, 0, 6));
}

TEST_F(ParticleSystemTest, ATrailFollowsTheWayButNotTheJumpIntoPlace) {
  auto& trail = Make("ratePerUnit: 2, space: World, loop: true");
  // Moving before the first step is placement and leaves no trail. The later 10 units at 2 per
  // unit give 20 particles, spread along the way with their middle at 505.
  trail.transform().position({500, 0, 0});
  Step();
  trail.transform().position({510, 0, 0});
  Step();
  EXPECT_EQ(trail.particleCount(), 20);
  EXPECT_NEAR(trail.WorldBounds().center().x, 505, 0.5);
}

TEST_F(ParticleSystemTest, SystemsShareOneCallAndChangeOverTheirLives) {
  Build("Eye: {position: [0, 0, -20], Camera: {}}");
  for (int i = 0; i < 3; ++i)
    Make("burst: 4, size: 2, sizeOverLife: [1, 3], colorOverLife: ['#ff0000', '#0000ff']");
  // After 31 frames the particles are 30 frames old, half of a one-second life. The colour is then
  // midway between red and blue, and the size is 2 × 2 = 4.
  Step(31);
  EXPECT_EQ(platform.display.counts.drawCalls, 1);
  ASSERT_EQ(rt::Picture::list().instances.size(), 12);
  const rt::MeshInstance& halfway = rt::Picture::list().instances.front();
  EXPECT_THAT(rt::Vec3(halfway.color), IsNear(0.5, 0, 0.5));
  EXPECT_NEAR(halfway.rows[0].x, 4, 1e-3);
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomNumbersAlone) {
  rt::Random::Seed(7);
  const float expected = rt::Random::Float();
  rt::Random::Seed(7);
  // The speed range makes the system draw random numbers, which must not come from the game's own
  // sequence.
  Make("burst: 20, speed: [1, 2]");
  Step();
  EXPECT_EQ(rt::Random::Float(), expected);
}

}  // namespace
