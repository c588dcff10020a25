/*
 * Moves a character outwards on a spiral and scatters its items when it explodes. The elapsed
 * time, cleared on activation, makes the first frame take the start point; each frame then turns
 * the heading, widens the radius and places the character along that heading.
 */
#include "stage/objects/ObjectCharacterCircleMove.h"

#include "stage/objects/ObjectItem.h"

void ObjectCharacterCircleMove::Describe(rt::Type<ObjectCharacterCircleMove>& type) {
  type.Extends<ObjectCharacter>();
  RT_FIELDS(type, rotateSpeed, radiusSpeed, startAngle, autoDeleteTime, dropItems);
}
RT_REGISTER(ObjectCharacterCircleMove);

void ObjectCharacterCircleMove::OnActivate() {
  ObjectCharacter::OnActivate();
  enableTime = 0;
}

void ObjectCharacterCircleMove::OnFrame() {
  // A pooled copy is placed only after its activation.
  if (enableTime <= 0) {
    startPos = {posX(), posY(), 0};
    radius = 0;
    angle({0, 0, startAngle});
  }
  const float seconds = rt::Time::delta();
  AddAngle(rotateSpeed * seconds);
  // With the default speeds, one second gives a quarter turn and a radius of 10.
  radius += radiusSpeed * seconds;
  pos(startPos + forward() * radius);
  enableTime += seconds;
  if (enableTime >= autoDeleteTime) DeleteEx();
}

void ObjectCharacterCircleMove::Explosion() {
  if (!object().activeInScene()) return;
  ObjectItem::Scatter(dropItems, transform());
  Explosion(transform());
}
