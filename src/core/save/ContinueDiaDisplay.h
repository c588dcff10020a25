#pragma once

#include <array>

#include "runtime/scene/Component.h"

namespace rt {
class Text;
}

/// Knows and shows the prices of a continue, which rise with each one taken and with the difficulty.
class ContinueDiaDisplay : public rt::Component {
 public:
  static constexpr int PRICE_STEPS = 20;

  static void Describe(rt::Type<ContinueDiaDisplay>& type);

  rt::Ref<rt::Text> Require;
  rt::Ref<rt::Text> FullpowerRequire;
  std::array<int, PRICE_STEPS> requireTable{30,  50,  70,  100, 130, 150, 170, 200, 230, 250,
                                            270, 300, 330, 350, 370, 400, 430, 450, 470, 500};
  std::array<int, PRICE_STEPS> fullpowerTable{50,  100, 140, 200, 260, 300, 340, 400, 460, 500,
                                              540, 600, 660, 700, 740, 800, 860, 900, 940, 1000};

  int require() const;
  int fullpower() const;
  /// The prices follow from the tables alone, so setting one does nothing.
  void require(int /*price*/) {}
  void fullpower(int /*price*/) {}

  void DisplayData() const;

 protected:
  void OnActivate() override;
  void OnFrame() override { DisplayData(); }
};
