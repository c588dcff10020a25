#pragma once

#include "stage/objects/ObjectBase.h"

/// On a character or below it: every hit costs life, wherever the character is.
class ObjectDamageMaster : public rt::Component {};

/// On a character or below it: the point that must be in the play area for a hit to cost life.
class ObjectDamagePointer : public rt::Component {};

/// Below a character: a further point that homing shots may lock on.
class ObjectHomingPointer : public ObjectBase {};

/// On a character that has no pool: deleting it only hides it.
class ObjectAntiDelete : public rt::Component {};
