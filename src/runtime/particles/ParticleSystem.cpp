/*
 * Runs particle effects from birth to drawing. AdvanceAll steps the systems that OnActivate has
 * listed: Advance settles the space, Move ages and moves the living particles, TakeDue turns time
 * into a count and Spawn launches that many. Submit then poses the particles once for each usable
 * material. Positions and velocities are kept in the space of `anchor`, so EnterSpace must run
 * before particles are moved or added. `bounds` is rebuilt by Move, widened by Spawn and read
 * through WorldBounds.
 */
#include "runtime/particles/ParticleSystem.h"

#include "runtime/render/Batcher.h"
#include "runtime/render/Material.h"
#include "runtime/render/Mesh.h"
#include "runtime/scene/Object.h"

namespace rt {
namespace {

constexpr int MOST_PARTICLES = 10000;
constexpr float LONGEST_STEP = 1;
constexpr float PREWARM_STEP = 0.05F;
constexpr float LONGEST_PREWARM = 30;
constexpr float SPRITE_REACH = 0.71F;  // From the middle of a unit square to its corner.

auto& systems = Static<std::vector<ParticleSystem*>>();
auto& seeds = Static<Generator>();

/// The factor at `age` among ones that are evenly spread over a life.
template <class T>
T OverLife(const std::vector<T>& factors, float age, T otherwise) {
  if (factors.empty()) return otherwise;
  // With three factors, age 0.75 gives place 1.5, halfway between the second and the third. At age
  // 1 `before` is already the last index, hence the `min` below.
  const float place = Clamp01(age) * static_cast<float>(factors.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return Mix(factors[before], factors[std::min(before + 1, factors.size() - 1)],
             place - static_cast<float>(before));
}

float MeanScale(const Mat4& matrix) {
  return (glm::length(Vec3(matrix[0])) + glm::length(Vec3(matrix[1])) + glm::length(Vec3(matrix[2]))) / 3;
}

Vec2 OnCircle(Generator& random) {
  const float turn = random.Float(0, 2 * PI);
  return {std::cos(turn), std::sin(turn)};
}

/// A direction up to `degrees` away from +z, every one as likely as the next.
Vec3 WithinCone(Generator& random, float degrees) {
  // Equal heights of a sphere hold equal areas, so an even draw of z spreads directions evenly;
  // drawing the angle itself would crowd them around +z.
  const float z = random.Float(std::cos(degrees * TO_RADIANS), 1);
  return {OnCircle(random) * std::sqrt(Clamp01(1 - z * z)), z};
}

Vec3 AnyDirection(Generator& random) { return WithinCone(random, 180); }

}  // namespace

void Range::Read(const Node& node, Object* /*owner*/) {
  Vec2 ends;
  ReadValue(ends, node);
  *this = {ends.x, ends.y};
}

void ParticleSystem::Burst::Describe(Type<Burst>& type) { RT_FIELDS(type, time, count); }

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Extends<Renderer>();
  RT_FIELDS(type, duration, delay, loop, prewarm, playOnActivate, unscaled, burst, bursts, rate, ratePerUnit,
            maxParticles);
  RT_FIELDS(type, shape, radius, box, direction, angle, space, customSpace);
  RT_FIELDS(type, life, speed, size, rotation, spin, gravity, drag, startColor, colorOverLife, sizeOverLife);
  RT_FIELDS(type, mesh, stretch, flat);
  RT_OPERATIONS(type, Play, Stop, Emit);
}
RT_REGISTER(ParticleSystem);

void ParticleSystem::Play() {
  object().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) {
    // Each system is judged by itself: one that is emitting keeps its clock while a stopped
    // neighbour restarts. Particles still alive from an earlier run are kept.
    if (system.isLive() && !system.emitting) system.Restart();
  });
}

void ParticleSystem::Stop() {
  object().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Emit(int count) {
  if (isLive()) Spawn(count, EnterSpace(), ZERO);
}

void ParticleSystem::OnActivate() {
  Renderer::OnActivate();
  systems.push_back(this);
  random = Generator(seeds.NextBits());
  if (playOnActivate) Restart();
}

void ParticleSystem::OnDeactivate() {
  Renderer::OnDeactivate();
  std::erase(systems, this);
  particles.clear();
  bounds = {};
  emitting = played = false;
}

void ParticleSystem::Restart() {
  emitting = played = fresh = true;
  // A delay of 2 starts the clock at -2, and emission begins when it reaches 0.
  clock = -std::max(delay, 0.F);
  owed = 0;
}

void ParticleSystem::AdvanceAll() {
  for (ParticleSystem* system : systems) {
    const float seconds = std::min(system->unscaled ? Time::unscaledDelta() : Time::delta(), LONGEST_STEP);
    // A stopped system still advances while it has particles, so that they can age and die.
    if (seconds <= 0 || (!system->emitting && system->particles.empty())) continue;
    // Not in Restart, since an effect is put in its place after it is activated.
    if (system->fresh && system->loop && system->prewarm) system->Prewarm();
    system->Advance(seconds);
  }
}

void ParticleSystem::Prewarm() {
  const float longestLife = Clamp(std::max(life.low, life.high), 0, LONGEST_PREWARM);
  // A longest life of 2 seconds takes 40 steps, enough for the first particles to reach their end.
  // The first step clears `fresh`, so this runs once for each start.
  for (int steps = ToInt(longestLife / PREWARM_STEP); steps > 0; --steps) Advance(PREWARM_STEP);
}

void ParticleSystem::Advance(float seconds) {
  const Mat4 emitter = EnterSpace();
  const Vec3 place(emitter[3]);
  // The first step after a start counts no travel, since `lastPlace` may date from an earlier run.
  const Vec3 travel = std::exchange(fresh, false) ? ZERO : place - lastPlace;
  lastPlace = place;

  // The living move before new ones are added, so a particle is first moved in the step after its
  // birth.
  Move(seconds, emitter);
  if (!emitting) return;
  // Distance covered during the delay owes nothing. The clamp also turns a negative or NaN amount
  // into 0.
  if (clock >= 0) owed += Clamp(ratePerUnit * glm::length(travel), 0, MOST_PARTICLES);
  Spawn(TakeDue(seconds), emitter, travel);
}

void ParticleSystem::Move(float seconds, const Mat4& emitter) {
  // Gravity is given in world directions, so it is turned into the axes of the space. It grows
  // with the object's scale there, as launch speeds do.
  const Vec3 pull = (anchor ? anchor->DirectionToLocal(gravity) : gravity) * (MeanScale(emitter) * seconds);
  // Exponential decay takes the same share of speed however the time is cut into steps; a negative
  // drag counts as none.
  const float slowing = std::exp(-std::max(drag, 0.F) * seconds);
  for (Particle& particle : particles) {
    particle.age += particle.ageRate * seconds;
    particle.velocity = (particle.velocity + pull) * slowing;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Written as a negation so that a particle whose age is NaN goes too.
  std::erase_if(particles, [](const Particle& particle) { return !(particle.age < 1); });
  // Without this, a later Emit on a finished system would make `playing` true again.
  if (particles.empty() && !emitting) played = false;
  bounds = {};
  for (const Particle& particle : particles) Enclose(particle);
}

int ParticleSystem::TakeDue(float seconds) {
  // The lower limit keeps a loop of zero duration from going round below without using up any
  // time.
  const float length = std::max(Time::STEP, duration);
  // One pass for each loop touched. With duration 1, rate 8 and the clock at 0.75, a step of 0.5
  // owes 2 up to the end and 2 more from 0 to 0.25, along with the bursts of both stretches.
  for (float left = seconds; left > 0 && emitting;) {
    const float from = clock;
    clock = std::min(from + left, length);
    owed += BurstsBetween(from, clock) + std::max(rate, 0.F) * std::max(clock - std::max(from, 0.F), 0.F);
    if (clock < length) break;
    left -= length - from;
    emitting = loop;
    if (loop) clock = 0;
  }
  const int due = ToInt(owed);
  // Of 2.75 owed, 2 are due now and 0.75 waits, so low rates still add up over many frames.
  owed = Wrap(owed, 1);
  return due;
}

float ParticleSystem::BurstsBetween(float from, float to) const {
  const auto within = [&](Burst one) {
    // The end is left out because the next step starts there; a burst on the border thus fires
    // once. One timed at the very end of the emission does not fire.
    return one.time >= from && one.time < to ? static_cast<float>(std::max(one.count, 0)) : 0;
  };
  float count = within({0, burst});
  for (const Burst& one : bursts) count += within(one);
  return count;
}

void ParticleSystem::Spawn(int count, const Mat4& emitter, Vec3 travel) {
  // What does not fit under the limit is dropped, not owed to a later frame.
  count = std::min(count, std::clamp(maxParticles, 0, MOST_PARTICLES) - particleCount());
  const float scale = MeanScale(emitter);
  if (count <= 0 || !std::isfinite(scale)) return;
  // Must precede Enclose below, and serves Move until the next spawn.
  reach = Reach();
  // Counting from 1 matters for the trail: of four particles the first is set back by three
  // quarters of the travel and the last not at all.
  for (int i = 1; i <= count; ++i) {
    Particle particle = Launch();
    particle.Carry(emitter, scale);
    // A frame's particles are strung out along the way that the object came.
    if (ratePerUnit > 0)
      particle.position -= travel * (1 - static_cast<float>(i) / static_cast<float>(count));
    Enclose(particles.emplace_back(particle));
  }
}

ParticleSystem::Particle ParticleSystem::Launch() {
  Vec3 start;
  Vec3 way;
  switch (shape) {
    case Shape::Sphere:
      way = AnyDirection(random);
      // Volume grows with the cube of the distance, so the cube root fills the ball evenly.
      start = way * (radius * std::cbrt(random.Float()));
      break;
    case Shape::Circle:
      way = {OnCircle(random), 0};
      start = way * radius;
      break;
    case Shape::Cone:
      start = {OnCircle(random), 0};
      // The square root does the same for a disc: a draw of 0.25 lands at half the radius, within
      // which a quarter of the area lies.
      start = RotationBetween(FORWARD, direction) * (start * (radius * std::sqrt(random.Float())));
      way = RotationBetween(FORWARD, direction) * WithinCone(random, angle);
      break;
    case Shape::Box:
      // `box` holds full sizes around the object: a width of 4 gives -2 to 2.
      start = box * (Vec3{random.Float(), random.Float(), random.Float()} - 0.5F);
      way = RotationBetween(FORWARD, direction) * WithinCone(random, angle);
      break;
  }
  // Still in the object's own axes; Spawn carries it into the space. A life of 4 seconds gives an
  // `ageRate` of 0.25, and the lower limit keeps a life of 0 from dividing by zero.
  return {.position = start,
          .velocity = way * Draw(speed),
          .axis = mesh ? AnyDirection(random) : FORWARD,
          .color = startColor,
          .size = Draw(size),
          .rotation = Draw(rotation),
          .spin = Draw(spin),
          .ageRate = 1 / std::max(Time::STEP, Draw(life))};
}

void ParticleSystem::Particle::Carry(const Mat4& matrix, float scale) {
  position = matrix * Vec4(position, 1);
  // The 0 leaves out the matrix's translation: a velocity is turned and scaled but not shifted.
  velocity = matrix * Vec4(velocity, 0);
  size *= scale;
}

float ParticleSystem::Reach() const {
  const float growth = sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife);
  if (!mesh || mesh->bounds().empty()) return growth * SPRITE_REACH;
  // A tumbling mesh can point any corner anywhere, so the farthest possible corner from its origin
  // counts, whichever side it is on.
  return growth * glm::length(glm::max(-mesh->bounds().min, mesh->bounds().max));
}

void ParticleSystem::Enclose(const Particle& particle) {
  bounds.Include(particle.position, std::abs(particle.size) * reach);
  if (stretch > 0) bounds.Include(particle.position - particle.velocity * stretch);
}

Mat4 ParticleSystem::EnterSpace() {
  const Ref<Transform> wanted = space == Space::Local    ? transform()
                                : space == Space::Custom ? customSpace
                                                         : Ref<Transform>();
  if (wanted != anchor) {
    // Read before `anchor` changes, since SpaceToWorld depends on it. The particles get new
    // numbers but keep their places in the world, and `lastPlace` follows so that the switch does
    // not count as travel.
    const Mat4 oldToWorld = SpaceToWorld();
    anchor = wanted;
    const Mat4 oldToNew = glm::inverse(SpaceToWorld()) * oldToWorld;
    for (Particle& particle : particles) particle.Carry(oldToNew, MeanScale(oldToNew));
    lastPlace = oldToNew * Vec4(lastPlace, 1);
  }
  // The space is the object itself, so its place there is the identity.
  if (space == Space::Local) return {};
  return anchor ? glm::inverse(SpaceToWorld()) * transform().worldMatrix() : transform().worldMatrix();
}

Mat4 ParticleSystem::SpaceToWorld() const { return anchor ? anchor->worldMatrix() : Mat4(); }

Bounds ParticleSystem::WorldBounds() const {
  return bounds.empty() ? bounds : bounds.Transformed(SpaceToWorld());
}

/// What the particles of one view share.
struct ParticleSystem::Staging {
  Mat4 spaceToWorld;
  float scale;
  glm::mat3 facing;  ///< The axes of an unturned sprite.
};

void ParticleSystem::Submit(Batcher& batcher) const {
  const Mat4 spaceToWorld = SpaceToWorld();
  const Staging staging{spaceToWorld, MeanScale(spaceToWorld),
                        flat ? glm::mat3_cast(transform().rotation()) : glm::mat3(batcher.cameraToWorld())};
  for (const auto& given : materials) {
    if (!given) continue;
    // A mesh left with the default additive material is drawn with the default lit one; any other
    // material is kept.
    const bool isDebris = mesh && given == Material::Default(Shader::Kind::Additive);
    const auto& material = isDebris ? Material::Default(Shader::Kind::Lit) : given;
    const auto pen = batcher.Prepare({.mesh = mesh ? mesh : Mesh::Quad(),
                                      .material = material,
                                      .texture = mesh ? TextureFor(*material) : SpriteFor(*material),
                                      .color = color,
                                      .twoSided = !mesh});
    if (!pen) continue;
    for (const Particle& particle : particles) {
      MeshInstance& instance = batcher.Add(*pen);
      instance.color *= ToVector(particle.color * OverLife(colorOverLife, particle.age, WHITE));
      // Fading needs blending: without it the alpha from `colorOverLife` is overridden.
      if (!pen->blended) instance.color.a = 1;
      Pose(instance, particle, staging);
    }
  }
}

void ParticleSystem::Pose(MeshInstance& instance, const Particle& particle, const Staging& staging) const {
  const Vec3 middle = staging.spaceToWorld * Vec4(particle.position, 1);
  // In local space the object's scale enters here; in world space Carry has already put it into
  // `size` and `staging.scale` is 1, so it counts once.
  const float side = particle.size * staging.scale * OverLife(sizeOverLife, particle.age, 1.F);
  const float turn = particle.rotation * TO_RADIANS;
  if (mesh) {
    const glm::mat3 axes = staging.facing * glm::mat3_cast(glm::angleAxis(turn, particle.axis)) * side;
    return instance.Place(axes[0], axes[1], axes[2], middle);
  }

  // The sprite's top points along `up` in the plane that it faces; a streak trails behind its particle.
  const Vec2 streak =
      stretch > 0 ? Vec2(Vec3(staging.spaceToWorld * Vec4(particle.velocity, 0)) * staging.facing) * stretch
                  : Vec2();
  const float trail = glm::length(streak);
  // `streak` is the flight as seen in the sprite's plane. Flight straight along the view leaves
  // none, and the particle's own rotation decides: 0 degrees gives (0, 1), 90 gives (-1, 0).
  const Vec2 up = trail > MIN_LENGTH ? streak / trail : Vec2(-std::sin(turn), std::cos(turn));
  const Vec3 along = staging.facing * Vec3(up, 0);
  const Vec3 across = staging.facing * Vec3(up.y, -up.x, 0);
  // With side 1 and trail 3 the sprite is 4 long and centred 1.5 behind the particle, so it
  // reaches 0.5 ahead and 3.5 back.
  instance.Place(across * side, along * (side + trail), staging.facing[2], middle - along * (trail / 2));
}

}  // namespace rt
