/*
 * Registers the component type with the runtime; its members stand in the header.
 */
#include "core/screens/ConstantData.h"

RT_REGISTER(ConstantData);
