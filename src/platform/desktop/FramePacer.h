#pragma once

namespace platform {

/// Tells how many logic frames are due, so that the game runs at its own rate on any display.
class FramePacer {
 public:
  /// After a longer stall the game loses time instead of racing ahead unseen.
  static constexpr int MAX_CATCH_UP = 4;

  /// Lets real time pass and answers the frames to run before the next picture.
  int Advance(double seconds);
  double secondsUntilDue() const;

 private:
  double framesOwed = 1;
};

}  // namespace platform
