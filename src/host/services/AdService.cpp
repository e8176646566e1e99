/*
 * Stands in for an ad network on the desktop by showing a placeholder whose bar fills up. A show
 * ends either at once in VideoShowFailed or later in Close, which is reached from the button, or
 * from Finish once the reward is announced.
 */
#include "host/services/AdService.h"

#include "host/base/Log.h"
#include "host/motion/Tweens.h"
#include "host/scene/Node.h"
#include "host/services/StandIn.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"

namespace Quorvel::Host {

namespace {

/// A placeholder in place of a video. Closing it early earns nothing.
class DesktopAds final : public Object, public IAdService
{
public:
    void SetSegment(const AdSegment&) override {}
    void Start(const AdSetup&) override { _isStarted = true; }
    // The placeholder runs on frames, so it stops with the game.
    void OnApplicationPaused(bool) override {}
    void ValidateIntegration() override { Log::Info("[Ads] The desktop has no ad network, only a placeholder video."); }

    bool IsRewardedVideoAvailable() const override { return _isStarted && StandIn::IsAllowed(); }
    bool IsRewardedVideoPlacementCapped(const std::string&) const override { return false; }

    void ShowRewardedVideo(const std::string& placement) override
    {
        constexpr float Seconds = 3;

        // One video at a time, and none before Start.
        if (_video || !IsRewardedVideoAvailable()) {
            VideoShowFailed("No video is ready.");
            return;
        }
        _video = &StandIn::Show("Host.PlaceholderVideo");
        _video->Find("CloseVideo")->GetComponent<Button>()->OnClick += {this, &DesktopAds::Close};
        // The lambda copies placement, because the caller's string may be gone when the fill
        // completes three seconds later.
        Tweens::Fill(*_video->Find("Played")->GetComponent<Image>(), 1, Seconds)
            .SetEase(Ease::Linear)
            .OnComplete({_video.Get(), [this, placement] { Finish(placement); }});
    }

private:
    void Finish(const std::string& placement)
    {
        Guarded([&] {
            VideoEnded();
            VideoRewarded(placement);
        });
        Close();
    }

    // The node is destroyed before VideoClosed goes out, so that a listener can ask for the next
    // video at once. Nothing here clears _video; that relies on the handle turning empty with its
    // node.
    void Close()
    {
        _video->DestroyImmediate();
        VideoClosed();
    }

    Handle<Node> _video;
    bool _isStarted = false;
};

} // namespace

std::unique_ptr<IAdService> IAdService::CreateForDesktop()
{
    return std::make_unique<DesktopAds>();
}

} // namespace Quorvel::Host
