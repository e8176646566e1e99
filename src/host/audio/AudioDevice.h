#pragma once

#include <memory>

namespace Quorvel::Host {

class AudioClip;

/// One clip on its way to the speakers. Destroying it cuts the sound off.
class Voice
{
public:
    struct Settings
    {
        float Gain = 1;
        float Pitch = 1;
        bool Loop = false;
        bool Paused = false;

        bool operator==(const Settings&) const = default;
    };

    virtual ~Voice() = default;

    /// Call it every frame: it also starts the sound once the clip is decoded.
    virtual void Update(const Settings& settings) = 0;
    virtual bool HasFinished() const = 0;
};

/// The speakers. Sound is heard only while one of these is alive and has found a device; without one, sources keep time
/// in silence.
class AudioDevice
{
public:
    /// Logs a warning when there is no device.
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return _output != nullptr; }

    /// Null when there is no open device, or it can mix no more.
    static std::unique_ptr<Voice> StartVoice(const std::shared_ptr<AudioClip>& clip);

private:
    /// Voices share it, so either may go first.
    std::shared_ptr<class AudioOutput> _output;
};

} // namespace Quorvel::Host
