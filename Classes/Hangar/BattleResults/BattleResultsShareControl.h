#pragma once

#include "Engine/UI/UIControl.h"

class HangarContext;

namespace Pelma
{
class Image;
}

namespace BattleResultsStructs
{
struct FullResultData;
}

/// The picture of a battle that the player may post: the outcome, the medals, the pay, the damage and kills, the
/// player and the vehicle. It lives only while one picture is drawn.
class BattleResultsShareControl final : public Pelma::UIControl
{
public:
    /// The picture, in pixels.
    static constexpr int kWidth = 1200;
    static constexpr int kHeight = 630;

    explicit BattleResultsShareControl(HangarContext* context);

    /// Into its layout, which the caller has loaded.
    void FillWithData(const BattleResultsStructs::FullResultData* data);

    /// Loads its layout and draws it for these results into an opaque picture of exactly `kWidth` by `kHeight`
    /// pixels, whatever the screen's scale. Null when no picture could be made.
    static Pelma::RefPtr<Pelma::Image> MakePicture(HangarContext* context,
                                                   const BattleResultsStructs::FullResultData* data);

protected:
    ~BattleResultsShareControl() override;

private:
    void FillRibbon(const BattleResultsStructs::FullResultData& data, int frame);

    Pelma::RefPtr<HangarContext> hangarContext;
};
