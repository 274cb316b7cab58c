#pragma once

#include <vector>

/// Work that the main loop runs once a frame.
class DeferredCallback
{
public:
    virtual void handle() = 0;
    virtual ~DeferredCallback() = default;
};

/// A task of the main loop.
class MainLoopTask
{
public:
    virtual ~MainLoopTask() = default;
    virtual bool init() { return true; }
    virtual void fini() {}
    virtual void tick(float dt) = 0;
    virtual void draw() {}
    virtual void inactiveTick(float dt) = 0;
};

/// Runs the registered callbacks once per tick, in the order they were added. A callback may remove itself or
/// others while the walk runs.
class DeferredCallbackManager final : public MainLoopTask
{
public:
    static DeferredCallbackManager g_instance;

    /// True when it was absent or had been removed.
    bool add(DeferredCallback* callback);
    /// True when it was there and not yet removed.
    bool remove(DeferredCallback* callback);
    void tick(float dt) override;
    void inactiveTick(float dt) override;

private:
    struct Entry
    {
        DeferredCallback* callback;
        bool removed;
    };

    void run();

    std::vector<Entry> entries;
};
