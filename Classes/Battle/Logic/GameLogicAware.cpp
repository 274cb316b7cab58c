/*
 * Swaps the facade a view holds and calls its hooks around the change; setting the same facade
 * again calls none.
 */
#include "Classes/Battle/Logic/GameLogicAware.h"

void GameLogicAware::SetGameLogic(GameLogicFacade* facade)
{
    if (facade == gameLogic)
    {
        return;
    }
    OnGameLogicChange(facade);
    if (gameLogic != nullptr)
    {
        OnGameLogicLeaves();
    }
    gameLogic = facade;
    if (facade != nullptr)
    {
        OnGameLogicComes();
    }
}
