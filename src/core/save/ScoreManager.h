#pragma once

#include <array>
#include <string>
#include <string_view>

#include "runtime/scene/Component.h"

/// The best score of each difficulty and craft, kept in the user record.
class ScoreManager : public rt::Component {
 public:
  static constexpr int _numDifficulties = 7;
  static constexpr int _numJiki = 3;

  struct Score {
    struct ScoreData {
      int _stage = -1;
      int _jiki = 0;  ///< The craft's id minus 1.
      int _score = -1;
    };

    std::array<ScoreData, _numJiki> _data;
  };

  /// Made on first use.
  static rt::Ref<ScoreManager> Instance();
  static void closeInstance() { _instance = nullptr; }

  /// Reads the table from the user record.
  void Init();
  /// A text that does not parse completely leaves the table empty; an empty one stores the table as it is.
  void SetScoreText(std::string_view text);
  std::string GetScoreText() const;
  void Save() const;

  /// Keeps `value` if it beats the best of the craft `jiki` (1..3), and saves either way.
  void UpdateScore(int difficulty, int stage, int jiki, int value);
  /// -1 while there is none.
  int GetHighscore(int difficulty) const;
  /// Empties the table in memory only.
  void ResetScore() { score = {}; }

 protected:
  void OnCreate() override;

 private:
  static inline rt::Ref<ScoreManager> _instance;

  std::array<Score, _numDifficulties> score;
};
