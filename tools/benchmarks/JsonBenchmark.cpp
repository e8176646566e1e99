// Reads and writes the shipped clothes, grown to 10,000 records, with our JSON model and, as yardsticks, with
// nlohmann/json and RapidJSON. The game itself links neither of them.

#include "core/json/JSON.h"
#include "core/utility/Format.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <sstream>

using namespace Quorvel::Core;

namespace {

constexpr int Count = 10000;
constexpr int IdStep = 100000;

std::string ShippedClothes()
{
    std::ifstream file("assets/resources/Profiles/clothes.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The shipped records over and over, in their own order of fields, each copy with ids and names of its own, as a
// large catalogue would be.
const std::string& Clothes()
{
    static const std::string text = [] {
        const auto shipped = nlohmann::ordered_json::parse(ShippedClothes())["clothes"];
        nlohmann::ordered_json grown = nlohmann::ordered_json::array();
        for (int i = 0; i < Count && !shipped.empty(); ++i) {
            nlohmann::ordered_json record = shipped[i % shipped.size()];
            const int copy = i / static_cast<int>(shipped.size());
            record["id"] = record["id"].get<int>() + copy * IdStep;
            if (copy > 0)
                record["name"] = record["name"].get<std::string>() + Format(" {0}", copy + 1);
            grown.push_back(std::move(record));
        }
        return nlohmann::ordered_json{{"clothes", grown}}.dump();
    }();
    return text;
}

nlohmann::json ParseWithNlohmann(const std::string& text)
{
    return nlohmann::json::parse(text);
}

std::unique_ptr<rapidjson::Document> ParseWithRapidJson(const std::string& text)
{
    auto document = std::make_unique<rapidjson::Document>();
    document->Parse(text.data(), text.size());
    return document;
}

std::string WriteWithRapidJson(const rapidjson::Document& document)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

std::string WriteOurs(const JSONNodePtr& tree)
{
    return JSON::SerializeFromNodeTree(tree, false, JSON::IndentType::Spaces, JSON::Precision::Full);
}

// A quick reader is worth nothing if it reads something else: all three must see the same records, and what each
// writes must read back as those records.
std::string Disagreement(const std::string& text)
{
    const nlohmann::json records = nlohmann::json::parse(text);
    if (records["clothes"].size() != Count)
        return "The clothes did not grow to their count";
    const JSONNodePtr ours = JSON::DeserializeToNodeTree(text);
    if (nlohmann::json::parse(WriteOurs(ours)) != records)
        return "Our reader and writer disagree with nlohmann/json";
    if (nlohmann::json::parse(WriteWithRapidJson(*ParseWithRapidJson(text))) != records)
        return "RapidJSON disagrees with nlohmann/json";
    if (nlohmann::json::parse(JSON::SerializeFromNodeTree(ours)) != records)
        return "Our narrow writer changes the clothes";
    return {};
}

bool Agreed(benchmark::State& state)
{
    static const std::string disagreement = Disagreement(Clothes());
    if (!disagreement.empty())
        state.SkipWithError(disagreement.c_str());
    return disagreement.empty();
}

void CountBytes(benchmark::State& state)
{
    state.SetBytesProcessed(state.iterations() * std::ssize(Clothes()));
    state.counters["bytes"] = static_cast<double>(Clothes().size());
}

void Read(benchmark::State& state, auto parse)
{
    if (!Agreed(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(parse(Clothes()));
    CountBytes(state);
}

void Write(benchmark::State& state, const auto& tree, auto write)
{
    if (!Agreed(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(write(tree));
    CountBytes(state);
}

void ReadClothes(benchmark::State& state)
{
    Read(state, JSON::DeserializeToNodeTree);
}

// As a save is read: the reader names what it had to make up.
void ReadClothesNamingRepairs(benchmark::State& state)
{
    Read(state, [](const std::string& text) {
        std::vector<std::string> repaired;
        return JSON::DeserializeNamingRepairs(text, repaired);
    });
}

void ReadClothesWithNlohmann(benchmark::State& state)
{
    Read(state, ParseWithNlohmann);
}

void ReadClothesWithRapidJson(benchmark::State& state)
{
    Read(state, ParseWithRapidJson);
}

// The compact, narrow text that content hashes are taken of.
void WriteClothes(benchmark::State& state)
{
    Write(state, JSON::DeserializeToNodeTree(Clothes()),
          [](const JSONNodePtr& tree) { return JSON::SerializeFromNodeTree(tree); });
}

void WriteClothesWithNlohmann(benchmark::State& state)
{
    Write(state, ParseWithNlohmann(Clothes()), [](const nlohmann::json& tree) { return tree.dump(); });
}

void WriteClothesWithRapidJson(benchmark::State& state)
{
    const auto document = ParseWithRapidJson(Clothes());
    Write(state, *document, WriteWithRapidJson);
}

} // namespace

BENCHMARK(ReadClothes)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadClothesNamingRepairs)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadClothesWithNlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadClothesWithRapidJson)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteClothes)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteClothesWithNlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteClothesWithRapidJson)->Unit(benchmark::kMillisecond);
