#pragma once

#include "core/model/QuorBehaviour.h"
#include "host/assets/AssetHandle.h"
#include "host/motion/Tween.h"

namespace Quorvel::Host {
class Image;
class Sprite;
} // namespace Quorvel::Host

namespace Quorvel::Game {

/// Fills an image from a sprite's address on demand. An answer that comes after Initialize or UnloadSprite is dropped,
/// so a recycled cell never shows its last item's picture.
class AsyncSprite : public QuorBehaviour
{
public:
    static void Describe(Type<AsyncSprite>& type);

    /// The one that the file names, else the one on this node.
    Image* GetImage() const;
    const std::string& Address() const { return _spriteAssetAddress; }
    bool ShouldLoad() const;

    /// A sprite that already shows stays until UnloadSprite, unless the component is overrideable.
    void Initialize(std::string address);
    /// `onPreload` runs as the load starts, `onFail` once when nothing has the address.
    void LoadSprite(Action<std::shared_ptr<Sprite>> onSuccess = {}, Action<> onFail = {}, Action<> onPreload = {});
    /// Unloads, initializes and loads in one.
    void Show(std::string address);
    /// Fades the sprite in, or turns the image red when there is none.
    void LoadSpriteAdv();
    /// The same, but a white card stands in while it loads, and the picture settles over half a second.
    void LoadSpriteOverWhite();
    /// The same for this address, in place of what shows, unless that is its picture already.
    void FadeTo(const std::string& address);
    void UnloadSprite();
    /// A load under way then completes silently.
    void UnregisterCallbacks();

protected:
    /// What it loaded goes with it.
    void OnDestroy() override;

private:
    void SpriteExists(bool exists);
    void LoadSpriteFromAssets();
    void OnSpriteLoaded(std::shared_ptr<Sprite> sprite);
    void CancelRequests();
    bool ShowsSprite() const;

    Handle<Image> _image;
    std::string _spriteAssetAddress;
    bool _isOverrideable = false;

    /// Valid while the question is open.
    AssetHandle _existenceQuery;
    /// Absent until it is answered.
    std::optional<bool> _assetExists;
    AssetHandle _assetHandle;
    bool _loadingAssetInProgress = false;
    /// A load was started since the last unload.
    bool _defaultSpriteOverriden = false;
    Action<std::shared_ptr<Sprite>> _onSuccessCallback;
    Action<> _onFailCallback;
    Action<> _onPreloadCallback;
    Tween _fadeIn;
};

namespace SpriteUtility {

/// Whether there is no loaded sprite. A rounded image draws its shape without one, so it has no placeholder.
inline bool IsDefault(const std::shared_ptr<Sprite>& sprite)
{
    return sprite == nullptr;
}

} // namespace SpriteUtility

} // namespace Quorvel::Game
