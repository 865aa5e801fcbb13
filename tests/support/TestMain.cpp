#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"

namespace {

/// Ends every test as a frame would: objects the test auto-released without
/// running a frame are released, so the leak checker sees only real leaks.
class DrainPoolAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::AutoreleasePool::getInstance().clear(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainPoolAfterEachTest);
    return RUN_ALL_TESTS();
}
