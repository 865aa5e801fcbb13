#include <gtest/gtest.h>

#include <stdlib.h>

#include "engine/base/AutoreleasePool.h"

namespace {

/// Ends every test as a frame would: objects the test auto-released without
/// running a frame are released, so the leak checker sees only real leaks.
class DrainPoolAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::AutoreleasePool::getInstance().clear(); }
};

}  // namespace

int main(int argc, char** argv) {
    // No test opens a real window or sound device, however it is started.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainPoolAfterEachTest);
    return RUN_ALL_TESTS();
}
