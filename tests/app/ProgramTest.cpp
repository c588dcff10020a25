/*
 * Runs the installed program as a separate process and judges it from outside: by the pixels on a
 * virtual X server, its exit code, its error output and the files it saves. The fixture installs
 * the build into a temporary folder and adds a small scene. A test that needs a picture calls
 * StartXServer before Launch, since Launch passes on the display found there; xdotool then plays
 * the mouse and keys.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/Process.h"
#include "support/Folders.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t BLACK = 0x000000;
constexpr std::uint32_t BLUE = 0x0000FF;
constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t GREEN = 0x00FF00;

/// A blue screen with a lamp in its top left quarter, which a click or Enter turns from red to green and
/// back.
constexpr const char* SCENE = R"(
objects:
  Keys: {ControllerInputModule: {}}
  Screen:
    Canvas: {}
    children:
      Back: {RectTransform: {anchor: Stretch}, Image: {color: "#0000ff"}}
      Lamp:
        RectTransform: {span: [0, 0.5, 0.5, 0.5]}
        Image: {color: "#ff0000"}
        Toggle: {isOn: false, onMark: Lit, first: true}
        children:
          Lit: {Image: {color: "#00ff00"}}
)";

// A file that is not there yet reads as an empty string, which lets callers poll for its contents.
std::string TextOf(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

/// The real program, installed in a folder of its own.
class ProgramTest : public testing::Test {
 protected:
  ProgramTest() {
    const fs::path build = fs::path(BinaryFolder()).parent_path();
    // The install comes first because the stream below cannot create the Scene folder it writes
    // to. A fatal assertion cannot be used in a constructor, hence EXPECT.
    EXPECT_EQ(Process(fmt::format("cmake --install {} --prefix {} >/dev/null", build.string(), root.string()))
                  .Wait(),
              0);
    std::ofstream(root / "share/rotorwake/Scene/Lamp.yaml") << SCENE;
  }

  void StartXServer() {
    // The server picks a free display and writes its number to the file. The closing newline shows
    // that the number is complete, so a 7 and a newline become DISPLAY=:7. The screen itself is
    // kept as a file in the same folder, for Shows to read.
    xServer.emplace(
        fmt::format("Xvfb -displayfd 1 -screen 0 1280x720x24 -noreset -fbdir {0} >{0}/display 2>/dev/null",
                    root.string()));
    ASSERT_TRUE(Eventually([&] { return TextOf(root / "display").ends_with('\n'); }));
    display = fmt::format("DISPLAY=:{}", std::stoi(TextOf(root / "display")));
  }

  // The outer session's display settings are removed, so the program finds the test's server or,
  // while `display` is empty, none at all.
  Process Launch(const std::string& arguments) {
    return Process(
        fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR {1} "
                    "SDL_AUDIODRIVER=dummy {0}/bin/rotorwake --data-dir {0}/data {2} 2>{0}/errors",
                    root.string(), display, arguments));
  }

  void Xdotool(const std::string& commands) {
    EXPECT_EQ(Process(fmt::format("env {} xdotool {}", display, commands)).Wait(), 0) << commands;
  }

  /// Whether a pixel of the X server's screen, counted from the top left, takes the colour.
  [[nodiscard]] bool Shows(int x, int y, std::uint32_t color) const {
    return Eventually([&] {
      // The file is a header of big-endian words, a colour map, then the rows.
      constexpr int HEADER_BYTES = 0, ROW_BYTES = 12, MAP_ENTRIES = 19, MAP_ENTRY_BYTES = 12;
      std::ifstream screen(root / "Xvfb_screen0", std::ios::binary);
      std::uint32_t header[MAP_ENTRIES + 1] = {};
      screen.read(reinterpret_cast<char*>(header), sizeof header);
      std::uint32_t pixel = 0;
      // HEADER_BYTES, ROW_BYTES and MAP_ENTRIES are positions of words in the header, not sizes.
      // With rows of 5120 bytes, the pixel at 320, 180 lies 180 * 5120 + 320 * 4 = 922880 bytes
      // after the colour map.
      screen.seekg(ntohl(header[HEADER_BYTES]) + ntohl(header[MAP_ENTRIES]) * MAP_ENTRY_BYTES +
                   y * ntohl(header[ROW_BYTES]) + x * sizeof pixel);
      return screen.read(reinterpret_cast<char*>(&pixel), sizeof pixel) && (pixel & 0xFFFFFF) == color;
    });
  }

  // Members are destroyed in reverse order, so the server is stopped before its folder goes.
  TempFolder folder;
  const fs::path root = folder.path();
  std::optional<Process> xServer;
  std::string display;
};

TEST_F(ProgramTest, ThePictureAnswersTheMouseTheKeysAndAResizeAndSigtermEndsItCleanly) {
  ASSERT_NO_FATAL_FAILURE(StartXServer());
  Process game = Launch("--windowed --scene lamp");
  ASSERT_TRUE(Shows(320, 180, RED)) << TextOf(root / "errors");
  EXPECT_TRUE(Shows(320, 540, BLUE));

  Xdotool("search --name Rotorwake windowfocus --sync");
  Xdotool("mousemove 320 180 sleep 0.3 click 1");
  ASSERT_TRUE(Shows(320, 180, GREEN));
  Xdotool("key Return");
  ASSERT_TRUE(Shows(320, 180, RED));

  // In a narrow window the picture is 640 x 360, with bars above and below, and clicks follow it.
  Xdotool("search --name Rotorwake windowsize --sync 640 720");
  ASSERT_TRUE(Shows(160, 90, BLACK));
  ASSERT_TRUE(Shows(480, 270, BLUE));
  // The bars are (720 - 360) / 2 = 180 high, so the lamp now covers 0 to 320 across and 180 to 360
  // down. If the bar were not taken off, y = 340 would land in the lower half of the picture and
  // miss it.
  Xdotool("mousemove 300 340 click 1");
  ASSERT_TRUE(Shows(160, 270, GREEN));

  // A process ended by an unhandled SIGTERM would give -1, so 0 means the program caught the
  // signal and left by itself.
  EXPECT_EQ(game.Terminate(), 0);
  EXPECT_THAT(TextOf(root / "errors"), Not(testing::HasSubstr("error:")));
}

TEST_F(ProgramTest, TheInstalledGameStartsUpAndSaves) {
  EXPECT_TRUE(fs::exists(root / "share/applications/rotorwake.desktop"));
  ASSERT_NO_FATAL_FAILURE(StartXServer());
  Process game = Launch("--windowed");
  EXPECT_TRUE(Eventually([&] { return fs::exists(root / "data/preferences.json"); }));
  EXPECT_EQ(game.Terminate(), 0);
  EXPECT_THAT(TextOf(root / "errors"), Not(testing::HasSubstr("error:")));
}

TEST_F(ProgramTest, WithoutADisplayItSaysSoOnceAndFails) {
  // No server was started, so `display` is still empty here.
  EXPECT_EQ(Launch("").Wait(), 1);
  const std::string errors = TextOf(root / "errors");
  EXPECT_THAT(errors, testing::HasSubstr("display"));
  EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
}

}  // namespace
