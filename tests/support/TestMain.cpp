// Test main for programs without widgets: every test starts with an empty scripted session.
#include <gtest/gtest.h>

#include "tests/support/SessionPerTest.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SessionPerTest);
    return RUN_ALL_TESTS();
}
