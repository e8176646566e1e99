#include "host/base/Global.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace {

/// Gives every test a process that has never run a game.
class FreshProcess : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo&) override { Quorvel::Host::ResetGlobals(); }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcess);

    // The program lies in build/<preset>/tests; tests name their files from the checkout's root.
    std::filesystem::current_path(std::filesystem::canonical("/proc/self/exe").parent_path() / "../../..");
    return RUN_ALL_TESTS();
}
