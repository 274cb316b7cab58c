#pragma once

#include "Classes/Battle/Controls/JoypadController.h"
#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Engine/Core/Math/AABBox3.h"
#include "Engine/Scene/Components/UpdatableComponent.h"
#include "Engine/Scene/Entity.h"

#include <memory>
#include <vector>

namespace Pelma
{
class NMaterial;
class RenderDataObject;
} // namespace Pelma

class VehicleGameLogic;

/// Curved arrows on the ground round the player's vehicle that show where the joypad sends it: straight or curving
/// forwards or backwards, or turning on the spot, filled as far as the speed goes. The battle scene's arrows hang under
/// the player's vehicle and show in the arcade view; the sniper view's tank indicator has arrows of its own. Main
/// thread only.
class JoyDirNode : public Pelma::Entity,
                   public Pelma::IUpdatableAfterTransform,
                   public JoypadController::OnStateChangeListener,
                   public CanPlayerMoveListener,
                   public GameLogicAware
{
public:
    /// From the signs of the joypad's horizontal and vertical values.
    enum eDirSide : int
    {
        DIR_TURN_LEFT = 0,
        DIR_FORWARD = 1,
        DIR_FORWARD_LEFT = 2,
        DIR_FORWARD_RIGHT = 3,
        DIR_TURN_RIGHT = 4,
        DIR_BACKWARD = 5,
        DIR_BACKWARD_RIGHT = 6,
        DIR_BACKWARD_LEFT = 7,
        DIR_NONE = 8
    };

    /// Builds, fills, colours, animates and places the arrows.
    class JoyDirNodeDynamic : public Pelma::IUpdatableAfterTransform
    {
    public:
        explicit JoyDirNodeDynamic(JoyDirNode* owner);

        void LoadModel();
        void SetActiveSide(int side);
        int GetActiveSide() const { return activeSide; }
        void SetJoypad(float speedLevel, float angle);
        void SetCanMove(bool can);
        void SetHullBox(const Pelma::AABBox3& box) { hull = box; }
        void SetHullLengthOffset(bool on) { hullLengthOffset = on; }
        void UpdateAfterTransform(float timeElapsed) override;

        Pelma::Entity* GetArrow() const { return arrow.Get(); }
        Pelma::NMaterial* GetMaterial() const { return material.Get(); }
        /// The quads of the arrows as built, and how many of them are filled.
        int GetElementCount() const { return int(indices.size() / 6); }
        int GetFilledCount() const;
        const std::vector<float>& GetPositions() const { return positions; }

    private:
        void Colour();
        void UpdateArrowState(int side, int previousSide, float animationTime);
        void CreateTopBottomArrows(int side, int previousSide, float width, float length, float animationTime,
                                   float angle);
        void CreateLeftRightArrows(int side, float width, float length, float animationTime);
        Pelma::Vector3 BuildDynamicArrowTranslation(int side) const;
        /// The height that lifts an arrow over the hull's edge when the camera looks along the way it points.
        float LiftOverHull(float y, bool forwards) const;
        void BuildRegularDynamicArrowFromVec(const Pelma::Vector3& start, const Pelma::Vector3& end,
                                             const Pelma::Vector3& control, int count, float width, float elementLength,
                                             bool append);
        void BuildAndShowArrow(const Pelma::Vector3& start, const Pelma::Vector3& end, const Pelma::Vector3& control,
                               int count, float width, float elementLength, bool append, bool turn);
        /// Binds what was built and shows it.
        void ShowArrow();
        void Fill();
        void Place();
        /// The joypad's angle from straight ahead or behind, in degrees, with the back zones' sign.
        float AngleTerm() const;
        static void UpdateRenderBatchesSortIndexRecursive(Pelma::Entity* entity);

        JoyDirNode* owner;
        bool hullLengthOffset = true;
        bool canMove = true;
        int activeSide = DIR_NONE;
        Pelma::AABBox3 hull;
        std::vector<float> positions;
        std::vector<float> texCoords;
        std::vector<Pelma::uint16> indices;
        Pelma::RefPtr<Pelma::RenderDataObject> data;
        Pelma::RefPtr<Pelma::NMaterial> material;
        Pelma::RefPtr<Pelma::Entity> arrow;
        int animatingSide = DIR_NONE;
        float arrowWidth = 0.0f;
        float hullLength = 0.0f;
        float elapsed = 0.0f;
        float duration = 0.0f;
        Pelma::Vector3 start;   ///< of the first arrow
        Pelma::Vector3 control; ///< of the first arrow
        Pelma::Vector3 end;     ///< the first arrow's target
        Pelma::Vector3 second;  ///< the second arrow's start when turning, else the end the animation starts at
        Pelma::Vector3 secondControl;
        Pelma::Vector3 secondEnd;
        float speedLevel = 0.0f;
        float angle = 0.0f;
        Pelma::Vector3 pivot; ///< the first point of the last arrow built
    };

    /// The battle scene's arrows are (false, true), the sniper indicator's (true, false).
    JoyDirNode(bool sniperForm, bool heightAdjustment);

    void LoadModel();
    /// Borrowed; null stops listening.
    void SetJoypadController(JoypadController* controller);
    JoypadController* GetJoypadController() const { return joypad; }
    void SetVehicleGameLogic(VehicleGameLogic* newVehicle) { vehicle = newVehicle; }
    VehicleGameLogic* GetVehicleGameLogic() const { return vehicle; }
    JoyDirNodeDynamic* GetDynamic() const { return dynamic.get(); }
    bool IsSniperForm() const { return sniperForm; }
    bool HasHeightAdjustment() const { return heightAdjustment; }

    void OnJoypadStateChange(const JoypadAnalogState& previous, const JoypadAnalogState& current) override;
    void OnCanMoveChange(bool canMove) override;
    void UpdateAfterTransform(float timeElapsed) override;
    void OnArcadeMode(Pelma::BaseObject* sender, void* data, void* callerData);
    void OnSniperMode(Pelma::BaseObject* sender, void* data, void* callerData);

    /// The side that the joypad's values give.
    static int SideOf(const JoypadAnalogState& state);

protected:
    ~JoyDirNode() override;

    void SetScene(Pelma::Scene* newScene) override;
    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    void Listen(bool on);

    bool sniperForm;
    bool heightAdjustment;
    JoypadController* joypad = nullptr;
    bool listening = false;
    std::unique_ptr<JoyDirNodeDynamic> dynamic;
    VehicleGameLogic* vehicle = nullptr;
};
