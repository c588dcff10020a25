/*
 * Registers the marker components, whose mere presence steers other code.
 */
#include "stage/objects/Markers.h"

RT_REGISTER(ObjectDamageMaster);
RT_REGISTER(ObjectDamagePointer);
RT_REGISTER(ObjectHomingPointer);
RT_REGISTER(ObjectAntiDelete);
