#pragma once

#include "core/containers/OrderedDictionary.h"
#include "host/base/Delegate.h"

#include <string>
#include <vector>

namespace Quorvel::Core {
class Config;
}

namespace Quorvel::Game {

class GameSystemProvider;

/// From a content file's name to its text, or to its hash.
using ContentMap = OrderedDictionary<std::string, std::string>;

/// A store whose content the server checks by hash, and replaces when it has a newer one.
class IDataModelVerificationHandler
{
public:
    virtual ContentMap Hashes(std::string_view secretKey) = 0;
    /// Every store is given all of the newer content, and takes what is its own.
    virtual void UpdateModel(const ContentMap& modelData, const ContentMap& updatedHashes) = 0;

protected:
    ~IDataModelVerificationHandler() = default;
};

/// Takes the save game's text, from the server or from the local file.
class ISaveGameLoader
{
public:
    /// Returns the values that were there but could not be read as they stood, by path ("playerState.coins"). They
    /// now hold what a new player has, or the nearest value in range.
    virtual std::vector<std::string> LoadSaveGame(const std::string& text) = 0;

protected:
    ~ISaveGameLoader() = default;
};

/// Gives the save game's text, for the local file.
class ISaveGameSource
{
public:
    virtual std::string GetEncodedState() const = 0;

protected:
    ~ISaveGameSource() = default;
};

/// What a bridge works with. Everything it points at must outlive the bridge.
struct GameBridgeSetupData
{
    /// The stores whose content the server keeps up to date.
    std::vector<IDataModelVerificationHandler*> DataModelVerificators;
    ISaveGameLoader* SaveGameLoader = nullptr;
    const Core::Config* Config = nullptr;
    ISaveGameSource* StateController = nullptr;
    /// Whether the game has finished loading.
    Predicate<> GameLoadedCheckCallback;
    GameSystemProvider* SystemProvider = nullptr;

    bool IsValid() const
    {
        return SaveGameLoader && Config && StateController && GameLoadedCheckCallback && SystemProvider;
    }
};

} // namespace Quorvel::Game
