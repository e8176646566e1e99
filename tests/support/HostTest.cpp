/*
 * Sets up the engine around one test and checks its log at the end. The virtual clock, the
 * registered types and the open assets come first, and test screens are then built under the
 * engine's root. Time passes only as frames are run.
 */
#include "support/HostTest.h"

#include "host/RegisterTypes.h"
#include "host/base/Clock.h"
#include "host/scene/SceneFile.h"

namespace Quorvel::Host {

namespace {

constexpr double StartTime = 1'780'000'000;
constexpr int FramesPerSecond = 30;

} // namespace

HostTest::HostTest()
{
    Clock::MakeVirtual(StartTime, 1.0 / FramesPerSecond);
    RegisterTypes();
    AssetStore::Open("assets");
}

HostTest::~HostTest()
{
    // Shutting down comes before the check, so faults logged during shutdown also fail the test.
    Engine::Shutdown();
    EXPECT_THAT(Logged.Faults, testing::IsEmpty());
}

Node& HostTest::Load(std::string_view xml)
{
    return SceneFile(xml, "Test.xml").Instantiate(&Engine::Root());
}

void HostTest::AddScreen(const std::string& address, std::string_view xml)
{
    AssetStore::Add(address, std::make_shared<SceneFile>(xml, address + ".xml"));
}

void HostTest::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        Engine::RunFrame();
}

void HostTest::RunSeconds(double seconds)
{
    // Rounds to whole frames: 0.5 seconds runs 15, and 0.01 seconds runs none.
    RunFrames(static_cast<int>(std::lround(seconds * FramesPerSecond)));
}

Node& HostTest::NodeAt(std::string_view path)
{
    Node* node = Engine::Root().Find(path);
    if (!node)
        throw std::invalid_argument("No node on the screen is called " + std::string(path));
    return *node;
}

} // namespace Quorvel::Host
