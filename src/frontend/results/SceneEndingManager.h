#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/data/GameRecords.h"
#include "core/screens/ScreenBase.h"

namespace rt {
class Image;
class Sprite;
}  // namespace rt
class ColorMove;
class EndingPlayerScoreUI;
class EndingStageNumberUI;
class EndingTimeNumberUI;
class RankingInput;
class Scriptableobject_Ending;

/// The ending: a slide for each cleared stage, the closing pages, the ranking entries and the next loop.
class SceneEndingManager : public ScreenBase {
 public:
  using Sprites = std::vector<std::shared_ptr<rt::Sprite>>;

  static void Describe(rt::Type<SceneEndingManager>& type);

  rt::Ref<rt::Transform> modelParent;
  rt::Ref<rt::Object> uiMain;  ///< The panel of the slides.
  rt::Ref<rt::Object> thankYou, theEnd, gameOver;
  rt::Ref<rt::Object> tapPrompt;  ///< On the game-over page, once a tap is all that it waits for.
  rt::Ref<EndingPlayerScoreUI> uiP1, uiP2;
  rt::Ref<EndingStageNumberUI> uiStage;
  rt::Ref<EndingTimeNumberUI> uiTime;
  rt::Ref<ColorMove> fadeUI;     ///< Forward uncovers everything.
  rt::Ref<ColorMove> fadeModel;  ///< Forward covers the model.
  Sprites numberSpriteScore, numberSpriteStage;
  rt::Ref<RankingInput> p1_ranking, p2_ranking;

  /// Writes a number into `images`, the most significant digit first. One that does not fit shows as all
  /// nines, and the answer is then true. `isPushZero` pads a right-aligned number.
  static bool SetNumberSprite(int value, std::span<const rt::Ref<rt::Image>> images, const Sprites& sprites,
                              bool isRight, bool isPushZero);

  void Load() override;
  void Init() override;
  void Close() override;

 private:
  using Records = std::vector<shooting::SCORE>;

  rt::Ref<rt::Object> ModelOf(const std::string& stage) const;
  void BuildModel(const std::string& stage) const;
  /// Answers the slide's model, if it has one.
  rt::Ref<rt::Object> ShowSlide(size_t index) const;
  void DestroyModels() const;
  void ShowPage(rt::Ref<rt::Object> page) const;

  rt::Routine IEEnding();
  rt::Routine ShowSlides();
  rt::Routine IERankingInput_p1();
  rt::Routine IERankingInput_p2();

  std::shared_ptr<Scriptableobject_Ending> data;
  Records p1_score, p2_score;  ///< Of the cleared stages; empty for a player who took no part.
  bool isLoading = false;
  bool isRankingWait_p1 = false;
  bool isRankingWait_p2 = false;
};
