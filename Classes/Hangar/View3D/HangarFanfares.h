#pragma once

#include "Classes/Utils/Timers/Timer.h"
#include "Engine/Core/Base/RefPtr.h"

#include <array>
#include <vector>

namespace Pelma
{
class Entity;
}

/// The glow, the fireworks and the music that greet a vehicle that was just bought.
class HangarFanfares
{
public:
    /// The effects play below `stage`, which must be in a scene and outlive this.
    explicit HangarFanfares(Pelma::Entity& stage);

    void Start();
    void End();

private:
    /// Goes off again and again, each time somewhere else.
    struct Rocket
    {
        Pelma::RefPtr<Pelma::Entity> effect;
        Timer timer;
    };

    void ShowFireworks(Rocket& rocket, float afterSeconds);

    Pelma::Entity& stage;
    std::vector<Pelma::RefPtr<Pelma::Entity>> standingEffects; ///< null where the file is missing, as in a rocket
    std::array<Rocket, 2> rockets;
};
