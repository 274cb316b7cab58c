#pragma once

namespace Pelma
{
/// The right to run game code, passed between the main thread and the loading thread so that never both do.
/// It is handed over in order of arrival. Other threads never hold it, and for them every give-up point does nothing.
///
/// Give-up points: either holder, while it blocks on a `Mutex`, a join or a job; the loading thread also while it
/// sleeps and while it reads or decodes a file. So do not load a file under a `std::mutex`, or in the initialiser of a
/// local static, that the main thread may run into.
class GameLock
{
public:
    /// Holds the lock for a scope. Nests.
    class Hold
    {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        bool acquired;
    };

    /// Gives the lock up for a scope, if this thread holds it.
    class Pause
    {
    public:
        explicit Pause(bool wanted = true);
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        bool released;
    };

    /// The same, but not on the main thread: put it around slow work that touches no game state.
    class LoaderPause : public Pause
    {
    public:
        LoaderPause();
    };

    static bool IsHeldByThisThread();
};
} // namespace Pelma
