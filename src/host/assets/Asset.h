#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>

namespace Quorvel::Host {

/// Something loaded from a shipped file and shared by shared_ptr: a sprite, a sound, a screen file, a text.
class Asset
{
public:
    virtual ~Asset() = default;

    /// Empty for an asset made at run time.
    const std::string& Address() const { return _address; }

private:
    friend class AssetStore;

    std::string _address;
};

class TextAsset final : public Asset
{
public:
    explicit TextAsset(std::string text) : Text(std::move(text)) {}

    const std::string Text;
};

class FieldSource;
template <class T>
struct FieldCodec;

/// The asset of that class which a field names by address; null for an empty text.
std::shared_ptr<Asset> ReadAssetField(const FieldSource& source, const std::type_info& type);

template <std::derived_from<Asset> T>
struct FieldCodec<std::shared_ptr<T>>
{
    static std::shared_ptr<T> Read(const FieldSource& source)
    {
        return std::static_pointer_cast<T>(ReadAssetField(source, typeid(T)));
    }
};

} // namespace Quorvel::Host
