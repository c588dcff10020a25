#include "runtime/ui/Gui.h"

#include <imgui.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include "runtime/render/Picture.h"
#include "runtime/ui/GuiSurface.h"
#include "runtime/ui/Painter.h"
#include "runtime/ui/text/TextBlock.h"

// Dear ImGui lays the items out, draws their frames and follows the pointer. Their captions are set by our
// own text engine, which knows every script.
namespace rt::Gui {
namespace {

constexpr TextStyle CAPTION_STYLE{
    .size = GuiSurface::FONT_SIZE, .fit = TextStyle::Fit::Overflow, .shadow = {1, -1}};
constexpr float CAPTION_MARGIN = 8;
constexpr float TEXT_FIELD_WIDTH = 220;
constexpr size_t TEXT_FIELD_BYTES = 256;
/// Without a scale of their own, panels grow with a screen that is taller than this.
constexpr float REFERENCE_HEIGHT = 720;
constexpr float MIN_SCALE = 0.1F;

struct Group {
  bool isRow = false;
  bool isEmpty = true;
};

struct Panels {
  std::optional<GuiSurface> surface;
  bool isDrawing = false;
  std::optional<Vec2> wantedScale;
  Vec2 shownScale{1, 1};
  std::vector<Group> groups;
  std::vector<Item> drawn;  ///< In gui units, with y down, until the frame is finished.
  std::vector<Item> finished;
  std::vector<TextBlock> captions;  ///< One for each item.
  Painter painter;
};

auto& panels = Static<Panels>();

/// Starts the frame if this is its first item, and moves to where the item goes.
void Advance() {
  if (!panels.isDrawing) {
    if (!panels.surface) panels.surface.emplace();
    panels.surface->BeginFrame(panels.shownScale);
    panels.isDrawing = true;
    panels.groups.assign(1, {});
  }
  Group& group = panels.groups.back();
  if (group.isRow && !group.isEmpty) ImGui::SameLine();
  group.isEmpty = false;
}

/// Calls `widget(size)` with the size that the caption needs. Items are told apart by their order.
template <class Widget>
void Add(Item::Kind kind, std::string_view caption, Widget widget) {
  Advance();
  const size_t index = panels.drawn.size();
  if (panels.captions.size() <= index) panels.captions.emplace_back();
  const Vec2 needed = panels.captions[index].Measure(caption, CAPTION_STYLE, 0);

  ImGui::PushID(static_cast<int>(index));
  widget(ImVec2(needed.x + 2 * CAPTION_MARGIN, std::max(needed.y, ImGui::GetFrameHeight())));
  ImGui::PopID();
  const ImVec2 corner = ImGui::GetItemRectMin();
  const ImVec2 size = ImGui::GetItemRectSize();
  panels.drawn.push_back({kind, std::string(caption), {corner.x, corner.y, size.x, size.y}});
}

bool LitButton(Item::Kind kind, std::string_view text, bool isLit) {
  bool isClicked = false;
  Add(kind, text, [&](ImVec2 size) {
    ImGui::PushStyleColor(ImGuiCol_Button,
                          ImGui::GetColorU32(isLit ? ImGuiCol_ButtonActive : ImGuiCol_Button));
    isClicked = ImGui::Button("##button", size);
    ImGui::PopStyleColor();
  });
  return isClicked;
}

void BeginGroup(bool isRow) {
  Advance();
  ImGui::BeginGroup();
  panels.groups.push_back({isRow});
}

/// Also turns the items' areas into screen pixels.
void PaintCaptions(Vec2 scale) {
  const Vec2 screen = Picture::size();
  const Placement place{.toScreen = {{0, screen.y}, {scale.x, 0}, {0, scale.y}},
                        .clip = Between({}, screen),
                        .canvasScale = std::max(scale.x, scale.y)};
  for (size_t i = 0; i < panels.drawn.size(); ++i) {
    Item& item = panels.drawn[i];
    item.area.y = -item.area.max().y;
    if (item.kind != Item::Kind::TextField) {
      panels.painter.Begin(place, WHITE);
      panels.captions[i].Paint(panels.painter, item.text, CAPTION_STYLE, item.area, WHITE);
    }
    item.area = place.toScreen.Around(item.area);
  }
  panels.painter.Flush(Picture::list());
}

}  // namespace

void Label(std::string_view text) { Add(Item::Kind::Label, text, ImGui::Dummy); }

void Box(std::string_view text) {
  Add(Item::Kind::Label, text, [](ImVec2 size) {
    ImGui::Dummy(size);
    ImGui::GetWindowDrawList()->AddRectFilled(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                                              ImGui::GetColorU32(ImGuiCol_FrameBg));
  });
}

bool Button(std::string_view text) { return LitButton(Item::Kind::Button, text, false); }

bool Toggle(bool value, std::string_view text) { return value != LitButton(Item::Kind::Toggle, text, value); }

std::string TextField(const std::string& value) {
  std::array<char, TEXT_FIELD_BYTES> edited{};
  value.copy(edited.data(), edited.size() - 1);
  bool isChanged = false;
  Add(Item::Kind::TextField, value, [&](ImVec2) {
    ImGui::SetNextItemWidth(TEXT_FIELD_WIDTH);
    isChanged = ImGui::InputText("##text", edited.data(), edited.size());
  });
  return isChanged ? edited.data() : value;
}

float Slider(float value, float min, float max, float width) {
  Add(Item::Kind::Slider, "", [&](ImVec2) {
    ImGui::SetNextItemWidth(width);
    ImGui::SliderFloat("##slider", &value, min, max, "", ImGuiSliderFlags_NoRoundToFormat);
  });
  return value;
}

int Toolbar(int selected, std::span<const std::string> names) {
  int chosen = selected;
  BeginRow();
  for (int i = 0; i < std::ssize(names); ++i) {
    if (LitButton(Item::Kind::Button, names[i], i == selected)) chosen = i;
  }
  End();
  return chosen;
}

void Space(float length) {
  Advance();
  ImGui::Dummy(panels.groups.back().isRow ? ImVec2(length, 0) : ImVec2(0, length));
}

void BeginRow() { BeginGroup(true); }

void BeginColumn() { BeginGroup(false); }

void End() {
  if (panels.groups.size() < 2) throw std::logic_error("Gui::End has no row or column to end");
  ImGui::EndGroup();
  panels.groups.pop_back();
}

void Scale(Vec2 factor) {
  if (IsFinite({factor, 0})) panels.wantedScale = glm::max(factor, MIN_SCALE);
}

std::span<const Item> items() { return panels.finished; }

void Finish() {
  if (panels.isDrawing) {
    // A panel that failed half way has left its groups open.
    while (panels.groups.size() > 1) End();
    panels.shownScale =
        panels.wantedScale.value_or(Vec2(std::max(1.0F, Picture::size().y / REFERENCE_HEIGHT)));
    panels.surface->EndFrame(panels.shownScale);
    PaintCaptions(panels.shownScale);
  }
  panels.isDrawing = false;
  panels.wantedScale.reset();
  panels.finished.swap(panels.drawn);
  panels.drawn.clear();
}

}  // namespace rt::Gui
