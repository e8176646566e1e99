// Reads, decodes and links a catalogue of clothes, every one of which is some subtheme's reward, from the text of
// its files as the game does.

#include "app/GameSystemProvider.h"
#include "app/RegisterTypes.h"
#include "core/utility/Format.h"
#include "data/profiles/ProfileLinker.h"
#include "data/profiles/ProfileManager.h"
#include "host/assets/AssetStore.h"
#include "host/base/Global.h"
#include "host/base/Log.h"

#include <benchmark/benchmark.h>

using namespace Quorvel::Game;

namespace {

// Items take ids from 10000 up, so even 100000 of them end at 109999, below the first subtheme's
// id.
constexpr int FirstItem = 10000;
constexpr int FirstSubtheme = 235000;
constexpr int ItemsPerSubtheme = 20;

// Needs a count of at least one, because the closing bracket overwrites the last record's comma.
// The coins vary with the index: item 1000 costs 7000 % 5000 = 2000.
std::string Clothes(int count)
{
    std::string list = "[";
    for (int i = 0; i < count; ++i)
        list += Format(R"({{"id":{0},"name":"Silk evening dress {1}","category":"dresses","cost":{{"coins":{2}}},)"
                       R"("exclusionTypes":["top","bottom"],"primaryDuelTags":["elegant","glam"],"style":"glam",)"
                       R"("secondaryDuelTags":["chic"],"colors":["red","gold"],"descriptors":["silk","solid"],)"
                       R"("subcategories":["gown"],"rating":3,"hiddenItems":"All"}},)",
                       FirstItem + i, i, i * 7 % 5000);
    list.back() = ']';
    return list;
}

// Each subtheme collects the next 20 ids, so subtheme 1 lists 10020 to 10039. The division drops a
// remainder, so an item count that is no multiple of 20 would leave the last items without a
// subtheme.
std::string Subthemes(int itemCount)
{
    std::string list = "[";
    for (int i = 0; i < itemCount / ItemsPerSubtheme; ++i) {
        list += Format(R"({{"id":{0},"challenges":[260000],"collection":[)", FirstSubtheme + i);
        for (int item = 0; item < ItemsPerSubtheme; ++item)
            list += Format("{0},", FirstItem + i * ItemsPerSubtheme + item);
        // Turns the last id's comma into the collection's end, before the record itself is closed.
        list.back() = ']';
        list += "},";
    }
    list.back() = ']';
    return list;
}

void LoadAndLink(benchmark::State& state)
{
    Log::SetPrintThreshold(Log::Channel::Error);
    RegisterGameTypes();
    AssetStore::Open("assets");
    GameSystemProvider& systems = Global<GameSystemProvider>();
    ProfileManager& profiles = systems.GetProfileManager();
    ProfileLinker& linker = systems.GetProfileLinker();

    const int count = static_cast<int>(state.range());
    // Built before the loop, so that generating the text is not timed.
    const std::pair<const char*, std::string> files[] = {
        {"clothes", R"({"clothes": )" + Clothes(count) + "}"},
        {"duelsubthemes", R"({"duelsubthemes": )" + Subthemes(count) + "}"}};
    for (auto _ : state) {
        for (const auto& [key, text] : files)
            profiles.LoadProfileCategoryFromText(key, text);
        linker.Begin();

        state.PauseTiming();
        // Subthemes count as profiles too: 1000 clothes should give 1050, so a total of 1000 or
        // less means something is missing. The lookup then proves that the first item was linked.
        if (std::shared_ptr<DuelSubthemeProfile> subtheme;
            std::ssize(profiles.Profiles()) <= count || !linker.TryGetClothesForDuels(FirstItem, subtheme))
            state.SkipWithError("The catalogue did not load.");
        linker.End();
        profiles.Load({}, true, true);
        state.ResumeTiming();
    }
    ResetGlobals();
}

BENCHMARK(LoadAndLink)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
