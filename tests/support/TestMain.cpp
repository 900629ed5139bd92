// The main of the test programs that need no window: every test runs with the user's folders out of reach.

#include "support/PrivateUserFolders.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    const ae::test::PrivateUserFolders folders;
    return RUN_ALL_TESTS();
}
