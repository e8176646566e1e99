#pragma once

#include "core/codec/Encodable.h"
#include "host/base/Enum.h"
#include "host/base/Object.h"

#include <string>

namespace Quorvel::Game {

enum class Region
{
    Universal,
    West,
    East
};
QUORVEL_ENUM(Region, Universal, West, East)

/// For tools that renumber content. The game itself never changes an id.
class IProfileIdMutator
{
public:
    /// Refuses an id outside the range of the profile's type.
    virtual bool ChangeProfileId(int newProfileId) = 0;

protected:
    ~IProfileIdMutator() = default;
};

/// One record of the game's content. Its id is unique across all types. A subclass is listed in ProfileTypes.cpp, and
/// its Encode and Decode begin with these.
class BaseProfile : public Object, public IMultiSerializable, public IProfileIdMutator
{
public:
    int ProfileId = 0;
    std::string Name;

    Region GetRegion() const;

    /// Of the same class and with the same id, so a profile equals its reloaded self.
    bool Equals(const BaseProfile* other) const;
    bool operator==(const BaseProfile& other) const { return Equals(&other); }
    int CellKey() const { return ProfileId; }
    virtual std::string ToString() const;

    void Encode(IEncoder& coder) const override;
    /// False without an id.
    bool Decode(IDecoder& coder) override;

protected:
    /// For the types that refuse an id outside their range.
    bool HasIdInRange() const;

private:
    bool ChangeProfileId(int newProfileId) override;
    /// True when the id was found.
    static bool ListFields(auto&& fields, auto& self);

    std::string _region;
};

/// A profile together with what the save holds about it.
template <class TProfile, class TState>
struct ProfileStatePair
{
    std::shared_ptr<TProfile> Profile;
    std::shared_ptr<TState> State;

    bool IsValid() const { return Profile && State; }
    bool operator==(const ProfileStatePair&) const = default;
    std::string ToString() const { return "[PSP: " + std::to_string(Profile ? Profile->ProfileId : 0) + "]"; }
};

} // namespace Quorvel::Game
