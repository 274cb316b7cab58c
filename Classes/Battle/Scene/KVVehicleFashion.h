#pragma once

#include "Engine/Core/Math/Matrix4.h"
#include "Libs/math/Matrix.h"
#include "Libs/math/Vector3.h"

#include <array>
#include <set>
#include <string>

class TankModel;

/// Something that changes how a model is shown, ticked with it.
class PyFashion
{
public:
    virtual void tick(float /*dtime*/, float /*lodDistance*/) {}
    virtual int fashionEra() { return 0; }
    virtual void disowned() {}
    virtual void apply() {}
    virtual void cancel() {}

protected:
    ~PyFashion() = default;
};

class KVBaseFashion : public PyFashion
{
public:
    int fashionEra() override { return 1; }

protected:
    ~KVBaseFashion() = default;
};

/// The body motion of a vehicle's hull: pitch and roll on springs with friction and limits, pushed by the hull's
/// acceleration while the engine pulls, leaning at a start, kicked by shells. Each tick also hands the distances
/// that the tracks moved to the live look, for the wheels and the track textures. Main thread only.
class KVVehicleFashion final : public KVBaseFashion
{
public:
    struct Swinging
    {
        /// Of one angle. All must be 0 or more.
        struct DirectionCoeffs
        {
            float inertia = 0.0f;
            float elasticity = 0.0f;
            float friction0 = 0.0f; ///< against the rate's sign
            float friction1 = 0.0f; ///< against the rate
            float deviation = 0.0f; ///< the largest angle, radians
            float gravity = 0.0f;
        };
    };
    using DirectionCoeffs = Swinging::DirectionCoeffs;

    static constexpr float kMaxStep = 0.05f;

    KVVehicleFashion(bool noWheels, TankModel* model);

    // Each setter rewrites whether the model is active; an invalid coefficient is logged and the later ones are not
    // stored.
    void setPitchSwinging(const std::string& name, DirectionCoeffs& coeffs);
    void setRollSwinging(const std::string& name, float pivotHeight, DirectionCoeffs& coeffs);
    void setShotSwinging(const std::string& name, float sensitivity);
    void setLods(float first, float second, float third, float fourth);
    void setTracks(const std::string& left, const std::string& right, float factor);

    void receiveShotImpulse(const NQ::Vector3& direction, float strength);
    void tick(float dtime, float lodDistance) override;
    void disowned() override;
    void apply() override {}
    void cancel() override {}

    const Pelma::Matrix4& getSwingingMatrix() const { return swingingMatrix; }

    // What the vehicle's appearance sets.
    void SetSpeedSource(const float* source) { speedSource = source; }
    void SetTurnValue(float value) { turnValue = value; }
    float GetTurnValue() const { return turnValue; }
    void SetPushDisabled(bool disabled) { pushDisabled = disabled; }
    void SetForcedReset(bool reset) { forcedReset = reset; }
    void SetDirectionSign(int sign) { directionSign = sign; }
    int GetDirectionSign() const { return directionSign; }
    void SetPushTime(float seconds) { pushTime = seconds; }
    float GetPushTime() const { return pushTime; }
    void SetPostRotation(const Matrix* rotation) { postRotation = rotation; }
    const Matrix* GetPostRotation() const { return postRotation; }
    /// The filter's swing input. The tick has no use for it; it is kept with the other blocks of the filter.
    void SetSwingInput(const float* input) { swingInput = input; }
    const float* GetSwingInput() const { return swingInput; }
    const float* GetSpeedSource() const { return speedSource; }
    void SetSpeedThreshold(float threshold) { speedThreshold = threshold; }
    float GetSpeedThreshold() const { return speedThreshold; }

    bool IsActive() const { return active; }
    float GetPitch() const { return pitch; }
    float GetRoll() const { return roll; }
    /// Hull, left track, right track, yaw; per second, from the last tick.
    const std::array<float, 4>& GetSpeedsPerSecond() const { return speedsPerSecond; }
    const DirectionCoeffs& GetPitchCoeffs() const { return pitchCoeffs; }
    const DirectionCoeffs& GetRollCoeffs() const { return rollCoeffs; }

private:
    void _updateSwinging(float dt);
    /// The complaints of one setter, one for each coefficient in order.
    using Complaints = std::array<const char*, 6>;
    static bool StoreCoeffs(const Complaints& complaints, DirectionCoeffs& stored, const DirectionCoeffs& coeffs);

    std::set<std::string> trackMaterials;
    std::string leftTrackMaterial;
    std::string rightTrackMaterial;
    float trackFactor = 0.0f;
    float speedThreshold = 100.0f;
    const float* speedSource = nullptr; ///< four floats of the movement filter
    float turnValue = 0.0f;
    bool pushDisabled = false;
    bool forcedReset = false;
    int directionSign = 0;
    float pushTime = 0.0f;
    const Matrix* postRotation = nullptr;
    const float* swingInput = nullptr; ///< four floats of the movement filter
    Pelma::Matrix4 swingingMatrix;
    bool noWheels;
    bool fast = false;
    bool active = false;
    std::array<bool, 4> lodFlags{};
    TankModel* tankModel;
    std::array<float, 4> speedInfo{};
    std::array<float, 4> lodDistances{80.0f, 80.0f, 80.0f, 80.0f};
    std::string swingName;
    float pivotHeight = 0.0f;
    float shotSensitivity = 0.0f;
    DirectionCoeffs pitchCoeffs;
    DirectionCoeffs rollCoeffs;
    bool resetPending = true;
    Pelma::Vector3 previousPivot;
    Pelma::Vector3 previousVelocity;
    Pelma::Vector3 acceleration;
    Pelma::Vector3 shotImpulse;
    float pitch = 0.0f;
    float roll = 0.0f;
    float pitchRate = 0.0f;
    float rollRate = 0.0f;
    Matrix swingRotation = Matrix::identity;
    std::array<float, 4> speedsPerSecond{};
};
