/*
 * Keeps one tool number shared program-wide, 0 until something sets it.
 */
#include "game/data/BlendToolData.h"

int BlendToolData::toolIndex = 0;

void BlendToolData::clear() { toolIndex = 0; }
