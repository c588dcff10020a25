/*
 * Checks that FramePacer turns the times between displayed pictures into sixty game frames a
 * second.
 */
#include "platform/desktop/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using platform::FramePacer;

TEST(FramePacerTest, RunsSixtyFramesASecondOnAnyDisplay) {
  for (const int hertz : {24, 30, 50, 60, 75, 144, 1000}) {
    FramePacer pacer;
    int frames = 0;
    // Ten seconds of pictures: at 24 Hz, 240 of them must bring about 600 frames.
    for (int picture = 0; picture < 10 * hertz; ++picture) frames += pacer.Advance(1.0 / hertz);
    EXPECT_NEAR(frames, 600, 1) << hertz;
  }
}

TEST(FramePacerTest, JitterAtSixtyHertzStillGivesOneFrameToEachPicture) {
  FramePacer pacer;
  for (int picture = 0; picture < 600; ++picture) {
    ASSERT_EQ(pacer.Advance(1.0 / 60 + (picture % 2 ? 0.002 : -0.002)), 1) << picture;
  }
}

TEST(FramePacerTest, AStallIsNotMadeUp) {
  FramePacer pacer;
  // Thirty seconds would be 1800 frames; what exceeds the cap is dropped, not owed to the next
  // call.
  EXPECT_EQ(pacer.Advance(30), FramePacer::MAX_CATCH_UP);
  EXPECT_EQ(pacer.Advance(0), 0);
}

}  // namespace
