/*
 * Runs the model viewer inside a real playtest run, on a prefab made in memory, and checks its
 * printed size, its picture file and its failure on a missing prefab.
 */
#include "playtest/ModelViewer.h"

#include <filesystem>
#include <sstream>

#include <gmock/gmock.h>

#include "playtest/Run.h"
#include "runtime/assets/Content.h"
#include "support/Folders.h"
#include "support/TempFolder.h"

namespace {

TEST(ModelViewerTest, ShowsTheActiveLooksOfATemplateAndFailsOnNothing) {
  const TempFolder shots;
  const playtest::Options options{
      .contentFolders = {DataFolder()}, .width = 160, .height = 90, .shotsFolder = shots.path()};
  std::ostringstream out;
  const playtest::Report report = playtest::Run(options, out, [](playtest::Driver& driver) {
    rt::Content::Add("Prefab/Raft.yaml", R"(
      children:
        Deck: {scale: 100, MeshRenderer: {mesh: {shape: Grid, size: [3, 5]}}}
        Wreck: {active: false, MeshRenderer: {mesh: {shape: Shard}}})");
    playtest::ModelViewer("Prefab/Raft")(driver);
  });
  EXPECT_TRUE(report.ok());
  // The deck's 3 by 5 grid at scale 100 gives 300 by 500, with no height. The inactive Wreck adds
  // neither size nor triangles.
  EXPECT_THAT(out.str(), testing::HasSubstr("300.0 wide, 0.0 high, 500.0 long; 2 triangles"));
  EXPECT_TRUE(std::filesystem::exists(shots.path() + "/Prefab_Raft.png"));

  EXPECT_FALSE(playtest::Run(options, out, playtest::ModelViewer("Prefab/Missing")).ok());
}

}  // namespace
