#pragma once

#include "Engine/Core/Base/BaseTypes.h"
#include "Engine/Core/Math/Vector3.h"

#include <memory>

namespace Pelma
{
/// Where the sound goes. There is one at a time.
class AudioDevice
{
public:
    static constexpr int kLoopbackRate = 44100;

    /// The system's default output; null when there is none.
    static std::unique_ptr<AudioDevice> Open();
    /// One that mixes only when `Render` asks, for tests.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    ~AudioDevice();

    /// The next frames of a loopback device, left and right in turn.
    Vector<float> Render(int frameCount);
    void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up);

private:
    struct Handles;

    static std::unique_ptr<AudioDevice> Start(void* device, Vector<int> attributes);
    explicit AudioDevice(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles;
};
} // namespace Pelma
