#pragma once
#include "engine/Export.h"

// The module class. Exported for the host; nothing in the module creates or uses it.
class ONTARIO_EXPORT Aldermoor {
public:
    Aldermoor();
};
