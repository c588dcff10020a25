#pragma once

#include <vector>

#include "runtime/scene/Component.h"

namespace rt {
class Graphic;
}

/// Hears which entry of a SelectMenuSystem is entered.
class SelectMenuSystemMessageTarget : public rt::Component {
 public:
  virtual void OnEnterMenu(int /*index*/) {}
};

/// A row of entries of which one is selected and pulses. A tap selects an entry, and a second tap enters it.
class SelectMenuSystem : public rt::Component {
 public:
  static void Describe(rt::Type<SelectMenuSystem>& type);

  std::vector<rt::Ref<rt::Graphic>> buttonGraphics;  ///< By id.
  rt::Color colorSelect = rt::WHITE;
  rt::Color colorNotSelect{0.5F, 0.5F, 0.5F, 1};
  rt::Color colorAnim = rt::WHITE;  ///< What the selected entry pulses towards.
  int startSelectId = 0;
  rt::Ref<SelectMenuSystemMessageTarget> messageTarget;

  void SetMenuId(int value);
  static void OpenNameSetting();
  static void OpenRanking();

 protected:
  void OnFirstFrame() override { SetMenuId(startSelectId); }
  void OnFrame() override;

 private:
  float timer = 0;  ///< Unscaled seconds since the selection changed.
  int currentSelectId = -1;
};

/// Gives the graphic at `index` one colour and all the others another.
void ColourChoice(const std::vector<rt::Ref<rt::Graphic>>& graphics, int index, rt::Color chosen,
                  rt::Color other);
