#pragma once

#include <span>
#include <string>
#include <string_view>

#include "runtime/math/Math.h"

/// Immediate-mode drawing for developer panels, from OnDrawGui only. Items run down the screen from its top
/// left corner. Labels take `<color=…>` tags. It costs nothing in a frame that draws none.
namespace rt::Gui {

void Label(std::string_view text);
/// A label in a frame.
void Box(std::string_view text);
/// True in the frame in which it is clicked.
bool Button(std::string_view text);

// Each of these answers the value as the user has left it.
bool Toggle(bool value, std::string_view text);
std::string TextField(const std::string& value);
float Slider(float value, float min, float max, float width);
/// A row of buttons, of which the one at `selected` is lit.
int Toolbar(int selected, std::span<const std::string> names);

/// A gap along the current row or column.
void Space(float length);
/// Items run to the right, or downwards, until the matching End.
void BeginRow();
void BeginColumn();
void End();

/// Scales all of this frame's panels about the top left corner.
void Scale(Vec2 factor);

/// Something that was drawn, for tools and tests.
struct Item {
  enum class Kind { Label, Button, Toggle, TextField, Slider };

  Kind kind;
  std::string text;  ///< A text field's value; empty for a slider.
  Rect area;         ///< Screen pixels from the bottom left.
};

/// What the latest frame drew, in order.
std::span<const Item> items();

/// Adds the frame's panels to the draw list. The world calls it after OnDrawGui.
void Finish();

}  // namespace rt::Gui
