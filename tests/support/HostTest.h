#pragma once

#include "host/assets/AssetStore.h"
#include "host/scene/Engine.h"
#include "host/scene/Node.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Quorvel::Host {

/// A fresh host with the shipped assets, in virtual time at 30 frames a second. A fault left in Logged fails the test.
class HostTest : public testing::Test
{
protected:
    HostTest();
    ~HostTest() override;

    /// Builds a screen file's text on the screen.
    static Node& Load(std::string_view xml);
    /// Gives a screen file's text an address, for `use` and for loads.
    static void AddScreen(const std::string& address, std::string_view xml);
    static void RunFrames(int count = 1);
    static void RunSeconds(double seconds);

    /// The component on the node of that path on the screen. Throws when there is none.
    template <class T>
    static T& Get(std::string_view path)
    {
        return *Handle<T>(NodeAt(path).GetComponent<T>());
    }
    static Node& NodeAt(std::string_view path);

    LogCapture Logged;
};

} // namespace Quorvel::Host
