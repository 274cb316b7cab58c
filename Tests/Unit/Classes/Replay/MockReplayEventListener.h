/*
 * Replaces the receiver of replay events with a gmock object, so a test can state which calls
 * playback must make and with which values. Because the methods are marked override, a changed
 * signature in the base class stops the build instead of leaving a mock that is never called.
 */
#pragma once

#include "Classes/Replay/ReplayEventListener.h"

#include <gmock/gmock.h>

class MockReplayEventListener : public ReplayEventListener
{
public:
    MOCK_METHOD(void, arenaPeriod, (uint32_t), (override));
    MOCK_METHOD(void, arenaLength, (float), (override));
    MOCK_METHOD(void, gunMarker, (const NQ::Vector3&, const NQ::Vector3&), (override));
    MOCK_METHOD(void, controlMode, (int32_t), (override));
    MOCK_METHOD(void, turretYaw, (float), (override));
    MOCK_METHOD(void, gunPitch, (float), (override));
    MOCK_METHOD(void, PlayAmmoButtonPressed, (int32_t), (override));
    MOCK_METHOD(void, fpsPingLag, (int, int, bool), (override));
    MOCK_METHOD(void, setGunReloadTime, (float, float), (override));
    MOCK_METHOD(void, setConsumableSlotCooldown, (int32_t, float, bool), (override));
    MOCK_METHOD(void, playerVehicleID, (EntityID), (override));
    MOCK_METHOD(void, onBattleChatMessage, (const std::string&, bool), (override));
};
