#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

struct StageReport {
  std::string name;
  double seconds = 0;
  std::vector<int> phases;
  int shotDown = 0;
  int deaths = 0;
  int enemyShots = 0;
  int bossesDestroyed = 0;
};

/// What a run has seen.
class Report {
 public:
  std::int64_t frames = 0;
  std::vector<std::string> errors;
  std::set<int> screens;
  std::vector<float> frameMs;
  int maxDrawCalls = 0;
  int maxTriangles = 0;
  std::set<std::string> typesUsed;
  std::vector<StageReport> stages;

  bool ok() const { return errors.empty(); }

  /// An error that comes again, as one in a frame hook does, is kept once. Answers whether it is new.
  bool AddError(std::string_view text);
  /// Folds a score or a coordinate into the hash, by which two runs can be told to be the same game.
  void Hash(double value);

  /// One line.
  std::string ToJson() const;

 private:
  std::uint64_t hash = 0;
};

}  // namespace playtest
