/*
 * Checks how models announce changes and how a player's session record counts days, ranks spending
 * and is stored. The small model here listens to its own PropertyChanged and keeps each name it
 * hears, in order, so a test makes a run of setter calls and compares one list. The day counts run
 * on a shared virtual clock, which has to be set before the record is asked.
 */
#include "core/codec/JSONDecoder.h"
#include "core/codec/JSONEncoder.h"
#include "core/model/ObservableCollection.h"
#include "core/model/UserState.h"
#include "host/base/Clock.h"
#include "host/base/Geometry.h"
#include "host/base/Handle.h"

#include <gmock/gmock.h>

namespace Quorvel::Core {
namespace {

using testing::ElementsAre;
using Sizes = ObservableCollection<int>;

class Rack : public ModelBase
{
public:
    Rack()
    {
        PropertyChanged += {this, [this](ModelBase&, std::string_view name) { Changes.emplace_back(name); }};
    }

    QUORVEL_PROPERTY(float, Price, _price);
    QUORVEL_PROPERTY(Vec2, Place, _place);
    QUORVEL_PROPERTY(Vec4, Tint, _tint);
    QUORVEL_PROPERTY(std::string, Title, _title);
    QUORVEL_PROPERTY(std::vector<int>, Ids, _ids);
    QUORVEL_PROPERTY(std::shared_ptr<int>, Record, _record);
    QUORVEL_PROPERTY(Handle<Object>, Owner, _owner);

    void SetSizes(std::shared_ptr<Sizes> sizes) { SetCollectionProperty(_sizes, std::move(sizes), "Sizes"); }
    void SetInner(std::shared_ptr<Rack> inner) { SetNotifiableProperty(_inner, std::move(inner), "Inner"); }

    std::vector<std::string> Changes;

private:
    std::shared_ptr<Sizes> _sizes;
    std::shared_ptr<Rack> _inner;
};

TEST(ModelBase, ValuesCompareByValueAndTheRestByIdentity)
{
    // The second pass repeats the first except for Tint, whose last component goes from 0.5 to 1.
    // NAN must count as equal to itself here, or Price and Place would be announced again. Ids is
    // announced both times although the numbers match, because a vector is not compared by
    // content. The last Record holds an equal number behind a new pointer, which is a change.
    Rack rack;
    const auto record = std::make_shared<int>(1);
    for (int pass = 0; pass < 2; ++pass) {
        rack.SetPrice(NAN);
        rack.SetPlace({NAN, 1});
        rack.SetTint({1, 1, 1, pass == 0 ? 0.5F : 1.0F});
        rack.SetTitle("Coats");
        rack.SetOwner(&rack);
        rack.SetRecord(record);
        rack.SetIds({1, 2});
    }
    rack.SetRecord(std::make_shared<int>(1));
    EXPECT_THAT(rack.Changes,
                ElementsAre("Price", "Place", "Tint", "Title", "Owner", "Record", "Ids", "Tint", "Ids", "Record"));
}

TEST(ModelBase, FollowsOnlyItsCurrentCollectionAndInnerModel)
{
    const auto sizes = std::make_shared<Sizes>();
    const auto inner = std::make_shared<Rack>();
    auto rack = std::make_unique<Rack>();
    rack->SetSizes(sizes);
    rack->SetSizes(sizes);
    sizes->Add(38);
    rack->SetInner(inner);
    // A change inside the nested model comes out under the name of the property that holds it, so
    // "Hats" adds an "Inner". "Bags" adds nothing, since the model has been let go by then.
    inner->SetTitle("Hats");
    rack->SetInner(nullptr);
    inner->SetTitle("Bags");
    EXPECT_THAT(rack->Changes, ElementsAre("Sizes", "Sizes", "Sizes", "Inner", "Inner", "Inner"));

    // The collection outlives its listener, so the calls after this must not reach the destroyed
    // model. Move takes 38 out of 38, 40, 42 and puts it at index 2 of the result.
    rack.reset();
    sizes->Add(40);
    sizes->Add(42);
    sizes->Move(0, 2);
    EXPECT_THAT(sizes->Items(), ElementsAre(40, 42, 38));
}

TEST(UserState, CountsCalendarDaysOnSinglePrecisionTimes)
{
    // A multiple of 128, so midnight itself survives rounding to a float. Midnight - 1 therefore
    // rounds up into the new day and counts 0 days, while Midnight - 100 rounds to Midnight - 128
    // and stays in the day before.
    constexpr std::int64_t Midnight = 20'000 * 86400LL;
    Clock::MakeVirtual(Midnight + 1);
    EXPECT_EQ(UserState().CalendarDaysPlaying(), 0);

    // A float holds only every 128th second at these times.
    const std::tuple<std::int64_t, std::int64_t, int> cases[] = {{Midnight - 1, Midnight + 1, 0},
                                                                 {Midnight + 1, Midnight + 86399, 1},
                                                                 {Midnight - 100, Midnight + 1, 1},
                                                                 {Midnight + 43200, Midnight + 172800, 2}};
    for (const auto& [start, now, days] : cases) {
        UserState user;
        user.GameStarted(start);
        Clock::SetUtcNow(static_cast<double>(now));
        EXPECT_EQ(user.CalendarDaysPlaying(), days) << start - Midnight << " " << now - Midnight;
    }
    UserState user;
    // DaysPlaying counts full spans of 86400 seconds from the first start, which the second start
    // does not replace. It works in whole seconds: 86399 have passed at the first check and 86400
    // at the next.
    user.GameStarted(Midnight - 1);
    user.GameStarted(Midnight + 1);
    Clock::SetUtcNow(Midnight + 86398);
    EXPECT_EQ(user.DaysPlaying(), 0);
    Clock::SetUtcNow(Midnight + 86399);
    EXPECT_EQ(user.DaysPlaying(), 1);
}

TEST(UserState, ClassesPlayersByWhatTheySpent)
{
    using enum UserCategory;
    // The last number is the share of the spending that is credited, 70 percent: 10 gives 7. A sum
    // as tiny as 0.0005 reads back as 0.
    const std::tuple<float, UserCategory, float> cases[] = {{0.0005f, Zombie, 0},   {1, Zombie, 0.7f},
                                                            {1.5f, Mingler, 1.05f}, {10, Spender, 7},
                                                            {30, Dolphin, 21},      {50, Whale, 35}};
    for (const auto& [spent, category, lifetimeValue] : cases) {
        UserState user;
        user.IncreaseTotalPurchases(spent);
        EXPECT_EQ(user.GetUserCategory(), category) << spent;
        EXPECT_EQ(user.GetTotalPurchases(true), lifetimeValue) << spent;
    }
}

TEST(UserState, SavesWhatItLoaded)
{
    const std::string saved =
        R"({"firstInstallTime":1,"firstGameStartTime":5000000000,"lastGameStartTime":3,"lastGameEndTime":4,)"
        R"("numOfSessions":5,"totalNumOfSessions":6,"timeOffset":7,"installVersion":"1.0","hasRated":true,)"
        R"("total_purchases":2.5,"allowedAttribution":-1,"purchases":{"a":{"productId":"gems","timestamp":8,"price":9}}})";
    UserState user;
    JSONDecoder decoder(saved);
    user.Decode(decoder);
    EXPECT_EQ(JSONEncoder::ToStoredString(user), saved);

    // Fields that the text lacks go back to their defaults instead of keeping what was loaded
    // before.
    JSONDecoder empty("{}");
    user.Decode(empty);
    EXPECT_EQ(JSONEncoder::ToStoredString(user), JSONEncoder::ToStoredString(UserState()));
}

} // namespace
} // namespace Quorvel::Core
