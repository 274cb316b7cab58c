#pragma once

/// What the inventory's tabs tell their screen, as events on the screen's control. These stand clear of the ids of
/// touches, which a tap on the bare screen raises there too.
enum eInventoryScreenEvent
{
    SERVER_REQUEST_STARTED = 1001,
    SERVER_REQUEST_COMPLETED = 1002,
    NOT_ENOUGH_MONEY = 1003,             ///< with the `Price` that cannot be paid
    PROPOSE_BUY_AMMO_FOR_CREDITS = 1004, ///< with the `Price` of the shells
};
