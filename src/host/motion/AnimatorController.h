#pragma once

#include "host/assets/Asset.h"
#include "host/base/Geometry.h"
#include "host/motion/Ease.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Host {

/// The states an Animator moves through and what each plays. docs/motion.md describes the file.
class AnimatorController final : public Asset
{
public:
    /// A number, a vector or a colour. A lone number fills all four places.
    using Numbers = Vec4;
    using Parameters = std::map<std::string, int, std::less<>>;

    /// A property of a node, which tracks refer to by index.
    struct Channel
    {
        std::string NodePath;
        std::string Property;
        std::string Where;
    };

    struct Key
    {
        /// As a fraction of the track.
        float Time;
        /// Nothing stands for the value found when the track starts.
        std::optional<Numbers> Value;
    };

    struct Track
    {
        std::size_t Channel;
        float Start;
        float Length;
        Ease Curve;
        std::vector<Key> Keys;

        Numbers Sample(float fraction, const Numbers& found) const;
    };

    struct Call
    {
        float Time;
        std::string NodePath;
        std::string Method;
        std::optional<std::string> Argument;
        /// Dropped, and not made early, when its state is interrupted.
        bool Optional;
        std::string Where;
    };

    struct Condition
    {
        enum class Test
        {
            Equal,
            NotEqual,
            Above,
            Below
        };

        std::string Parameter;
        Test Comparison;
        int Operand;
    };

    struct State
    {
        std::string Name;
        std::size_t Layer = 0;
        std::vector<Condition> When;
        std::vector<std::string> Triggers;
        std::vector<std::size_t> From;
        std::optional<std::size_t> Next;
        float Length = 0;
        bool Loop = false;
        /// Both in order of time.
        std::vector<Track> Tracks;
        std::vector<Call> Calls;

        bool Holds(const Parameters& parameters) const;
        bool Drives(std::size_t channel) const;
    };

    AnimatorController() = default;
    /// Throws on any mistake, naming the file and the line.
    AnimatorController(std::string_view xml, const std::string& fileName, int firstLine = 1);

    bool HasTrigger(std::string_view name) const;

    /// Every flag and number that a state tests, at its default.
    Parameters Defaults;
    std::vector<std::string> Layers;
    std::vector<Channel> Channels;
    std::vector<State> States;
};

} // namespace Quorvel::Host
