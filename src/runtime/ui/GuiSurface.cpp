/*
 * Runs Dear ImGui for one full-screen window and turns its output into flat triangles on the
 * picture's draw list. The constructor sets up the context and the font texture that EndFrame
 * draws with. In each frame BeginFrame passes in the input and opens the window, the caller adds
 * items, and EndFrame closes it and converts the result. ImGui works in gui units with y down, the
 * picture in pixels with y up, so both methods scale and flip.
 */
#include "runtime/ui/GuiSurface.h"

#include <imgui.h>

#include <bit>
#include <string>
#include <vector>

#include "runtime/host/Time.h"
#include "runtime/input/Input.h"
#include "runtime/render/DrawList.h"
#include "runtime/render/Picture.h"
#include "runtime/render/Texture.h"
#include "runtime/ui/Mapping.h"

namespace rt {
namespace {

constexpr std::pair<ImGuiKey, Key> EDITING_KEYS[] = {{ImGuiKey_LeftArrow, Key::Left},
                                                     {ImGuiKey_RightArrow, Key::Right},
                                                     {ImGuiKey_Backspace, Key::Backspace},
                                                     {ImGuiKey_Delete, Key::Delete},
                                                     {ImGuiKey_Enter, Key::Enter}};
constexpr ImGuiWindowFlags BARE_WINDOW = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav;

// Scratch buffers, refilled for each draw command and kept to reuse their memory.
auto& vertices = Static<std::vector<FlatVertex>>();
auto& indices = Static<std::vector<std::uint32_t>>();

// Asking for the pixels also builds the atlas, which ImGui needs before its first NewFrame. The
// atlas owns `coverage`, one byte a pixel, so the bytes are copied into the texture.
std::shared_ptr<Texture> BuildFont(ImFontAtlas& atlas) {
  ImFontConfig config;
  config.SizePixels = GuiSurface::FONT_SIZE;
  atlas.AddFontDefault(&config);
  unsigned char* coverage = nullptr;
  int width = 0;
  int height = 0;
  atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
  auto texture = Texture::Blank(width, height, Texture::Format::Alpha);
  std::copy_n(coverage, width * height, texture->EditPixels().begin());
  return texture;
}

}  // namespace

GuiSurface::GuiSurface() : context(ImGui::CreateContext()) {
  ImGuiIO& io = ImGui::GetIO();
  // Keeps ImGui from reading or writing a settings file.
  io.IniFilename = nullptr;
  io.DeltaTime = Time::STEP;
  // KeyMap holds indices into KeysDown, so BeginFrame must fill that array by the same cast of
  // Key.
  for (const auto& [role, key] : EDITING_KEYS) io.KeyMap[role] = static_cast<int>(key);
  ImGui::GetStyle().WindowBorderSize = 0;
  font = BuildFont(*io.Fonts);
}

GuiSurface::~GuiSurface() { ImGui::DestroyContext(context); }

// Input has to be in place before NewFrame, which works out hovering and clicks from it. On a
// 1920x1080 screen at scale 1.5 the display is 1280x720, and a pointer at (300, 930) becomes (200,
// 100).
void GuiSurface::BeginFrame(Vec2 scale) {
  ImGuiIO& io = ImGui::GetIO();
  const Vec2 screen = Picture::size();
  const Vec2 pointer = Input::pointerPosition();
  io.DisplaySize = {screen.x / scale.x, screen.y / scale.y};
  io.MousePos = {pointer.x / scale.x, (screen.y - pointer.y) / scale.y};
  io.MouseDown[0] = Input::pointerHeld();
  for (const auto& [role, key] : EDITING_KEYS) io.KeysDown[static_cast<int>(key)] = Input::Held(key);
  io.AddInputCharactersUTF8(std::string(Input::typedText()).c_str());

  ImGui::NewFrame();
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::Begin("Panels", nullptr, BARE_WINDOW);
}

void GuiSurface::EndFrame(Vec2 scale) {
  ImGui::End();
  ImGui::Render();
  // The inverse of the pointer's conversion: at scale 1.5 and height 1080, (200, 100) goes back to
  // (300, 930).
  const Mapping toScreen{{0, Picture::size().y}, {scale.x, 0}, {0, -scale.y}};
  const ImDrawData& frame = *ImGui::GetDrawData();
  for (const ImDrawList* drawn : std::span(frame.CmdLists, frame.CmdListsCount)) {
    for (const ImDrawCmd& command : drawn->CmdBuffer) {
      vertices.clear();
      indices.clear();
      // Each index gets a vertex of its own, so a quad's six indices over four vertices become six
      // vertices numbered 0 to 5, and a batch carries only what its command uses.
      for (std::uint32_t i = 0; i < command.ElemCount; ++i) {
        const ImDrawVert& vertex = drawn->VtxBuffer[drawn->IdxBuffer[command.IdxOffset + i]];
        vertices.push_back({toScreen({vertex.pos.x, vertex.pos.y}), Vec2(vertex.uv.x, vertex.uv.y),
                            std::bit_cast<ColorBytes>(vertex.col)});
        indices.push_back(i);
      }
      // ClipRect holds two opposite corners, not a corner and a size, hence Between.
      const ImVec4& clip = command.ClipRect;
      Picture::list().AddFlat(font, toScreen.Around(Between({clip.x, clip.y}, {clip.z, clip.w})), vertices,
                              indices);
    }
  }
}

}  // namespace rt
