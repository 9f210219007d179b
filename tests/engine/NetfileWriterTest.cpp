#include "engine/forms/NetfileWriter.h"
#include <gtest/gtest.h>
TEST(NetfileWriter, Placeholder) { SUCCEED(); }
