#pragma once

#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector2.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct Segment;

/// Keeps the rectangles of the battle controls inside their areas and apart from each other, knowing nothing of what
/// they are. Rectangles that overlap by half a unit or less count as apart.
class BattleControlsLayoutRectField
{
public:
    struct Item
    {
        Pelma::Vector2 position;
        Pelma::Vector2 defaultPosition;
        Pelma::Vector2 size;
        Pelma::Vector2 defaultSize;
        Pelma::Rect boundingRect;
        float defaultScale = 0.0f;
        bool visible = false;      ///< hidden controls are neither avoided nor pushed
        bool movable = false;      ///< may be pushed, and may push
        bool avoidsOthers = false; ///< keeps clear of the others, and they of it
        bool resizable = false;
    };

    /// At most 32 controls: sets of them are bit masks.
    explicit BattleControlsLayoutRectField(std::size_t count);

    Item& operator[](std::size_t index);
    const Item& operator[](std::size_t index) const;

    Pelma::Rect GetControlRect(std::size_t index) const;
    Pelma::Rect GetDefaultControlRect(std::size_t index) const;

    /// Moves a control to the legal position nearest to the wanted one.
    void SetControlPosition(std::size_t index, const Pelma::Vector2& wanted);
    /// Moves a control to the legal position nearest to where it is. `zoneOnly` ignores the other controls.
    void AvoidIntersection(std::size_t index, bool zoneOnly);
    /// Resizes a control about its centre, pushing its neighbours aside. It grows less when they run out of room.
    void SetControlSize(std::size_t index, Pelma::Vector2 size);

    /// The control's current position when there is no legal one.
    Pelma::Vector2 GetBestLegalPositionForControl(std::size_t index, const Pelma::Vector2& wanted, bool zoneOnly) const;

private:
    enum eMoveDirection
    {
        MOVE_UP,
        MOVE_DOWN,
        MOVE_LEFT,
        MOVE_RIGHT,
        MOVE_DIRECTION_COUNT
    };

    /// How the controls in front of a moving edge are found.
    enum class eShadowType
    {
        Band, ///< those in the strip that a pushed control sweeps
        Wedge ///< those between the diagonals of a growing control
    };

    /// A candidate is never sent back the way it came, which is what ends the search.
    struct PossiblePosition
    {
        Pelma::Vector2 point;
        unsigned moves = 0; ///< a bit for each `eMoveDirection`

        void Branch(eMoveDirection direction, float coordinate, std::vector<PossiblePosition>& candidates) const;
    };

    using ControlMask = std::uint32_t;
    /// For one direction: the controls that each control pushes directly.
    using ShadowMasks = std::vector<ControlMask>;

    static bool FindBetterPositionIfIntersectsWithBoundingRect(const PossiblePosition& candidate,
                                                               const Pelma::Vector2& size, const Pelma::Rect& zone,
                                                               std::vector<PossiblePosition>& candidates);
    static bool FindBetterPositionIfIntersects(const PossiblePosition& candidate, const Pelma::Vector2& size,
                                               const Pelma::Rect& obstacle, std::vector<PossiblePosition>& candidates);
    static Segment GetRectSide(const Pelma::Rect& rect, eMoveDirection direction);
    static bool IsSegmentInZone(const Pelma::Rect& zone, eMoveDirection direction, const Segment& side);
    static Pelma::Rect GetBand(const Pelma::Rect& rect, const Pelma::Rect& zone, eMoveDirection direction);
    static float GetGap(const Pelma::Rect& mover, const Pelma::Rect& ahead, eMoveDirection direction);

    bool IsObstacleFor(std::size_t index, std::size_t other) const;
    bool BranchAtFirstObstacle(std::size_t index, const PossiblePosition& candidate,
                               std::vector<PossiblePosition>& candidates) const;
    ControlMask GetControlsInBand(std::size_t index, const Pelma::Rect& band) const;
    ControlMask GetControlsInTriangleShadow(std::size_t index, const Pelma::Rect& grown,
                                            eMoveDirection direction) const;
    float GetMaxControlMove(std::size_t index, eMoveDirection direction, ShadowMasks& shadows, eShadowType type,
                            const Pelma::Rect& grown) const;
    void MoveControl(std::size_t index, eMoveDirection direction, const ShadowMasks& shadows, bool moveSelf,
                     float distance, ControlMask pushers = 0);

    std::vector<Item> items;
};
