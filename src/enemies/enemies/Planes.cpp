/*
 * Registers the plane kinds, whose behaviour lies in their class definitions.
 */
#include "enemies/enemies/Planes.h"

RT_REGISTER(EnemyA10);
RT_REGISTER(EnemyF117);
RT_REGISTER(EnemyHawkeye);
RT_REGISTER(EnemyF16);
RT_REGISTER(EnemySU35);
RT_REGISTER(EnemyDOP);
RT_REGISTER(EnemySparviero);
RT_REGISTER(EnemyF14);
