#pragma once

#include "core/data/Scriptableobject_Base.h"

/// The list of effects, of music or of jingles.
class Scriptableobject_SOUNDLIST : public Scriptableobject_Base {};
