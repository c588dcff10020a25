/*
 * Bakes small content folders from end to end and checks what was rebuilt, reported and removed,
 * then looks inside the baked pictures, sounds and bundles. Bakes within one test share an output
 * folder and its ledger, so a second bake shows what the baker takes to be unchanged. Expected
 * numbers follow from the content written at the top of each test.
 */
#include <algorithm>

#include "bake/Job.h"
#include "bake/rules/Bundle.h"
#include "bake/rules/Samples.h"
#include "tools/BakeTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr char SCORE[] = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

// Content files are sources in their own right, so a change to the kit counts twice: once for the
// kit and once for the model that includes it.
TEST_F(BakeTest, BakesOnlyWhatChangedAndRemovesWhatHasGone) {
  Write("table.yaml", "a: 1");
  Write("kit.shapes.yaml", "shapes: {pod: {box: 1, color: red}}");
  Write("Model/palette.yaml", "red: '#ff0000'");
  Write("ship.model.yaml", "{include: [kit], parts: {hull: {use: pod}}}");
  BakeCleanly();
  EXPECT_EQ(Bake().baked, 0);

  for (const auto& [path, text] : {std::pair{"kit.shapes.yaml", "shapes: {pod: {box: 2, color: red}}"},
                                   std::pair{"Model/palette.yaml", "red: '#aa0000'"}}) {
    const std::string before = Output("ship/hull.glb");
    Write(path, text);
    EXPECT_EQ(Bake().baked, 2);
    EXPECT_NE(Output("ship/hull.glb"), before);
  }

  // Here an output is lost while its source stays, and a source goes while its output stays. The
  // first must be baked again although no input changed; the second must take its emptied folder
  // with it.
  std::filesystem::remove(OutPath("table.yaml"));
  std::filesystem::remove(root + "/in/ship.model.yaml");
  BakeCleanly();
  EXPECT_EQ(Output("table.yaml"), "a: 1");
  EXPECT_FALSE(std::filesystem::exists(OutPath("ship")));
}

TEST_F(BakeTest, FaultsNameTheirLineInEveryRunAndStopNothingElse) {
  const struct {
    std::string file, text, error;
  } FAULTS[] = {
      {"a.yaml", "a: 1\nb: }", "a.yaml:2:"},
      {"b.model.yaml", "model:\n- box: 1\n  bevl: 1", "b.model.yaml:3: unknown key 'bevl'"},
      {"c.model.yaml", "model:\n- {box: 1, color: puce}", "c.model.yaml:2: unknown colour"},
      {"d.model.yaml", "model: {use: a}\nshapes: {a: {use: a}}", "d.model.yaml:2: 'a' uses itself"},
      {"e.model.yaml", "model:\n- panel: [[0, 0], [3, 3], [3, 0], [0, 1]]",
       "e.model.yaml:2: the outline crosses"},
      {"f.abc", std::string(SCORE) + "CDEF|\nCDE|CDEF|\n", "f.abc:7:"},
      {"g.abc", std::string(SCORE) + "V:1\nC4|C4|\nV:2\nE4|\n", "g.abc:10:"},
      {"h.sounds.yaml", "hum:\n  layers: [synth sine 50]", "h.sounds.yaml:2: the sound does not end"},
      {"i.sounds.yaml", "../hum: {layers: [synth 0.1 sine 50]}", "i.sounds.yaml:1: '../hum' cannot"},
      {"j.sprites.yaml", "svg: ${x}\nsprites:\n  a: {}", "j.sprites.yaml:3: no value"},
      {"k.svg", "<svg", "k.svg:1: rsvg-convert failed"},
      {"l.bmp", "?", "l.bmp:1: no rule"},
      {"m.yaml", "a: 1", "m.yaml:1: m.yaml is also made by M.yaml"},
  };
  std::vector<testing::Matcher<std::string>> errors;
  for (const auto& fault : FAULTS) {
    Write(fault.file, fault.text);
    errors.push_back(StartsWith(fault.error));
  }
  Write("M.yaml", "a: 1");
  Write("good.yaml", "a: 1");
  // The second run finds the same faults because a failed source is recorded with version 0 and so
  // is tried again.
  for (int run = 0; run < 2; ++run) EXPECT_THAT(Bake().errors, testing::ElementsAreArray(errors));
  EXPECT_EQ(Output("good.yaml"), "a: 1");
}

TEST_F(BakeTest, SheetGivesEachSpriteItsValues) {
  Write("icons.sprites.yaml", R"(
svg: <svg xmlns="http://www.w3.org/2000/svg" id="${name}" width="${width}" height="4"/>
defaults: {width: 8}
sprites: {plain: {}, wide: {width: 20}})");
  BakeCleanly();
  // A PNG opens with 8 bytes of signature, 4 of chunk length and 4 of chunk type. The big-endian
  // width fills bytes 16 to 19, so the last one holds any width below 256.
  constexpr size_t WIDTH_LOW_BYTE = 19;
  EXPECT_EQ(Output("icons/plain.png").at(WIDTH_LOW_BYTE), 8);
  EXPECT_EQ(Output("icons/wide.png").at(WIDTH_LOW_BYTE), 20);
}

// The value of `size` itself holds ${width}. It must be filled in after the sheets are merged, or
// the Japanese page would keep the width of 8.
TEST_F(BakeTest, ExtendingSheetChangesTheValuesWithinOtherValues) {
  Write("en.sprites.yaml", R"(
svg: <svg xmlns="http://www.w3.org/2000/svg" ${size}/>
defaults: {width: 8}
sprites: {page: {size: 'width="${width}" height="4"'}})");
  Write("jp.sprites.yaml", "{extends: en, defaults: {width: 20}}");
  BakeCleanly();
  constexpr size_t WIDTH_LOW_BYTE = 19;
  EXPECT_EQ(Output("en/page.png").at(WIDTH_LOW_BYTE), 8);
  EXPECT_EQ(Output("jp/page.png").at(WIDTH_LOW_BYTE), 20);
}

TEST_F(BakeTest, LoopHasItsExactLengthAndItsTailAtTheStart) {
  // Two seconds at 120 and four at 60; the first bar is silent but for the tail.
  const std::string score = std::string(SCORE) + "%%MIDI program 48\nz4|[Q:1/4=60]C4|\n";
  Write("loop.abc", score);
  Write("once.abc", score + "%%once\n");
  BakeCleanly();
  // The job serves only for its scratch folder and for running sox. The samples are read before it
  // goes out of scope and deletes the folder.
  const auto decode = [&](const std::string& name) {
    bake::Job job("", name, name);
    job.Run({"sox", OutPath(name), job.Scratch("a.f32")});
    return bake::ReadSamples(job.Scratch("a.f32"));
  };
  const bake::Samples loop = decode("loop.ogg"), once = decode("once.ogg");
  // Six seconds of two interleaved channels. The first 2000 samples are thus 1000 moments at the
  // very start, within the silent bar: only a tail carried round from the end can sound there.
  ASSERT_EQ(loop.size(), 6u * 2 * bake::SAMPLE_RATE);
  EXPECT_GT(*std::max_element(loop.begin(), loop.begin() + 2000), 0.05f);
  EXPECT_LT(*std::max_element(loop.begin(), loop.end()), 0.95f);
  ASSERT_GT(once.size(), loop.size());
  EXPECT_LT(*std::max_element(once.begin(), once.begin() + 2000), 0.001f);
}

// One clip is made from noise, so equal bundles after a full bake show that the noise comes out
// the same each time.
TEST_F(BakeTest, BundlesFollowTheirClipsAndRepeatExactly) {
  Write("Sound/bgm/theme.abc", std::string(SCORE) + "CDEF|\n");
  Write("Sound/se/a.sounds.yaml",
        "HISS: {layers: [{sox: synth 0.2 whitenoise, at: 0.1}], then: lowpass 900}");
  Write("Sound/se/b.sounds.yaml", "HUM: {layers: [synth 0.5 sine 80], loop: 0.1}");
  const auto bundles = [&] {
    return std::vector{Output(bake::BundlePath("bgm")), Output(bake::BundlePath("se"))};
  };
  BakeCleanly();
  const std::vector<std::string> first = bundles();
  EXPECT_THAT(first, ElementsAre(HasSubstr("theme.ogg"), HasSubstr("HUM.wav")));
  EXPECT_TRUE(first[1].find(Output("Sound/se/HISS.wav")) != std::string::npos);

  // This takes the ledger away too, so nothing can be carried over.
  std::filesystem::remove_all(OutPath(""));
  BakeCleanly();
  EXPECT_TRUE(bundles() == first);

  // No remaining clip changes here. The bundle must be rewritten because the set of its inputs has
  // shrunk.
  std::filesystem::remove(root + "/in/Sound/se/b.sounds.yaml");
  BakeCleanly();
  EXPECT_THAT(bundles()[1], Not(HasSubstr("HUM.wav")));
}

}  // namespace
