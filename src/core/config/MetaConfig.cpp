/*
 * Loads the configuration list and picks the entry for this build. Load reads the resource, the
 * constructor decodes each entry into an object from the factory, and GetConfig searches by id.
 * The same factory makes the fallback, so LoadConfig's static cast holds on both paths.
 */
#include "core/config/MetaConfig.h"

#include "core/codec/JSONDecoder.h"
#include "core/json/JSON.h"
#include "core/log/GameLog.h"
#include "host/assets/AssetStore.h"
#include "host/device/Device.h"

namespace Quorvel::Core {

namespace {

const GameLog Logger = GameLog::CreateLogger<MetaConfig>({0.9f, 0.7f, 0.3f});

constexpr char ResourcePath[] = "Config/GameConfig";
constexpr char DebugId[] = "Debug";
constexpr char ReleaseId[] = "Release";

} // namespace

MetaConfig::MetaConfig(std::string_view text, Factory create)
{
    const auto root = NodeAs<JSONObjectNode>(JSON::DeserializeToNodeTree(text));
    const auto entries = root ? root->GetField<JSONListNode>("configurations") : nullptr;
    // Text without the list leaves the collection empty, so Load then returns null, not the
    // defaults.
    if (!entries)
        return;
    for (const JSONNodePtr& entry : entries->Value) {
        JSONDecoder decoder(entry);
        // The id starts empty and is read from the entry's "deviceId", which GetConfig compares.
        _configurations.emplace_back(create({}))->Decode(decoder);
    }
}

std::shared_ptr<Config> MetaConfig::GetConfig(std::string_view id) const
{
    // Searching from the back lets a later duplicate win: of two "Release" entries the second is
    // returned.
    const auto last = std::find_if(_configurations.rbegin(), _configurations.rend(),
                                   [id](const auto& config) { return config->DeviceId() == id; });
    return last == _configurations.rend() ? nullptr : *last;
}

std::shared_ptr<Config> MetaConfig::Load(Factory create)
{
    const std::optional<std::string> text = AssetStore::ReadResource(ResourcePath);
    if (!text) {
        Logger.WR("Configuration file not found!");
        return create(ReleaseId);
    }
    const MetaConfig record(*text, create);
    const std::shared_ptr<Config> debug = Device::IsDebugBuild() ? record.GetConfig(DebugId) : nullptr;
    return debug ? debug : record.GetConfig(ReleaseId);
}

} // namespace Quorvel::Core
