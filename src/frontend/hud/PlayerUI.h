#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/framework/Singleton.h"
#include "stage/gamestate/PlayerInfo.h"

namespace rt {
class Image;
class Slider;
class Sprite;
}  // namespace rt
class ContinuePopup;
class RankingInput;
class RestView;
class ScorePopupManager;

/// The HUD of a stage. Play pushes values into it, and it draws them in each frame.
class PlayerUI : public Orlenta::Singleton<PlayerUI> {
 public:
  using Sprites = std::vector<std::shared_ptr<rt::Sprite>>;

  /// One player's panel, which also leads that player through joining, playing, continuing and ranking.
  class Player {
   public:
    enum class ViewType {
      PRESS_START = 1,
      PLEASE_WAIT,
      JikiSELECT,
      CONTINUE,
      PLAY,
      RANKING,
      Pause,  ///< Player 2 is not in the game.
      CONTINUE_WAIT = 10,
    };

    static constexpr float maxCount = 10;

    static void Describe(rt::Type<Player>& type);

    bool isPlayer2 = false;
    std::vector<rt::Ref<rt::Image>> scoreSprite;    ///< Units first.
    std::vector<rt::Ref<rt::Image>> bombNumSprite;  ///< One for each option attack in store.
    bool isZeroPadding = true;
    rt::Ref<rt::Slider> bombSlider;
    rt::Ref<rt::Object> bombMaxObj;
    rt::Ref<RestView> rest;
    rt::Ref<rt::Image> optionBultNum10, optionBultNum1;
    rt::Ref<rt::Object> scoreObj, press_startObj, continueObj, selectObj, jikiSelectObj;
    rt::Ref<rt::Image> jikiSelectImg;
    rt::Ref<RankingInput> rankingInput;
    rt::Ref<rt::Object> pauseButton;  ///< Optional.

    ViewType type = ViewType::PRESS_START;
    bool isGameOver = false;      ///< For one step: the last life is lost.
    bool enForceRanking = false;  ///< For one step: go to RANKING.
    float countDown = maxCount;   ///< Seconds left in RANKING.
    PlayerInfo::selectIDs selectid = PlayerInfo::selectIDs::NONE;
    std::function<void()> GameOverAct;
    bool isContinueScreenOk = false;  ///< The continue popup's answer.
    bool isContinueScreenNg = false;

    void Clear();
    void Init(int score, int bomb, int stamina, const Sprites& digits,
              const std::shared_ptr<rt::Sprite>& bombIcon);
    /// One step. `isInput` lets choices and count-downs go on. Without `hasPad`, as under the continue
    /// popup, no press counts.
    void Update(bool isInput, bool hasPad);

    void DrawScore(int score, const Sprites& digits) const;
    void DrawBomb(int energy, const std::shared_ptr<rt::Sprite>& icon) const;
    void DrawOptionBullets(int count, const Sprites& digits) const;

    bool isTimerViewType() const;
    bool isWaiting() const { return type == ViewType::PRESS_START || type == ViewType::PLEASE_WAIT; }
    bool isContinuing() const { return type == ViewType::CONTINUE || type == ViewType::CONTINUE_WAIT; }

   private:
    int pad() const { return isPlayer2 ? 2 : 1; }
    void StepSelect();
    void StepRanking();
    void StepContinueWait();
    void EnterPlay();
    void ViewChange(bool isSystem);
    /// What entering the view means for the game, as against the picture.
    void ApplyView();
    void selectID(bool isForward);
  };

  static void Describe(rt::Type<PlayerUI>& type);

  Sprites numberSprites;
  std::shared_ptr<rt::Sprite> bombRedSprite;  ///< While the option attack cools down.
  std::shared_ptr<rt::Sprite> bombBlueSprite;
  Player p1, p2;
  rt::Ref<ScorePopupManager> _scorePopup;
  rt::Ref<ContinuePopup> _gameOver;
  rt::Ref<rt::Image> stageNumberLeft, stageNumberRight;

  bool P1_Bomb_Cool = false;
  bool P2_Bomb_Cool = false;
  int continueCount = 0;  ///< Continues bought in this game; each raises the next one's price.

  static inline int& stageLNumber = rt::Static<int>(0);
  static inline int& stageRNumber = rt::Static<int>(0);
  /// The stage that a ranking entry names.
  static int stageReached() { return PlayerInfo::maxStage * (stageLNumber - 1) + stageRNumber; }

  rt::Ref<ScorePopupManager> scorePopup() const { return _scorePopup; }
  Player& panel(bool isPlayer2) { return isPlayer2 ? p2 : p1; }

  // Without a HUD, the static operations do nothing and answer 0 or false unless they say otherwise.

  /// For a new game.
  static void Initialize();
  /// For a craft that has been set up.
  static void Init(bool isPlayer2);

  // The values shown

  static int Score(bool isPlayer2) { return Instance ? Instance->shown(isPlayer2).score : 0; }
  static void Score(bool isPlayer2, int value);
  static int Bomb(bool isPlayer2) { return Instance ? Instance->shown(isPlayer2).bomb : 0; }
  static void Bomb(bool isPlayer2, int value);
  static int Stamina(bool isPlayer2) { return Instance ? Instance->shown(isPlayer2).stamina : 0; }
  static void Stamina(bool isPlayer2, int value);
  static int OptionBult(bool isPlayer2) { return Instance ? Instance->shown(isPlayer2).optionbult : 0; }
  static void OptionBult(bool isPlayer2, int value);
  static void Bomb_Cool(bool isPlayer2, bool value);

  static int P1_Score() { return Score(false); }
  static void P1_Score(int value) { Score(false, value); }
  static int P1_Bomb() { return Bomb(false); }
  static void P1_Bomb(int value) { Bomb(false, value); }
  static int P1_Stamina() { return Stamina(false); }
  static void P1_Stamina(int value) { Stamina(false, value); }
  static int P1_OptionBult() { return OptionBult(false); }
  static void P1_OptionBult(int value) { OptionBult(false, value); }

  static int P2_Score() { return Score(true); }
  static void P2_Score(int value) { Score(true, value); }
  static int P2_Bomb() { return Bomb(true); }
  static void P2_Bomb(int value) { Bomb(true, value); }
  static int P2_Stamina() { return Stamina(true); }
  static void P2_Stamina(int value) { Stamina(true, value); }
  static int P2_OptionBult() { return OptionBult(true); }
  static void P2_OptionBult(int value) { OptionBult(true, value); }

  // Game over

  /// The player's craft has lost its last life.
  static void OpenGameOverUI(bool isPlayer2);
  /// Opens the game-over page once nobody plays or may continue.
  static void CheckGameover();
  /// The popup's answers.
  static void GameOverContinueOK() { Answer(&Player::isContinueScreenOk); }
  static void GameOverContinueNG() { Answer(&Player::isContinueScreenNg); }
  /// `player` is 0 or 1.
  static void OnContinueButton(int player);
  static void ContinueWaitingPlayers();
  /// Sends the player of the only craft to the ranking.
  static void EnForceRanking();
  /// The back key of a player who waits to continue: declines the popup's offer.
  static void ChangeResult();
  static void OpenPauseMenu();

  static bool isAllWaiting() { return Instance && Instance->p1.isWaiting() && Instance->p2.isWaiting(); }
  static bool isPlay(bool isPlayer2) { return Shows(isPlayer2, Player::ViewType::PLAY); }
  /// Whether a stage may give the player a craft. True without a HUD.
  static bool isCreatePlayer(bool isPlayer2);
  static bool IsContinuePlayer1() { return Shows(false, Player::ViewType::CONTINUE); }
  static bool IsContinuePlayer2() { return Shows(true, Player::ViewType::CONTINUE); }
  static bool IsResultPlayer1() { return Shows(false, Player::ViewType::PRESS_START); }
  static bool IsResultPlayer2() { return Shows(true, Player::ViewType::PRESS_START); }
  /// Whether the player has lost the last life and has neither continued nor given up.
  static bool WaitsToContinue(bool isPlayer2);
  /// Whether the continue popup is on the screen, on either page.
  static bool isPopupShown();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void Verify() override;

 private:
  /// One player's share of the values shown.
  struct Shown {
    int &score, &bomb, &stamina, &optionbult;
  };

  static bool Shows(bool isPlayer2, Player::ViewType view) {
    return Instance && Instance->panel(isPlayer2).type == view;
  }

  static void Answer(bool Player::*answer);

  Shown shown(bool isPlayer2) {
    return isPlayer2 ? Shown{_p2_score, _p2_bomb, _p2_stamina, _p2_optionbult}
                     : Shown{_p1_score, _p1_bomb, _p1_stamina, _p1_optionbult};
  }
  static void ShowValues(bool isPlayer2, int score, int bomb, int stamina);
  void StepPanels();
  void DrawPanel(bool isPlayer2);

  int _p1_score = 0, _p1_bomb = 0, _p1_stamina = 0, _p1_optionbult = 0;
  int _p2_score = 0, _p2_bomb = 0, _p2_stamina = 0, _p2_optionbult = 0;
  bool isInitP1 = false;  ///< A craft has set the panel up since the game began.
  bool isInitP2 = false;
};
