#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/ScreenData.h"
#include "core/framework/Singleton.h"
#include "core/screens/GameClock.h"

namespace rt {
class Animator;
class CanvasGroup;
class Image;
class Sprite;
struct Loading;
}  // namespace rt
class ScreenBase;
class Scriptableobject_Screen;
class Splash;

/// Starts the application, then runs the flow of screens with its splash and the fade cover.
class ScreenManager : public Orlenta::Singleton<ScreenManager> {
 public:
  /// What covers a change of screen. Before a stage it shows the stage's name and number.
  struct StageSplash {
    struct StageNameData {
      static void Describe(rt::Type<StageNameData>& type);

      std::string stageName;
      std::shared_ptr<rt::Sprite> stagenameSprite;
    };

    static void Describe(rt::Type<StageSplash>& type);

    rt::Ref<rt::Object> parent;
    rt::Ref<rt::Animator> splashAnimator;
    rt::Ref<rt::CanvasGroup> splashCanvas;
    rt::Ref<rt::Image> StageLabelImage;
    std::vector<std::shared_ptr<rt::Sprite>> stageIDs;  ///< By the stage's place in the order of play.
    rt::Ref<rt::Image> stageID;
    std::vector<StageNameData> stageNameList;
    rt::Ref<rt::Image> stageName;
    std::vector<std::shared_ptr<rt::Sprite>> symbolImages;  ///< Shown in turn.
    rt::Ref<rt::Image> symbol;
    int selectSymbol = 0;

    /// Shows the splash, still transparent, dressed for the screen `id`.
    void Init(int id, int stageCnt, const Scriptableobject_Screen& screenData);
    void SetAlpha(float alpha) const;
    std::shared_ptr<rt::Sprite> GetStageNameSprite(std::string_view name) const;
    void SetSymbol();
    /// Answers whether there is an animation, and so an end event, to wait for.
    bool PlayAnimation() const;
    void End() const;
    void InitSelectSymbol() { selectSymbol = 0; }
  };

  static void Describe(rt::Type<ScreenManager>& type);

  std::shared_ptr<rt::Sprite> _getdia;
  std::shared_ptr<Scriptableobject_Screen> screenData;
  rt::Ref<rt::Image> fade;  ///< The full-screen cover.
  StageSplash stageSplash;
  rt::Ref<rt::Object> mainGameUI;  ///< The HUD's root, shown only in a stage.
  rt::Ref<rt::Object> _virtualPadObj;
  std::vector<rt::Ref<rt::Object>> resourceEnemys;  ///< Templates whose pools are made ahead of play.
  std::vector<rt::Ref<rt::Object>> resourceEnemyAnimations;
  rt::Ref<Splash> splash;  ///< Optional.

  /// "Main" and the scenes that come with it are loaded.
  static inline bool& isEndCallMain = rt::Static<bool>(false);
  /// What the title's loading bar shows.
  static inline float& LoadSceneSeek = rt::Static<float>(0.0F);

  int s_name = ScreenData::Screen::Main;  ///< The current full screen; during a change, already the new one.
  bool isConcenting = false;              ///< The agreement screen is due or showing.
  bool isLoadingResource = false;         ///< The preload of the enemies has finished.
  bool start_end_flg = false;             ///< The last step of start-up has run.
  std::vector<std::string> shuffleHalfStageScene;
  std::vector<std::string> LatterHalfStageScene;
  std::vector<std::string> stageList;  ///< The order of play that StageDetermination made last.

  // Start-up

  void CheckConcent();
  /// The last step of start-up: asks for the agreement if it is due, else hands over to the title.
  void InitScreenViews();
  void FinishConcent();
  void FinishMoregames();
  /// Calls the current screen's Init, but only ever once.
  void CallInitScreen();
  /// Starts the preload of the enemies.
  void MainAwake();
  /// For each Init of the title.
  void CallMain();
  /// Draws the order of the stages for a new game.
  void StageDetermination();
  rt::Ref<rt::Object> virtualPadObj() const { return _virtualPadObj; }

  // Screens. Without a manager these do nothing and answer false, none or "".

  static void SetScreen(int id, ScreenBase& screen);
  /// Hides or shows an overlay; none is shown while the screen changes. Answers whether it did.
  static bool SetActive(bool isHide, int id);
  static bool GetActive(int id);
  static rt::Ref<ScreenBase> GetCurrentScreen();
  static std::string thisScreenName();
  /// The change routine runs: from an accepted ChangeScreen until the next screen's reveal has ended.
  static bool isSceneChange() { return Instance && Instance->isChange; }
  /// A change of screen is under way, from its decision until the next screen's reveal has ended. Nothing
  /// opens meanwhile: every overlay asks this before it opens.
  static bool isChanging();
  /// From the decision to leave a stage until its scene is unloaded. The stage stands still meanwhile.
  static bool isLeavingStage() { return GameClock::isWorldStopped(); }

  /// Held by whatever has decided on a change of screen, from the decision until its change is accepted; a
  /// change that is asked for at once needs none. The change is under way from the frame of the decision:
  /// the stage, if that is what is left, stands still, the screens answer no tap, and what opened in that
  /// frame is closed. Letting go without an accepted change, after an error or a refusal, ends it: `undo`
  /// puts back the decider's own guards, and the cover that its fade raised is lifted. Nothing is decided
  /// while a change runs, its reveal included: such a decision is none and may ask for nothing.
  class Decision {
   public:
    explicit Decision(std::function<void()> undo = {});
    Decision(const Decision&) = delete;
    Decision& operator=(const Decision&) = delete;
    ~Decision();

    /// ChangeScreen for the decision that came first. While it is held, nobody else's request is taken, so a
    /// second way out chosen meanwhile leads nowhere.
    bool ChangeScreen(int id) const;

   private:
    bool isCounted;
    bool isFirst;
    mutable bool isTaken = false;
    std::function<void()> undo;
  };

  /// Starts a change of full screen. False while one runs or is decided, or when there is no such screen.
  static bool ChangeScreen(int id);
  /// Gives the back key to an open pause menu or else, unless a fade-in runs, to the screen `id`.
  static void AndroidBack(int id);
  static void InitSelectSymbol();
  /// The last event of the splash's animation.
  void OnEndAnimation() { isEndAnimation = true; }

  // Fades take 1 / speed scaled seconds. One that is not forced is dropped while a fade-in runs.

  /// A fade-in is running.
  static bool isFade() { return Instance && Instance->_isFade; }
  static void CallFadeIn(float speed, bool isEnforce = false, rt::Color colour = rt::BLACK);
  static void CallFadeOut(float speed, bool isEnforce = false, rt::Color colour = rt::BLACK);
  /// In, then out.
  static void Fade(float speed, bool isEnforce = false, rt::Color colour = rt::BLACK);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnAppPause(bool isPaused) override;
  void Verify() override;

 private:
  void PlayStartUpSplash();
  rt::Routine IELoadMainScene();
  /// Lists the stages, and answers the other scenes that are loaded at start.
  std::vector<std::string> SortScreenRecords();
  void AskForAgreement();
  rt::Routine IELoadResourceEnemy();
  rt::Routine Preload(std::vector<rt::Ref<rt::Object>> prefabs, std::string_view folder);

  rt::Ref<ScreenBase> ScreenOf(int id) const;
  ScreenData::ScreenType TypeOfScreen(int id) const;
  std::optional<ScreenData::Screen> RecordForRequest(int id) const;
  /// The common end of both ChangeScreen.
  static bool RequestChange(int id, bool mayAsk);
  bool CallChange(int id);
  rt::Routine Change(int oldId, ScreenData::Screen next);
  /// For the frame of a decision or of an accepted change that had none.
  void BeginChange();
  /// When the last decision is let go without a change.
  void LetGo();
  /// While a change is under way the full screens answer no tap.
  void SetScreensUsable(bool isUsable) const;
  /// Closes, at the end of each frame of a change, what opened since its decision.
  rt::Routine KeepOverlaysShut();
  void DropSplash(const ScreenData::Screen& next);
  /// Shows and starts the new screen while the splash lifts.
  rt::Routine Reveal(rt::Ref<ScreenBase> screen);

  bool AcceptFade(float speed, bool isEnforce, rt::Color colour);
  void ShowCover(float alpha) const;
  rt::Routine ClearSkipOnceSeen();
  rt::Routine ClearSkipNextFrame();
  rt::Routine RampCover(float from, float to, float speed) const;
  rt::Routine FadeInOnly(float speed);
  rt::Routine FadeOutOnly(float speed, float from = 1);
  /// Fades the cover out from where it stands, over whatever fade runs.
  void LiftCover();
  rt::Routine IEFade(float speed);

  std::map<int, rt::Ref<ScreenBase>> screenViewList;
  std::shared_ptr<const rt::Loading> endCallMainOperation;
  bool isWaitSplash = true;  ///< False while the start-up splash plays.
  bool isGdpr = false;
  bool _initialized = false;  ///< Start-up has called the title's Init.
  bool _init = true;          ///< The promotion screen has never been closed.
  bool isChange = false;
  bool isLeavingScreen = false;  ///< From a decision or an accepted change until the new screen is shown.
  std::int64_t decisionFrame = 0;
  rt::RoutineHandle keepingShut;
  bool isEndAnimation = false;
  bool _isFade = false;
  bool isSkip = false;  ///< A forced fade tells the running one to stop.

  bool isMoregames = false;
  bool isFileStageList = false;
  bool isFadeInSceneChange = false;
  std::optional<rt::Color> fadeInSceneColor;
};
