#pragma once

#include <string>
#include <vector>

#include "core/screens/ScreenBase.h"

namespace rt {
class Animator;
class Button;
class ParticleSystem;
class Slider;
}  // namespace rt
class PauseMenuHandler;

/// The first screen, and the one that every game returns to: the logo splash, then the title with its menu.
class TitleManager : public ScreenBase {
 public:
  enum class SceneId { Splash, Opening, Title, End };

  static void Describe(rt::Type<TitleManager>& type);

  std::vector<rt::Ref<rt::Object>> scenes;  ///< By SceneId.
  rt::Ref<rt::Object> titleMenu;
  rt::Ref<rt::Object> nowloadingObj;
  float fadeSpeed = 1;
  rt::Ref<rt::Slider> slider;  ///< The progress of loading.
  rt::Ref<rt::Animator> titleAnimation;
  rt::Ref<rt::Button> buttonOpenMenu;
  std::vector<rt::Ref<rt::ParticleSystem>> particleSparks;
  rt::Ref<rt::Object> tapScreenObject;
  rt::Ref<PauseMenuHandler> pauseHandler;  ///< Optional.
  rt::Ref<rt::Object> titleMenuView;       ///< Shown for as long as the menu is open.

  SceneId currentSceneId() const { return _currentSceneId; }
  bool isTitleMenuView() const { return titleMenuView && titleMenuView->active(); }

  void Load() override;
  void Init() override;
  void AndroidBack() override;

  /// Goes to the next sub-scene or, on the title, opens the menu.
  void Next();
  void SetScene(SceneId sceneId);

  // Events of the logo's animation.
  void SetEnableOpenMenu(bool isEnabled) const;
  void SetEnableSparkParticle(bool isEnabled) const;
  void OnEndLogoAnimation();
  static void PlayTheme(const std::string& name);

  // For buttons.
  static void SetScreenActive(int id);
  static void ShowMoregame();

 protected:
  void OnFirstFrame() override { EnablePauseHandler(false); }
  void OnFrame() override;
  void Verify() override;

 private:
  rt::Routine IEwaitInit();
  bool IsComplete() const;
  void HideMenuAndSilence() const;
  void EnablePauseHandler(bool isEnabled) const;
  void ShowProgress() const;

  SceneId _currentSceneId = SceneId::Splash;
  bool isSecondCall = false;  ///< Start-up is behind it.
  bool endLogoAnimation = false;
};
