// Reads a 2 MB list of clothing records with our reader and, as a yardstick, with nlohmann/json.

#include "core/json/JSON.h"
#include "core/utility/Format.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace Quorvel::Core;

namespace {

constexpr int Count = 10000;

const std::string& Clothes()
{
    static const std::string text = [] {
        std::string list = "[";
        for (int i = 0; i < Count; ++i) {
            list += Format(R"({{"id":{0},"name":"Silk evening dress {1}","category":"dresses","subcategory":"gown",)"
                           R"("price":{{"coins":{2},"gems":{3}}},"tags":["elegant","glam"],"weight":{4:F2},)"
                           R"("tuckable":false,"colourSet":["red","gold"]}})",
                           10000 + i, i, i * 7 % 5000, i % 90, i / 97.0);
            list += i + 1 < Count ? ',' : ']';
        }
        return list;
    }();
    return text;
}

// A quick reader is worth nothing if it reads something else: both must see the same records.
bool ReadersAgree(const std::string& text)
{
    const nlohmann::json theirs = nlohmann::json::parse(text);
    const std::string ours = JSON::SerializeFromNodeTree(JSON::DeserializeToNodeTree(text), false,
                                                         JSON::IndentType::Spaces, JSON::Precision::Full);
    return std::ssize(theirs) == Count && nlohmann::json::parse(ours) == theirs;
}

void Read(benchmark::State& state, auto parse)
{
    const std::string& text = Clothes();
    static const bool agree = ReadersAgree(text);
    if (!agree) {
        state.SkipWithError("The two readers disagree about the clothes");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(parse(text));
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
    state.counters["bytes"] = static_cast<double>(text.size());
}

void ReadClothes(benchmark::State& state)
{
    Read(state, JSON::DeserializeToNodeTree);
}

void ReadClothesWithNlohmann(benchmark::State& state)
{
    Read(state, [](const std::string& text) { return nlohmann::json::parse(text); });
}

} // namespace

BENCHMARK(ReadClothes)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadClothesWithNlohmann)->Unit(benchmark::kMillisecond);
