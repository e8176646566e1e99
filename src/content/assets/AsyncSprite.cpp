/*
 * Finds a sprite in two steps, first asking whether its address exists and then loading it, and
 * puts it on an image. LoadSprite stores the callbacks and starts whichever step is due;
 * SpriteExists and OnSpriteLoaded take the answers. CancelRequests drops the open question and the
 * running load, which is why Initialize and UnloadSprite begin with it. The fading variants only
 * supply callbacks to this same path.
 */
#include "content/assets/AsyncSprite.h"

#include "content/assets/Assets.h"
#include "core/utility/Format.h"
#include "host/assets/AssetStore.h"
#include "host/base/Log.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Image.h"

namespace Quorvel::Game {

namespace {

constexpr float FadeInSeconds = 0.25f;
constexpr Color MissingColor{1, 0, 0, 1};

} // namespace

void AsyncSprite::Describe(Type<AsyncSprite>& type)
{
    type.Base<QuorBehaviour>()
        .Field("image", &AsyncSprite::_image)
        .Field("address", &AsyncSprite::_spriteAssetAddress)
        .Field("overrideable", &AsyncSprite::_isOverrideable);
}

Image* AsyncSprite::GetImage() const
{
    return _image ? _image.Get() : GetComponent<Image>();
}

bool AsyncSprite::ShowsSprite() const
{
    const Image* image = GetImage();
    return image && image->GetSprite();
}

bool AsyncSprite::ShouldLoad() const
{
    // With the address known to exist, a load started and no override allowed, only an image
    // without a sprite still asks for a load. Once the sprite shows, all four conditions are
    // false.
    return !_assetExists.has_value() || !_defaultSpriteOverriden || _isOverrideable ||
           (*_assetExists && !ShowsSprite());
}

void AsyncSprite::Initialize(std::string address)
{
    CancelRequests();
    _spriteAssetAddress = std::move(address);
    _assetExists.reset();
}

void AsyncSprite::LoadSprite(Action<std::shared_ptr<Sprite>> onSuccess, Action<> onFail, Action<> onPreload)
{
    // An unanswered address passes as if it existed. One known to be missing stops here, so its
    // onFail does not run again.
    if (!ShouldLoad() || !_assetExists.value_or(true))
        return;
    // A second call while the question is open replaces these without asking again, so only the
    // last set of callbacks runs.
    _onSuccessCallback = std::move(onSuccess);
    _onFailCallback = std::move(onFail);
    _onPreloadCallback = std::move(onPreload);

    if (_assetExists.has_value())
        LoadSpriteFromAssets();
    else if (!_existenceQuery.IsValid())
        _existenceQuery =
            Assets::CheckIfAssetExistsAtAddress<Sprite>(_spriteAssetAddress, {this, &AsyncSprite::SpriteExists});
}

void AsyncSprite::Show(std::string address)
{
    // Clears the sprite and the started flag. Without this, LoadSpriteFromAssets would return
    // early for a component that is not overrideable and still shows a sprite.
    UnloadSprite();
    Initialize(std::move(address));
    LoadSprite();
}

void AsyncSprite::LoadSpriteAdv()
{
    Image* image = GetImage();
    if (!image)
        return;
    // Runs just before OnSpriteLoaded sets the sprite, so the tint sets out from the transparent
    // white that hide left behind.
    const auto fadeIn = [this, image = Handle(image)](const std::shared_ptr<Sprite>&) {
        _fadeIn = Tweens::Tint(*image, Color::White(), FadeInSeconds);
    };
    const auto markMissing = [this, image = Handle(image)] {
        _fadeIn.Kill();
        image->SetColor(MissingColor);
    };
    const auto hide = [this, image = Handle(image)] {
        // A tween still running from an earlier sprite would go on changing the color that is set
        // here.
        _fadeIn.Kill();
        image->SetSprite(nullptr);
        image->SetColor(Color::White().WithAlpha(0));
    };
    LoadSprite({this, fadeIn}, {this, markMissing}, {this, hide});
}

void AsyncSprite::LoadSpriteOverWhite()
{
    Image* image = GetImage();
    if (!image)
        return;
    constexpr float SettleSeconds = 0.5f;
    const auto settle = [this, image = Handle(image)](const std::shared_ptr<Sprite>&) {
        _fadeIn = Tweens::Fade(*image, 1, SettleSeconds);
    };
    const auto markMissing = [this, image = Handle(image)] {
        _fadeIn.Kill();
        image->SetColor(MissingColor);
    };
    const auto whiten = [this, image = Handle(image)] {
        _fadeIn.Kill();
        image->SetColor(Color::White());
    };
    LoadSprite({this, settle}, {this, markMissing}, {this, whiten});
}

void AsyncSprite::FadeTo(const std::string& address)
{
    // The address alone is not enough: after UnloadSprite the flag is false, and the same address
    // loads again.
    if (address == _spriteAssetAddress && _defaultSpriteOverriden)
        return;
    UnloadSprite();
    Initialize(address);
    LoadSpriteAdv();
}

void AsyncSprite::UnloadSprite()
{
    CancelRequests();
    Assets::ReleaseAsset(_assetHandle);
    _defaultSpriteOverriden = false;
    if (Image* image = GetImage())
        image->SetSprite(nullptr);
}

void AsyncSprite::OnDestroy()
{
    CancelRequests();
    Assets::ReleaseAsset(_assetHandle);
}

void AsyncSprite::UnregisterCallbacks()
{
    _onSuccessCallback = nullptr;
    _onFailCallback = nullptr;
    _onPreloadCallback = nullptr;
}

void AsyncSprite::CancelRequests()
{
    _existenceQuery.Release();
    // Only an unfinished load is released. A finished one keeps its handle, so its sprite can stay
    // through Initialize.
    if (std::exchange(_loadingAssetInProgress, false))
        Assets::ReleaseAsset(_assetHandle);
}

void AsyncSprite::SpriteExists(bool exists)
{
    // LoadSprite asks nothing while this handle is valid, so it is cleared before a callback can
    // start on another address.
    _existenceQuery = {};
    _assetExists = exists;
    if (exists) {
        LoadSpriteFromAssets();
        return;
    }
    Log::Fault(Format("Sprite at address '{0}' not found.", _spriteAssetAddress));
    _onFailCallback();
}

void AsyncSprite::LoadSpriteFromAssets()
{
    if (_defaultSpriteOverriden && !_isOverrideable && (ShowsSprite() || _loadingAssetInProgress))
        return;
    _onPreloadCallback();
    Assets::ReleaseAsset(_assetHandle);
    _assetHandle = Assets::Load<Sprite>(_spriteAssetAddress, {this, &AsyncSprite::OnSpriteLoaded});
    // Art read already, for a smaller picture elsewhere, arrives in the next frame: a large one is made meanwhile.
    if (Image* image = GetImage())
        if (const auto sprite = AssetStore::IfRead<Sprite>(_spriteAssetAddress))
            image->Expect(sprite);
    // Set after Load without a race, because its callback never runs inside the call.
    // OnSpriteLoaded clears this flag, while the next one stays until UnloadSprite.
    _loadingAssetInProgress = true;
    _defaultSpriteOverriden = true;
}

void AsyncSprite::OnSpriteLoaded(std::shared_ptr<Sprite> sprite)
{
    // The callback runs with the load still marked as in progress. If it calls Show,
    // CancelRequests releases this handle, the copy turns invalid, and the old sprite is not put
    // on the image.
    const AssetHandle answered = _assetHandle;
    _onSuccessCallback(sprite);
    // The callback may have moved on to another sprite.
    if (!answered.IsValid() || !IsAlive())
        return;
    _loadingAssetInProgress = false;
    if (Image* image = GetImage())
        image->SetSprite(std::move(sprite));
}

} // namespace Quorvel::Game
