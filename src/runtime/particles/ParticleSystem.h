#pragma once

#include <memory>
#include <vector>

#include "runtime/math/Generator.h"
#include "runtime/render/Renderer.h"
#include "runtime/scene/Ref.h"

namespace rt {

class Mesh;
class Transform;
struct MeshInstance;

/// A number drawn anew for each particle. Content writes `[low, high]`, or one number for both.
struct Range {
  float low = 0;
  float high = 0;

  void Read(const Node& node, Object* owner);
};

/// Emits, moves and draws particles: sprites that face the camera, streaks, or tumbling meshes. They are
/// additive soft dots unless told otherwise. The object's scale scales the whole effect.
class ParticleSystem : public Renderer {
 public:
  /// Where particles start, and which way they fly.
  enum class Shape {
    Sphere,  ///< Within `radius`, outward.
    Circle,  ///< On a circle of `radius` in the x/y plane, outward.
    Cone,    ///< On a disc of `radius`, up to `angle` away from `direction`.
    Box,     ///< Within `box`, up to `angle` away from `direction`.
  };

  /// What emitted particles move along with.
  enum class Space { Local, World, Custom };

  struct Burst {
    static void Describe(Type<Burst>& type);

    float time = 0;
    int count = 0;
  };

  static void Describe(Type<ParticleSystem>& type);

  ParticleSystem() : Renderer(Shader::Kind::Additive) {}

  // When
  float duration = 1;  ///< Seconds of emission, or of one loop.
  float delay = 0;
  bool loop = false;
  bool prewarm = false;  ///< A loop starts as if it had long been running.
  bool playOnActivate = true;
  bool unscaled = false;  ///< Runs on while the game is paused.
  int burst = 0;          ///< Particles at the start of each loop.
  std::vector<Burst> bursts;
  float rate = 0;         ///< Particles a second.
  float ratePerUnit = 0;  ///< Particles for each unit that the object travels through the space.
  int maxParticles = 500;

  // Where
  Shape shape = Shape::Sphere;
  float radius = 0;
  Vec3 box;
  Vec3 direction = FORWARD;
  float angle = 0;
  Space space = Space::Local;
  Ref<Transform> customSpace;  ///< For `Space::Custom`; without it the space is the world.

  // Each particle
  Range life{1, 1};
  Range speed;
  Range size{1, 1};
  Range rotation;  ///< Degrees.
  Range spin;      ///< Degrees a second.
  Vec3 gravity;    ///< Acceleration, in the world's directions.
  float drag = 0;  ///< The rate a second at which speed decays.
  Color startColor = WHITE;
  std::vector<Color> colorOverLife{WHITE,
                                   WHITE.WithAlpha(0)};  ///< Factors, evenly spread from birth to death.
  std::vector<float> sizeOverLife;                       ///< Likewise.

  // Look
  std::shared_ptr<Mesh> mesh;  ///< Drawn in place of a sprite, tumbling about an axis of its own.
  float stretch = 0;           ///< Lengthens a sprite along its flight by this many seconds of travel.
  bool flat = false;           ///< Sprites lie in the object's x/y plane and do not face the camera.

  /// Starts this system and those below it from the beginning, unless they are emitting already.
  void Play();
  /// Ends the emission of this system and those below it; their particles live on.
  void Stop();
  /// Adds particles to this system alone, whether it plays or not; none while it is inactive.
  void Emit(int count);

  /// From `Play` until the emission has ended and the last particle has died.
  bool playing() const { return emitting || (played && !particles.empty()); }
  /// Seconds into the emission or its current loop; 0 once it no longer plays.
  float time() const { return playing() ? std::max(clock, 0.F) : 0; }
  int particleCount() const { return static_cast<int>(particles.size()); }

  Bounds WorldBounds() const override;

  /// Advances every active system by one frame.
  static void AdvanceAll();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void Submit(Batcher& batcher) const override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Vec3 axis;  ///< That a mesh tumbles about.
    Color color;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float age = 0;  ///< From 0 at birth to 1 at death.
    float ageRate = 0;

    void Carry(const Mat4& matrix, float scale);
  };

  struct Staging;

  void Restart();
  void Prewarm();
  void Advance(float seconds);
  void Move(float seconds, const Mat4& emitter);
  int TakeDue(float seconds);
  float BurstsBetween(float from, float to) const;
  void Spawn(int count, const Mat4& emitter, Vec3 travel);
  Particle Launch();
  void Enclose(const Particle& particle);
  float Reach() const;
  float Draw(Range range) { return random.Float(range.low, range.high); }

  /// Takes the particles over into the space that the fields now name, and answers the object's place there.
  Mat4 EnterSpace();
  Mat4 SpaceToWorld() const;
  void Pose(MeshInstance& instance, const Particle& particle, const Staging& staging) const;

  std::vector<Particle> particles;
  Ref<Transform> anchor;  ///< Of the space that the particles are in; none is the world.
  float reach = 1;        ///< The most that a particle reaches from its middle, in sizes.
  Bounds bounds;          ///< In the space, as the particles are.
  Generator random;
  Vec3 lastPlace;
  float clock = 0;  ///< Negative during the delay.
  float owed = 0;   ///< The fraction of a particle that the rates have not yet paid out.
  bool emitting = false;
  bool played = false;
  bool fresh = false;  ///< Has not advanced since it started.
};

}  // namespace rt
