/*
 * Plain records for shots and their bullets, without methods, nested by value from the bullet's
 * parts up to a running shot. `BULT_SET` sits in `SHOT_SET`, that in `SHOT_ONCE`, and that in
 * `SHOT_PARAM`, so copying an outer record copies everything inside it.
 */
#pragma once

#include <vector>

/// The older bullet model. Only `SHOT_SET` is still held anywhere.
namespace shooting {

struct BULT_SPEED {
  float Speed = 0;
  float SpeedY = 0;
  int AccTime = 0;
};

// Unsigned, so a negative angle would wrap round to a huge value.
struct BULT_ANGLE {
  unsigned Roll = 0;
  unsigned Yaw = 0;
  unsigned Pitch = 0;
};

struct BULT_MODEL {
  std::vector<unsigned> PolIvuListPtr;
  unsigned MtreeId = 0;
  unsigned MotionId = 0;
  unsigned ShapeId = 0;
  unsigned CollisionId = 0;
  float FlyHigh = 0;
  float RankSpeedRate = 0;
  float DispHigh = 0;
};

// Starts at zero, not one, so a scale has to be filled in before it is used as a factor.
struct BULT_SCALE {
  float X = 0;
  float Y = 0;
  float Z = 0;
};

// The members named `Ptr` are whole records and cannot be null.
struct BULT_SET {
  BULT_MODEL ModelPtr;
  BULT_SPEED SpeedPtr;
  BULT_ANGLE StepAngle;
  BULT_SCALE Scale;
};

// Has the same four parts as `BULT_SET`, with speed and time values of its own beside them.
struct BULT_HDL {
  BULT_SPEED SetSpeed;
  BULT_ANGLE SetAngle;
  BULT_MODEL SetModel;
  BULT_SCALE SetScale;
  float Speed = 0;
  int AccTime = 0;
  float SpeedWd = 0;
};

struct SHOT_SET {
  BULT_SET bulletSet;
  int HitEffectSeq = 0;
  unsigned HitSE = 0;
  int UseFadeColor = 0;
};

struct SHOT_ONCE {
  SHOT_SET ShotSetPtr;
  int OffsetAglH = 0;
};

struct SHOT_PARAM {
  SHOT_ONCE ShotOncePtr;
  int ShotOnceNum = 0;
  int Interval = 0;
  int ScreenLimit = 0;
  int ShotEndurance = 0;
  float Power = 0;
  float SwingWidth = 0;
  float SwingPos = 0;
  int ShotWdTime = 0;
  int FireEffectSeq = 0;
  unsigned FireSE = 0;
};

struct SHOT_HDL {
  BULT_HDL BultHdl;
  int BufIndex = 0;
  unsigned Status = 0;
  // A copy of its own: later changes to the set it was taken from do not reach it.
  SHOT_SET SetPtr;
  unsigned FrameCnt = 0;
  unsigned ShotId = 0;
  int WdTime = 0;
  float FadeColR = 0;
  float FadeColG = 0;
  float FadeColB = 0;
  int UseFaceColor = 0;
  int AccMoveTime = 0;
  float AccMoveSpd = 0;
  float AccMoveSpdAdd = 0;
  int AccTurnTime = 0;
  int AccTurnTarget = 0;
  int SeqTargetId = 0;
};

}  // namespace shooting
