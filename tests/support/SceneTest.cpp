/*
 * Runs the game's world without a screen inside a GoogleTest fixture and turns logged errors into
 * failures. The log listener fills two lists while the world runs, tests add YAML scenes and step
 * frames, and the destructor reports the errors nobody took.
 */
#include "support/SceneTest.h"

#include "runtime/assets/Content.h"
#include "runtime/host/Strings.h"
#include "support/Folders.h"

SceneTest::SceneTest()
    : listener([this](rt::LogLevel level, std::string_view text) {
        lines.emplace_back(text);
        if (level == rt::LogLevel::Error) errors.emplace_back(text);
      }) {
  Restart();
}

SceneTest::~SceneTest() {
  // Ended first, while the listener is still there, so that errors logged on the way out are
  // reported too.
  world.reset();
  for (const std::string& error : errors) ADD_FAILURE() << "Logged: " << error;
}

void SceneTest::Build(std::string_view objects) {
  std::string yaml = "objects:";
  // Every line moves in by the same two spaces, so the nesting in `objects` is kept.
  for (const std::string_view line : rt::Split(objects, '\n')) yaml += fmt::format("\n  {}", line);
  // The counter outlasts Restart, so no scene name comes twice in a test.
  const std::string name = fmt::format("Test{}", ++builtScenes);
  AddDocument("Scene/" + name, yaml);
  rt::Scenes::LoadNow(name, rt::Scenes::Mode::Additive);
}

void SceneTest::AddDocument(std::string_view path, std::string_view yaml) {
  rt::Content::Add(fmt::format("{}.yaml", path), std::string(yaml));
}

void SceneTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) world->Frame();
}

void SceneTest::StepSeconds(double seconds) {
  Step(static_cast<int>(std::lround(seconds * rt::Time::FRAMES_PER_SECOND)));
}

void SceneTest::Restart() {
  // The old world ends before ports() is called for the next one.
  world.reset();
  world.emplace(platform.ports(), std::vector<std::string>{DataFolder(), FixturesFolder()});
}

rt::Object& SceneTest::Find(std::string_view name) {
  const rt::Ref<rt::Object> found = rt::Scenes::FindObject(name, rt::Search::All);
  if (!found) throw std::runtime_error(fmt::format("No object is named {}", name));
  return *found;
}

std::vector<std::string> SceneTest::TakeErrors() { return std::exchange(errors, {}); }

bool SceneTest::WasLogged(std::string_view text) const {
  return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

testing::Matcher<rt::Vec3> IsNear(rt::Vec3 expected, float tolerance) {
  return testing::ResultOf(
      "distance from " + testing::PrintToString(expected),
      [expected](rt::Vec3 actual) { return glm::distance(actual, expected); }, testing::Le(tolerance));
}

void glm::PrintTo(const rt::Vec3& v, std::ostream* out) {
  *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}
