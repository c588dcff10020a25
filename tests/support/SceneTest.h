#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"
#include "runtime/host/World.h"
#include "runtime/scene/Object.h"
#include "runtime/scene/Scenes.h"

/// A headless world over the game's content and tests/fixtures. A logged error fails the test unless the
/// test takes it with TakeErrors.
class SceneTest : public testing::Test {
 protected:
  SceneTest();
  ~SceneTest() override;

  /// Adds a scene from YAML, given as the map of its objects. Any common indentation is fine.
  void Build(std::string_view objects);
  /// Makes `path`.yaml exist, for templates, assets and scenes.
  static void AddDocument(std::string_view path, std::string_view yaml);

  void Step(int frames = 1);
  void StepSeconds(double seconds);
  /// Steps until `isMet()`, and answers whether it was within the limit.
  template <class Condition>
  [[nodiscard]] bool StepUntil(Condition isMet, int maxFrames = 3600) {
    for (int frame = 0; frame < maxFrames && !isMet(); ++frame) Step();
    return static_cast<bool>(isMet());
  }

  /// Ends the world and starts an empty one on the same stored data.
  void Restart();

  /// The first object of that name, active or not. Throws when there is none.
  static rt::Object& Find(std::string_view name);
  /// The T on that object, or the first T anywhere. Throws when there is none.
  template <class T>
  static T& Find(std::string_view name = {}) {
    return name.empty() ? *rt::Scenes::Find<T>(rt::Search::All) : *Find(name).Get<T>();
  }

  /// The errors logged since the last call.
  std::vector<std::string> TakeErrors();
  /// Whether any line so far, of any level, contains `text`.
  bool WasLogged(std::string_view text) const;

  platform::HeadlessPlatform platform;
  std::optional<rt::World> world;

 private:
  std::vector<std::string> lines;
  std::vector<std::string> errors;
  rt::LogListener listener;
  int builtScenes = 0;
};

/// Matches a vector within a small distance: `EXPECT_THAT(position, IsNear(1, 2, 3))`.
testing::Matcher<rt::Vec3> IsNear(rt::Vec3 expected, float tolerance = 1e-3F);
inline testing::Matcher<rt::Vec3> IsNear(float x, float y, float z) { return IsNear({x, y, z}); }

namespace glm {
void PrintTo(const rt::Vec3& v, std::ostream* out);
}
