#pragma once
// The test registry lives in tests/support; this name still reaches it.
#include "tests/support/TestRegistry.h"
