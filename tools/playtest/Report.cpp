/*
 * Gathers the figures of a run, condenses the game's course into one 64-bit hash and writes
 * everything as JSON. Most fields are filled from outside, while errors and the hash go through
 * methods that keep their rules.
 */
#include "playtest/Report.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::uint64_t HASH_MULTIPLIER = 0x9E3779B97F4A7C15;
constexpr int HASH_ROTATION = 29;

double ToThousandths(double value) { return std::round(value * 1000) / 1000; }

// Takes a copy, since sorting would lose the order of the frames.
Json Timing(std::vector<float> milliseconds) {
  std::sort(milliseconds.begin(), milliseconds.end());
  const auto percentile = [&](std::size_t percent) {
    // The index rounds down: of 200 frames, p99 is element 197 and the median element 99. No
    // frames give 0.
    return milliseconds.empty() ? 0 : ToThousandths(milliseconds[(milliseconds.size() - 1) * percent / 100]);
  };
  return {{"median", percentile(50)}, {"p99", percentile(99)}, {"max", percentile(100)}};
}

Json Stages(const std::vector<StageReport>& stages) {
  // Without this a run with no stages would print null instead of an empty list.
  Json list = Json::array();
  for (const StageReport& stage : stages) {
    list.push_back({{"name", stage.name},
                    {"seconds", ToThousandths(stage.seconds)},
                    {"phases", stage.phases},
                    {"shotDown", stage.shotDown},
                    {"deaths", stage.deaths},
                    {"enemyShots", stage.enemyShots},
                    {"bossesDestroyed", stage.bossesDestroyed}});
  }
  return list;
}

}  // namespace

bool Report::AddError(std::string_view text) {
  if (std::find(errors.begin(), errors.end(), text) != errors.end()) return false;
  errors.emplace_back(text);
  return true;
}

void Report::Hash(double value) {
  // Mixing after each value makes order count. The bits are hashed, so 0.0 and -0.0 differ.
  hash = std::rotl(hash ^ std::bit_cast<std::uint64_t>(value), HASH_ROTATION) * HASH_MULTIPLIER + 1;
}

std::string Report::ToJson() const {
  const Json json = {{"ok", ok()},
                     {"frames", frames},
                     {"errors", errors},
                     {"hash", fmt::format("{:016x}", hash)},
                     {"screens", screens},
                     {"frameMs", Timing(frameMs)},
                     {"maxDrawCalls", maxDrawCalls},
                     {"maxTriangles", maxTriangles},
                     {"typesUsed", typesUsed},
                     {"stages", Stages(stages)}};
  // Error texts may hold broken UTF-8, which is replaced here; by default dump would throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace playtest
