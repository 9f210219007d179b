/*
 * Defines the constructor out of line, so the module holds its code.
 */
#include "engine/Aldermoor.h"

Aldermoor::Aldermoor() {}
