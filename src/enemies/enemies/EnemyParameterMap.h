#pragma once

#include "stage/objects/ObjectCharacter.h"

/// An enemy placed in the stage's scene that keeps the life set on it there, and runs during one section of
/// the stage.
class EnemyParameterMap : public ObjectCharacter {
 public:
  static void Describe(rt::Type<EnemyParameterMap>& type);

  int playPhase = 1;  ///< 1 for the approach, 2 and 3 for the boss fights.
  int shotID = 1;     ///< Its row of the enemy shot table.
  float moveStartTime = 0;
  rt::Ref<rt::Transform> shotPosition;  ///< Optional.

  virtual void Init(const shooting::SHOT& shot) { shotData = shot; }
  virtual void Play();
  void Stop() { isPlay = false; }

  virtual void Shot() {}
  // For animation events.
  void ShotToPlayer();
  void ShotToFront();

  int PlayPhase() const { return playPhase; }
  int ShotID() const { return shotID; }
  float MoveStartTime() const { return moveStartTime; }
  bool IsPlay() const { return isPlay; }
  float ElapsedTime() const { return static_cast<float>(rt::Time::now() - startTime); }

 protected:
  void OnCreate() override;
  void OnFrame() override;

  virtual void OnPlay() {}
  /// Each frame while it runs.
  virtual void OnUpdate() {}

  shooting::SHOT shotData;
  bool isInit = false;
  bool isPlay = false;
  bool isEnd = false;
  double startTime = 0;
};
