/*
 * Keeps the best result per difficulty and jiki, and stores the table as one text in the user
 * record. SaveUser calls Init once its record is loaded, which fills the table from that text.
 * UpdateScore then changes a slot and saves. The text nests three separators: underscores inside a
 * slot, slashes after slots and commas after difficulties.
 */
#include "core/save/ScoreManager.h"

#include <optional>

#include "core/save/SaveUser.h"
#include "runtime/host/Strings.h"
#include "runtime/scene/Object.h"

namespace {

using ScoreData = ScoreManager::Score::ScoreData;

/// Reads the first pieces of a text into all of `values`. False when there are too few, or `read` refuses
/// one.
template <class Values, class Read>
bool ReadPieces(std::string_view text, char separator, Values& values, Read read) {
  const std::vector<std::string_view> pieces = rt::Split(text, separator);
  // Surplus pieces are ignored. GetScoreText ends its lists with a separator, so a split leaves an
  // empty piece at the end.
  if (pieces.size() < values.size()) return false;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!read(pieces[i], values[i])) return false;
  }
  return true;
}

bool ReadSlot(std::string_view text, ScoreData& slot) {
  const std::vector<std::string_view> pieces = rt::Split(text, '_');
  if (pieces.size() != 3) return false;
  const std::optional<int> stage = rt::ParseInt(pieces[0]);
  const std::optional<int> jiki = rt::ParseInt(pieces[1]);
  const std::optional<int> value = rt::ParseInt(pieces[2]);
  // The slot is changed only when all three numbers have parsed.
  if (!stage || !jiki || !value) return false;
  slot = {*stage, *jiki, *value};
  return true;
}

bool ReadDifficulty(std::string_view text, ScoreManager::Score& score) {
  return ReadPieces(text, '/', score._data, ReadSlot);
}

bool IsDifficulty(int value) { return value >= 0 && value < ScoreManager::_numDifficulties; }

}  // namespace

RT_REGISTER(ScoreManager);

rt::Ref<ScoreManager> ScoreManager::Instance() {
  if (!_instance) rt::Object::Create("ScoreManager").Add<ScoreManager>();
  return _instance;
}

void ScoreManager::OnCreate() {
  // A second instance leaves the first in place.
  if (_instance) return;
  _instance = this;
  object().KeepAcrossScenes();
}

void ScoreManager::Init() { SetScoreText(SaveUser::ScoreData()); }

void ScoreManager::SetScoreText(std::string_view text) {
  if (text.empty()) {
    // A fresh record has no score text yet, so the current table is stored.
    Save();
  } else if (!ReadPieces(text, ',', score, ReadDifficulty)) {
    // ReadPieces writes straight into `score` and may have filled part of it before failing.
    ResetScore();
  }
}

std::string ScoreManager::GetScoreText() const {
  std::string text;
  for (const Score& difficulty : score) {
    for (const ScoreData& slot : difficulty._data) {
      // Stage 2, jiki 1 and score 5000 give "2_1_5000/".
      text += fmt::format("{}_{}_{}/", slot._stage, slot._jiki, slot._score);
    }
    text += ',';
  }
  return text;
}

void ScoreManager::Save() const {
  SaveUser::ScoreData(GetScoreText());
  SaveUser::saveLocalUserSaveData();
}

void ScoreManager::UpdateScore(int difficulty, int stage, int jiki, int value) {
  // Callers count jiki from 1, while the index and the stored number count from 0: jiki 3 uses
  // slot 2. Zero and below are ignored silently, but too high a number is reported.
  if (jiki <= 0) return;
  if (!Require(IsDifficulty(difficulty) && jiki <= _numJiki, "difficulty or jiki", "out of range")) return;
  ScoreData& slot = score[static_cast<std::size_t>(difficulty)]._data[static_cast<std::size_t>(jiki - 1)];
  // An equal score keeps the earlier entry. The save below happens either way.
  if (value > slot._score) slot = {stage, jiki - 1, value};
  Save();
}

int ScoreManager::GetHighscore(int difficulty) const {
  if (!Require(IsDifficulty(difficulty), "difficulty", "out of range")) return ScoreData()._score;
  // Compares the slots by score alone, then takes the score of the best one.
  return std::ranges::max(score[static_cast<std::size_t>(difficulty)]._data, {}, &ScoreData::_score)._score;
}
