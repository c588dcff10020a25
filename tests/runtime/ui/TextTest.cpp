/*
 * Checks text from characters to pixels: shaping and wrapping on a bare layout, colour tags on the
 * markup parser, and size, pixel alignment and glyph pages on the vertices that a shown label
 * draws. Layout widths are in ems, so those expectations do not depend on a font size.
 */
#include "runtime/ui/Text.h"

#include "UiTest.h"
#include "runtime/ui/text/TextLayout.h"

namespace {

using testing::ElementsAre;

using TextTest = UiTest;

/// The text of each line, when wrapped to a width in ems.
std::vector<std::string> Lines(std::string_view text, float width) {
  rt::TextLayout layout;
  layout.Shape(text, {});
  layout.Wrap(width);
  std::vector<std::string> lines;
  size_t end = text.size();
  // Goes from the last line to the first, because a line ends where the next one starts. A line
  // without glyphs has no source position of its own and takes that of the line after it, which
  // gives an empty string.
  for (auto line = layout.lines().rbegin(); line != layout.lines().rend(); ++line) {
    const size_t start = line->count > 0 ? layout.GlyphsOf(*line).front().source : end;
    lines.emplace(lines.begin(), text.substr(start, end - start));
    end = start;
  }
  return lines;
}

TEST_F(TextTest, EveryScriptOfTheGameHasItsGlyphs) {
  for (const char* text : {"게임을 종료하시겠습니까?", "「30個ダイヤ」を獲得しますか？", "是否退出游戏？遊戲",
                           "Bạn muốn thoát khỏi", "çıkılsın eğer ¿Estás schließen", "ต้องการออกจากเกม",
                           "закрыть игру", "खेल से बाहर जाएं"}) {
    for (const bool bold : {false, true}) {
      rt::TextLayout layout;
      layout.Shape(text, {.bold = bold});
      layout.Wrap(100);
      ASSERT_EQ(layout.lines().size(), 1) << text;
      // Glyph 0 is what a font gives for a character it lacks.
      for (const auto& glyph : layout.GlyphsOf(layout.lines()[0])) EXPECT_NE(glyph.id, 0) << text;
    }
  }
}

TEST_F(TextTest, HindiLettersJoin) {
  rt::TextLayout layout;
  layout.Shape("क्ष", {});
  layout.Wrap(100);
  EXPECT_EQ(layout.lines()[0].count, 1) << "three characters make one conjunct";
}

TEST_F(TextTest, LinesBreakWhereEachLanguageAllows) {
  EXPECT_THAT(Lines("Exit the game?", 5), ElementsAre("Exit the ", "game?"));
  EXPECT_THAT(Lines("ต้องการออกจากเกม", 5.5F), ElementsAre("ต้องการออก", "จากเกม"));
  // Six characters would fit, but the question mark may not begin a line, so it takes the
  // character before it along.
  EXPECT_THAT(Lines("終了しますか？", 6.2F), ElementsAre("終了します", "か？"));
  EXPECT_THAT(Lines("게임을 종료하시겠습니까?", 9), ElementsAre("게임을 ", "종료하시겠습니까?"));
  // A line takes at least one glyph even when nothing fits, so wrapping always ends.
  EXPECT_THAT(Lines("WWW", 0), ElementsAre("W", "W", "W"));
  // The empty line in the middle and the one after the last break both count.
  EXPECT_EQ(Lines("Get\n\n30\n", 100).size(), 4);
  EXPECT_EQ(Lines("\xff\xe3\x81 \xf4\x8f\xbf\xbf", 100).size(), 1) << "broken UTF-8 and unknown characters";
}

TEST_F(TextTest, ColourTagsNestAndOtherBracketsStay) {
  rt::Markup markup;
  // Positions count in the plain text: b is 1, c is 2 and d is 3. Closing the inner tag returns to
  // red, and a tag with an unknown colour stays as text together with its closing tag.
  markup.Parse("a<color=red>b<color=#00ff0000>c</color>d</color><color=nonsense><b></color>");
  EXPECT_EQ(markup.plain(), "abcd<color=nonsense><b></color>");
  EXPECT_EQ(markup.ColorAt(0), std::nullopt);
  EXPECT_EQ(markup.ColorAt(2), (rt::Color{0, 1, 0, 0}));
  EXPECT_EQ(markup.ColorAt(3), (rt::Color{1, 0, 0, 1}));
  EXPECT_EQ(markup.ColorAt(4), std::nullopt);
}

TEST_F(TextTest, ALongTextShrinksIntoItsRectangleButIsMeasuredAtFullSize) {
  Show(R"(
    Label:
      RectTransform: {size: [200, 40]}
      Text: {text: "Bist du sicher, dass du das Spiel schließen willst?", size: 30, lineHeight: 1})");
  // The 4 pixels allow for glyph quads that reach a little past the rectangle.
  EXPECT_LE(Drawn().width, 204);
  EXPECT_LE(Drawn().height, 44);
  const auto& label = Find<rt::Text>();
  EXPECT_FLOAT_EQ(label.PreferredHeight(), 4 * 30);
}

TEST_F(TextTest, GlyphsLandOnWholePixelsAtAnyScreenSize) {
  Show(" {Label: {RectTransform: {at: 0.3}, Text: {text: H}}}");
  for (const rt::Vec2& screen : {rt::Vec2(1280, 720), rt::Vec2(1501, 845), rt::Vec2(3840, 2160)}) {
    platform.display.pixels = screen;
    Step();
    const std::vector<rt::FlatVertex>& corners = rt::Picture::list().flatVertices;
    EXPECT_NEAR(corners[0].position.x, std::round(corners[0].position.x), 0.01);
    EXPECT_NEAR(corners[0].position.y, std::round(corners[0].position.y), 0.01);
    // The glyph page is 1024 texels high, so the difference in uv times 1024 is the glyph's height
    // in texels.
    EXPECT_NEAR((corners[0].uv.y - corners[2].uv.y) * 1024, Drawn().height, 0.01) << "one texel to a pixel";
  }
}

TEST_F(TextTest, AFullGlyphPageLeavesOlderTextsWhole) {
  Show(" {Old: {Text: {text: Old}}, Giant: {Text: {text: WMQ, fit: Overflow}}}");
  const auto firstPage = rt::Picture::list().flatBatches.at(0).texture;
  // Twenty sizes of three huge letters need more room than one page has, so later glyphs go to
  // another page while Old must keep its own.
  for (int size = 300; size < 320; ++size) {
    Find<rt::Text>("Giant").size = size;
    Step();
  }
  EXPECT_EQ(rt::Picture::list().flatBatches.front().texture, firstPage);
  EXPECT_NE(rt::Picture::list().flatBatches.back().texture, firstPage);
  // Six letters, three in each label, with four corners each.
  EXPECT_EQ(rt::Picture::list().flatVertices.size(), 6 * 4);
}

}  // namespace
