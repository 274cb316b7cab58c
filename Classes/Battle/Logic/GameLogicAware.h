#pragma once

class GameLogicFacade;

/// A battle view that needs the battle's objects. The battle screen hands each one the facade through
/// `SetGameLogic`; it is null while the view is detached.
class GameLogicAware
{
public:
    /// Tells of the change, then of the old facade leaving (still held), then of the new one coming (already held).
    void SetGameLogic(GameLogicFacade* facade);
    GameLogicFacade* GetGameLogic() const { return gameLogic; }

protected:
    ~GameLogicAware() = default;

    virtual void OnGameLogicComes() {}
    virtual void OnGameLogicLeaves() {}
    virtual void OnGameLogicChange(GameLogicFacade* /*facade*/) {}

    GameLogicFacade* gameLogic = nullptr;
};
