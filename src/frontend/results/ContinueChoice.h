#pragma once

#include <string_view>

namespace rt {
class Object;
}

/// The pad's choice between the yes and no buttons of a continue page.
class ContinueChoice {
 public:
  enum class SELECTOR { MIN = -1, Yes, No, MAX };

  /// The paths lead from the popup to its buttons.
  constexpr ContinueChoice(std::string_view yesPath, std::string_view noPath)
      : yesPath(yesPath), noPath(noPath) {}

  bool isYes() const { return value == SELECTOR::Yes; }

  /// Goes back to yes.
  void Reset(const rt::Object& popup);
  /// Follows this frame's directions on any pad.
  void Step(const rt::Object& popup);

 private:
  void SelectButton(const rt::Object& popup) const;

  std::string_view yesPath, noPath;
  SELECTOR value = SELECTOR::Yes;
};
