/*
 * Small test components, each drawing its own controls in OnDrawGui, except for MyGizmoSphere,
 * which only registers its fields.
 */
#include "core/devtools/TestPanels.h"

#include "core/devtools/ExtendGUI.h"
#include "runtime/animation/Animator.h"
#include "runtime/audio/AudioSource.h"

RT_REGISTER(FpsDisplay);

void FpsDisplay::OnFrame() {
  // Between measurements fps keeps its last value, so the label stays steady and the log gets one
  // line per measurement.
  if (const std::optional<float> rate = meter.Tick()) {
    fps = *rate;
    rt::LogInfo("{}", fps);
  }
}

void FpsDisplay::OnDrawGui() { rt::Gui::Label(fmt::format("FPS:{}", fps)); }

RT_REGISTER(InputTest);

void InputTest::OnDrawGui() {
  ExtendGUI::Horizontal([] {
    for (const int pad : {0, 1, 2}) {
      ExtendGUI::Vertical([pad] {
        rt::Gui::Box(fmt::format("not connet Joy Controller {}\n", pad));
        rt::Gui::Button("Vibration");
      });
    }
  });
}

void AnimationTest::Describe(rt::Type<AnimationTest>& type) { RT_FIELDS(type, animator, anim_key); }
RT_REGISTER(AnimationTest);

void AnimationTest::OnDrawGui() {
  if (!animator) return;
  // The typed text is stored back before the button is handled, so Play uses the name as it stands
  // in this pass.
  anim_key = rt::Gui::TextField(anim_key);
  if (rt::Gui::Button("Play")) animator->Play(anim_key);
}

void SoundTest::Describe(rt::Type<SoundTest>& type) { RT_FIELDS(type, source); }
RT_REGISTER(SoundTest);

void SoundTest::OnDrawGui() {
  // The button is tested first because that call also draws it; with source in front, it would
  // vanish when none is set.
  if (rt::Gui::Button("Play") && source) source->Play();
}

void MyGizmoSphere::Describe(rt::Type<MyGizmoSphere>& type) {
  RT_FIELDS(type, visible, center, radius, color);
}
RT_REGISTER(MyGizmoSphere);
