/*
 * Expands each schedule line into timed output lines, section by section and difficulty by
 * difficulty. BakeSection wraps a line in an Entry, lets ReadWave, ReadPlaced or ReadOrder turn it
 * into output lines, then sorts these by time and writes them. Waves borrow values from named
 * definitions in the stage and the shared library, and leave the paths they used in `patterns`,
 * which Bake writes last. BakeWaveLibrary writes the shared paths' templates separately, under the
 * names that the waves refer to.
 */
#include <algorithm>
#include <cctype>
#include <sstream>

#include <fmt/core.h>

#include "bake/Job.h"
#include "bake/rules/Rules.h"
#include "bake/schedule/Entry.h"
#include "bake/schedule/FlightPath.h"

namespace bake {

namespace {

constexpr char WAVE_LIBRARY[] = "Stage/common.waves.yaml";
constexpr std::string_view SECTIONS[] = {"approach", "boss1", "boss2"};
constexpr std::string_view SIDES = "top bottom left right";
// Must keep the order of Side, since PathName and SidesOf cast between the enum and an index into
// this array.
constexpr std::string_view SIDE_NAMES[] = {"top", "bottom", "left", "right"};
constexpr int LARGEST_NUMBER = 10000000;

// The keys of a line, by what they are about.
constexpr char WHEN[] = "at times every since ";
// Each of these lists ends in a space, so that they can be joined as they are.
constexpr char BODY[] = "life score effect powerUp energyS energyL ";
constexpr char BURST[] = "shot shots over ";
constexpr char FLIGHT[] =
    "enemy template path formation from mirror shift count gap spacing vee speed time fireAt parameters x y ";

constexpr char PATH_FOLDER[] = "Prefab/EnemyAnimation/";

// A drawing `loop` from the left, mirrored, is `loop_left_mirrored`. Stages and the library both
// name paths through here, so that references and files agree.
std::string PathName(std::string_view drawing, Side side, bool isMirrored) {
  return fmt::format("{}_{}{}", drawing, SIDE_NAMES[static_cast<int>(side)], isMirrored ? "_mirrored" : "");
}

/// A line of an output, and the time by which it is sorted.
using TimedLines = std::vector<std::pair<float, std::string>>;

/// Turns one stage's schedule into the assets that the stage reads: for each of its three sections and each
/// difficulty the spawns, the placed enemies' values and their fire orders; and the paths that they use.
class ScheduleBaker {
 public:
  // A missing library counts as an empty one. For a stem without a slash, `rfind` gives npos, and
  // adding 1 wraps to 0, which takes the whole stem as the stage.
  explicit ScheduleBaker(Job& job)
      : job(job),
        schedule(job.ParseSource()),
        library(Node::Parse(WAVE_LIBRARY, job.Read(WAVE_LIBRARY).value_or("{}"))),
        stage(job.stem.substr(job.stem.rfind('/') + 1)) {
    schedule.AllowKeys("enemies paths formations approach boss1 boss2");
    library.AllowKeys("enemies paths formations");
    for (const char letter : stage)
      stageKey += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  }

  void Bake() {
    for (size_t section = 0; section < std::size(SECTIONS); ++section) {
      const Node& lists = schedule[SECTIONS[section]];
      if (lists) lists.AllowKeys("waves placed orders");
      for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; ++difficulty) {
        // The game's difficulties are 0, 2, 4 and 6, and its files count from 1.
        BakeSection(lists, difficulty,
                    fmt::format("{}_{:02}_{:02}.yaml", stageKey, section + 1, 2 * difficulty + 1));
      }
    }
    // Has to follow the loops above, which fill `patterns` as they meet each path. The map keeps
    // the list in order of name, whatever the order of the waves.
    std::string list = "asset: ScriptableObject_EnemyAnimationPattern\nlist:\n";
    for (const auto& [name, pattern] : patterns) list += fmt::format("- {}\n", pattern);
    job.Write(PatternsPath() + ".yaml", list);
  }

 private:
  using LineReader = void (ScheduleBaker::*)(Entry&, TimedLines&);

  std::string PatternsPath() const { return "Data/Stage/PATTERNS_" + stageKey; }

  void BakeSection(const Node& lists, int difficulty, const std::string& name) {
    const auto write = [&](std::string_view key, LineReader read, const std::string& path,
                           const std::string& head) {
      TimedLines lines;
      for (const Node& line : lists[key].Items()) {
        // A new Entry for each difficulty, because the same line can give other values or be out
        // of play there.
        Entry entry(line, difficulty);
        if (entry.IsInPlay()) (this->*read)(entry, lines);
      }
      // Readers may add lines out of order, as when a wave has several times. Lines of equal time
      // stay in the order in which they were added.
      std::ranges::stable_sort(lines, {}, &TimedLines::value_type::first);
      std::string text = head + ":\n";
      for (const auto& [time, line] : lines) text += fmt::format("- {{{}}}\n", line);
      job.Write(path + name, text, fmt::format("{} entries", lines.size()));
    };
    // Written even when the section has no waves, unlike the two files below, which need their key
    // to be present.
    write("waves", &ScheduleBaker::ReadWave, "Data/Stage/STAGE_",
          fmt::format("asset: ScriptableObject_StageEX\npattern: {}\nstageEnemyData", PatternsPath()));
    if (lists["placed"]) {
      write("placed", &ScheduleBaker::ReadPlaced, "Data/StageEnemy/STAGE_ENEMY_",
            "asset: ScriptableObject_StageEnemy\nstageEnemyData");
    }
    if (lists["orders"]) {
      write("orders", &ScheduleBaker::ReadOrder, "Data/StageEnemyShot/STAGE_ENEMY_SHOT_",
            "asset: ScriptableObject_StageEnemyShot\nshotData");
    }
  }

  /// The stage's own definition of a name, then the library's; at least one must exist.
  void FallBackOnNamed(Entry& entry, std::string_view kind, const Node& name, const std::string& keys) const {
    const Node& own = schedule[kind][name.Text()];
    const Node& shared = library[kind][name.Text()];
    if (!own && !shared) name.Fail(fmt::format("'{}' is not among the {}", name.Text(), kind));
    // Where both exist, both are added, the stage's own first.
    for (const Node* definition : {&own, &shared}) {
      if (!*definition) continue;
      definition->AllowKeys(keys);
      entry.FallBackOn(*definition);
    }
  }

  void ReadWave(Entry& wave, TimedLines& lines) {
    const std::string keys = std::string(WHEN) + BODY + BURST + FLIGHT;
    wave.line.AllowKeys(keys);
    // The formation goes first because it may itself supply the `enemy` and `path` that the next
    // two calls look up.
    if (wave["formation"]) FallBackOnNamed(wave, "formations", wave["formation"], keys);
    FallBackOnNamed(wave, "enemies", wave.Require("enemy"), keys);
    FallBackOnNamed(wave, "paths", wave.Require("path"),
                    "points pace hover animation arrives speed time fireAt");

    for (const float time : wave.Times()) {
      // An animated path has no drawn points, so sides, mirroring and formation members do not
      // apply to it.
      if (wave.Whole("animation")) {
        AddAnimated(wave, time, lines);
        continue;
      }
      // Choice gives the index of the word: `false` is 0, `true` 1 and `both` 2. So `both` passes
      // the two tests below and adds the formation twice for each side.
      const int mirror = wave["mirror"].Choice("false true both");
      for (const Side side : SidesOf(wave)) {
        if (mirror != 1) AddFormation(wave, time, side, false, lines);
        if (mirror != 0) AddFormation(wave, time, side, true, lines);
      }
    }
  }

  // `from: left right` sends the whole formation from each of the two sides; without `from` it
  // comes from the top.
  static std::vector<Side> SidesOf(const Entry& wave) {
    std::vector<Side> sides;
    std::istringstream words(wave["from"] ? wave["from"].Text() : "top");
    for (std::string word; words >> word;) {
      const auto found = std::ranges::find(SIDE_NAMES, word);
      if (found == std::end(SIDE_NAMES)) wave["from"].Fail(fmt::format("'{}' is none of: {}", word, SIDES));
      sides.push_back(static_cast<Side>(found - SIDE_NAMES));
    }
    return sides;
  }

  void AddFormation(const Entry& wave, float time, Side side, bool isMirrored, TimedLines& lines) {
    const std::string& pathName = wave["path"].Text();
    const Node& own = schedule["paths"][pathName];
    // A stage's path without points leaves the drawing to the library, and then also goes by the
    // library's name.
    const bool isOwn = static_cast<bool>(own["points"]);
    const FlightPath path(isOwn ? own : library["paths"][pathName], side, isMirrored);

    // The shared pool knows templates by name, so a stage's own paths carry the stage's.
    const std::string name = (isOwn ? stage + "_" : "") + PathName(pathName, side, isMirrored);
    const std::string templatePath = PATH_FOLDER + name;
    // `emplace` stands first so that library paths are recorded too. It succeeds just once per
    // name, so a path shared by several waves or difficulties has its template written once.
    if (patterns.emplace(name, path.AsPattern(templatePath)).second && isOwn)
      job.Write(templatePath + ".yaml", path.AsTemplate());

    // `time` wins over `speed`, which is required only without it. A path of length 600 at speed
    // 200 takes 3 s.
    const float moveTime =
        wave["time"] ? wave["time"].Number() : path.length() / wave.Require("speed").Number();
    // Put as a negation so that NaN fails as well; the upper bound catches the infinity that a
    // speed of 0 gives.
    if (!(moveTime > 0 && moveTime < LARGEST_NUMBER)) wave.line.Fail("the speed or time must be above 0");

    const int count = wave.Count("count", 1);
    for (int member = 0; member < count; ++member) {
      // Places are centred on the path: three members stand at -1, 0 and 1, four at -1.5, -0.5,
      // 0.5 and 1.5. With a spacing of 40, three members are shifted by -40, 0 and 40 before
      // `shift` is added.
      const float place = static_cast<float>(member) - static_cast<float>(count - 1) / 2;
      const glm::vec2 offset = path.across() * (wave["shift"].Number(0) + place * wave["spacing"].Number(0));
      // Rank times `gap` is a member's delay. In a vee of five the ranks are 2, 1, 0, 1, 2, so the
      // middle leads; in one of four they are 1, 0, 0, 1, so two lead together. Otherwise members
      // follow one by one.
      const float rank = wave["vee"].Flag() ? std::floor(std::abs(place)) : static_cast<float>(member);
      const float entryTime = moveTime * path.EntryShare(offset, wave.line);
      const std::string flight = fmt::format("animationPattern: {}, moveTime: {:.3f}{}", name, moveTime,
                                             path.looksAhead() ? ", lookAtFront: true" : "");
      // Only the last member can carry the power-up, so each call drops at most one.
      AddSpawn(wave, time + rank * wave["gap"].Number(0), offset, flight, entryTime, member == count - 1,
               lines);
    }
  }

  // Adds a single spawn. Here `arrives` takes the place of the entry time that AddFormation works
  // out from the path, and `x` and `y` give the offset directly.
  void AddAnimated(const Entry& wave, float time, TimedLines& lines) {
    const std::string& controller = wave["animation"].Text();
    const std::string name = controller.substr(controller.rfind('/') + 1);
    patterns.emplace(name, fmt::format("{{animation: {}}}", controller));
    AddSpawn(wave, time, {wave["x"].Number(0), wave["y"].Number(0)}, "animationPattern: " + name,
             wave["arrives"].Number(0), true, lines);
  }

  static void AddSpawn(const Entry& wave, float time, glm::vec2 offset, const std::string& flight,
                       float entryTime, bool carriesPowerUp, TimedLines& lines) {
    // A template replaces the enemy's name as the prefab, while the values still come from the
    // enemy's definition.
    const Node& prefab = wave["template"] ? wave["template"] : wave["enemy"];
    std::string line = fmt::format("spawnTime: {:.3f}, objectPrefab: {}, {}{}", time, prefab.Text(), flight,
                                   BodyFields(wave, carriesPowerUp));
    if (offset != glm::vec2(0)) line += fmt::format(", offset: [{:.1f}, {:.1f}]", offset.x, offset.y);
    // Without shots, neither `shot` nor `fireAt` is required. The shot time counts from the spawn:
    // an entry time of 1.2 and a `fireAt` of 0.5 give 1.70.
    if (const int shots = wave.Count("shots", 0); shots > 0) {
      line += fmt::format(", shotID: {}, shotParam1: {}, shotParam2: {}, shotTime: {:.2f}",
                          wave.Require("shot").Number(), shots, wave["over"].Number(0),
                          entryTime + wave.Require("fireAt").Number());
    }
    if (const Node& written = wave.Whole("parameters")) {
      // Parameters are a list themselves, so only a list of lists is read as one value per
      // difficulty. `[1, 2]` is the same two parameters everywhere; with `[[1, 2], [3, 4]]` the
      // lookup by key picks an inner list.
      const bool isByDifficulty = !written.Items().empty() && written.Items()[0].IsList();
      const Node& parameters = isByDifficulty ? wave["parameters"] : written;
      std::string texts;
      // This leaves a comma after the last text, which YAML accepts in a bracketed list.
      for (const Node& parameter : parameters.Items()) texts += fmt::format("\"{}\", ", parameter.Text());
      line += fmt::format(", animationParameter: [{}]", texts);
    }
    lines.emplace_back(time, line);
  }

  // Every field starts with a comma, so the result can only follow other fields. `life` is
  // required and always written, while the others are left out at 0.
  static std::string BodyFields(const Entry& entry, bool carriesPowerUp) {
    std::string fields = fmt::format(", life: {}", entry.Require("life").Number());
    const auto add = [&](std::string_view key, std::string_view field) {
      if (const int value = entry.Count(key, 0, LARGEST_NUMBER); value > 0)
        fields += fmt::format(", {}: {}", field, value);
    };
    add("score", "score");
    add("effect", "explosionEffectID");
    add("energyS", "dropEnergyS");
    add("energyL", "dropEnergyL");
    if (carriesPowerUp) add("powerUp", "dropPowerUp");
    return fields;
  }

  /// `id` and, with `count`, those after it.
  static std::vector<int> IdsOf(const Entry& entry) {
    // Needed because Count below falls back on 0, which would turn a missing `id` into enemy 0.
    entry.Require("id");
    std::vector<int> ids;
    // An `id` of 5 with a `count` of 3 gives 5, 6 and 7.
    for (int i = 0; i < entry.Count("count", 1); ++i) ids.push_back(entry.Count("id", 0) + i);
    return ids;
  }

  void ReadPlaced(Entry& placed, TimedLines& lines) {
    placed.line.AllowKeys(std::string(BODY) + "id count since");
    // All lines share time 0, so the stable sort keeps them as written.
    for (const int id : IdsOf(placed))
      lines.emplace_back(0, fmt::format("enemyID: {}{}", id, BodyFields(placed, true)));
  }

  void ReadOrder(Entry& order, TimedLines& lines) {
    order.line.AllowKeys(std::string(WHEN) + BURST + "id count gap");
    // `time` is a copy that grows by `gap` after each enemy and starts afresh for the next time.
    // At 10 with a gap of 0.5, enemies 5, 6 and 7 fire at 10, 10.5 and 11.
    for (float time : order.Times()) {
      for (const int id : IdsOf(order)) {
        lines.emplace_back(
            time,
            fmt::format("seekTime: {:.3f}, enemyID: {}, shotID: {}, shotNum: {}, duration: {}", time, id,
                        order.Require("shot").Number(), order.Count("shots", 1), order["over"].Number(0)));
        time += order["gap"].Number(0);
      }
    }
  }

  // Declared first, as `schedule`, `library` and `stage` are initialised from it in this order.
  Job& job;
  const Node schedule;
  const Node library;
  const std::string stage;
  std::string stageKey;                         ///< As the game names the stage: in capitals.
  std::map<std::string, std::string> patterns;  ///< By name.
};

}  // namespace

void BakeSchedule(Job& job) { ScheduleBaker(job).Bake(); }

// Writes all eight variants of each drawing, four sides and their mirror images, without looking
// at which ones the stages use.
void BakeWaveLibrary(Job& job) {
  const Node library = job.ParseSource();
  for (const Node& drawing : library["paths"].Entries()) {
    // Paths flown by an animation have no points, and so no template to write.
    if (!drawing["points"]) continue;
    for (const Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right}) {
      for (const bool isMirrored : {false, true}) {
        job.Write(PATH_FOLDER + PathName(OutputName(drawing), side, isMirrored) + ".yaml",
                  FlightPath(drawing, side, isMirrored).AsTemplate());
      }
    }
  }
}

}  // namespace bake
