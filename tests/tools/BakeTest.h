/*
 * Gives each test a fresh folder, through which it writes content, bakes it with two threads and
 * reads the results back.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "bake/Baker.h"
#include "bake/Files.h"

/// A content folder and an output folder of the test's own.
class BakeTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(mkdtemp(root.data())); }
  void TearDown() override { std::filesystem::remove_all(root); }

  void Write(const std::string& path, const std::string& text) {
    bake::WriteFile(root + "/in/" + path, text);
  }
  std::string OutPath(const std::string& path) const { return root + "/out/" + path; }
  std::string Output(const std::string& path) const { return bake::ReadFile(OutPath(path)).value_or(""); }
  bake::Report Bake() const { return bake::Bake({root + "/in", root + "/out", 2}); }
  void BakeCleanly() const { EXPECT_THAT(Bake().errors, testing::IsEmpty()); }

  // mkdtemp fills in the X's in place. The space and the semicolon would break a command line that
  // passed through a shell.
  std::string root = testing::TempDir() + "bake test; XXXXXX";
};
