/*
 * Checks how armour is coloured by whether a shell gets through it, from the bare formulas up to
 * the nodes on a tank. The first tests call the controller's static functions with plain numbers
 * and need no scene. The next ones give a controller a small plate and a shot, let
 * AnimationManager run the fade, call Update with a camera and read the result back from the
 * vertex alpha. The last ones build tank models and look at their hull, turret and gun
 * controllers. A node has to be shown and its fade advanced before Update can give it visible
 * colours.
 */
#include "Classes/Battle/Visuals/ArmorNode.h"

#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisualAlive.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Shell.h"
#include "Engine/Core/Animation/AnimationManager.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Components/RenderComponent.h"
#include "Engine/Scene/Entity.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Tests/Unit/Classes/Battle/Scene/BattleSceneTest.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Pelma;

namespace
{
using Bytes = std::array<std::uint8_t, 4>;

// The ricochet limit is kept as a cosine: cos 70° is about 0.342, so an impact whose cosine is
// smaller than that is flatter than the limit and may glance off.
ArmorNodeController::Round ArmourPiercing(float penetration, float caliber = 85.0f)
{
    ArmorNodeController::Round round;
    round.caliber = caliber;
    round.ricochetCos = std::cos(70.0f * 3.14159265f / 180.0f);
    round.penetration = penetration;
    return round;
}

TEST(ArmorPenetration, FollowsTheLineThroughItsTwoFiguresAndNeverFallsBelowZero)
{
    // The expected values put the first figure at 100 m and the second at 500 m. For {150, 100}
    // that is a loss of 0.125 per metre, so 300 m gives 150 - 200 * 0.125 = 125. Nearer than 100 m
    // the first figure holds: 50 m gives 150, not 156.25.
    Shot shot;
    shot.piercingPower = {150.0f, 100.0f};
    EXPECT_FLOAT_EQ(ArmorNodeController::PenetrationAt(shot, 50.0f), 150.0f);
    EXPECT_FLOAT_EQ(ArmorNodeController::PenetrationAt(shot, 300.0f), 125.0f);
    EXPECT_FLOAT_EQ(ArmorNodeController::PenetrationAt(shot, 900.0f), 50.0f); // the line goes on beyond 500 m
    // Here the loss is 140 over 400 m, or 0.35 per metre. At 600 m the line would stand at 150 -
    // 175 = -25, which has to be cut to zero.
    shot.piercingPower = {150.0f, 10.0f};
    EXPECT_FLOAT_EQ(ArmorNodeController::PenetrationAt(shot, 600.0f), 0.0f);
}

TEST(ArmorColour, AnArmourPiercingShellColoursWhereItFailsOrGlancesOffAndLeavesClearWhereItGoesThrough)
{
    // Alpha is the tuning's alpha times the fade times how surely the shell fails, cut to a byte:
    // 0.55 * 255 = 140.25 gives 140. Half the fade, or a penetration equal to the thickness, which
    // lies midway in the ramp, gives 70. The two cases with cosine 0.3 are beyond the 0.342 limit
    // and differ in thickness only: 100 mm turns the 85 mm shell aside, 20 mm does not.
    const ArmorNodeController::Tuning tuning; // red, alpha 0.55, offsets 0.2 as shipped
    struct Case
    {
        const char* what;
        float penetration;
        float thickness;
        float cosAngle;
        float fade;
        std::uint8_t alpha;
    };
    const Case cases[] = {
        {"far too thick", 100.0f, 200.0f, 1.0f, 1.0f, 140},
        {"half fades in the ramp between the offsets", 100.0f, 100.0f, 1.0f, 1.0f, 70},
        {"faded half in", 100.0f, 200.0f, 1.0f, 0.5f, 70},
        {"pierced easily", 300.0f, 100.0f, 1.0f, 1.0f, 0},
        {"a glancing hit ricochets off thick armour", 1000.0f, 100.0f, 0.3f, 1.0f, 140},
        {"thin armour turns no shell aside", 1000.0f, 20.0f, 0.3f, 1.0f, 0},
        {"no armour at all", 0.0f, 0.0f, 1.0f, 1.0f, 0},
    };
    for (const Case& c : cases)
    {
        // The colour bytes are the same in every case, even where alpha is 0, so only alpha tells
        // a pierced vertex from one that stops the shell.
        const Bytes colour =
            ArmorNodeController::VertexColor(tuning, ArmourPiercing(c.penetration), c.thickness, c.cosAngle, c.fade);
        EXPECT_EQ(colour, (Bytes{229, 38, 25, c.alpha})) << c.what;
    }
}

TEST(ArmorColour, ChannelsAreTruncatedAndAHighExplosiveFactorBeyondOneStaysClearInsteadOfWrapping)
{
    // 0.999 * 255 is 254.7, which tells truncation (254) from rounding (255). An exact 1.0 must
    // still reach 255.
    ArmorNodeController::Tuning tuning;
    tuning.color = Color(0.999f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(ArmorNodeController::VertexColor(tuning, ArmourPiercing(100.0f), 200.0f, 1.0f, 1.0f),
              (Bytes{254, 0, 255, 255}));

    // Both high-explosive checks share this round, and only referenceDamage changes between them.
    // Equal damage and reference damage give the plain red at full strength; a reference ten times
    // smaller than the damage drives the factor out of range.
    ArmorNodeController::Round highExplosive;
    highExplosive.highExplosive = true;
    highExplosive.damage = 100.0f;
    highExplosive.penetration = 50.0f;
    // Armour it can never pierce and the blast does not hurt: the plain colour.
    highExplosive.referenceDamage = 100.0f;
    EXPECT_EQ(ArmorNodeController::VertexColor({}, highExplosive, 200.0f, 1.0f, 1.0f), (Bytes{229, 38, 25, 140}));
    // A blast far stronger than the reference shell's: the factor is negative, and the vertex stays clear in the
    // high-explosive colour rather than turning into a wrapped byte.
    highExplosive.referenceDamage = 10.0f;
    EXPECT_EQ(ArmorNodeController::VertexColor({}, highExplosive, 0.0f, 1.0f, 1.0f), (Bytes{242, 163, 58, 0}));
}

/// One armour plate facing -y, 200 mm thick, and a camera 50 m in front of it.
class ArmorNodeTest : public ::testing::Test
{
protected:
    // The plate is a single triangle in the plane y = 0. Its thickness travels in the second
    // texture coordinate, which is where the 200 comes from. At 50 m the shots are inside 100 m,
    // so their first figures count: 100 fails against 200 mm and 400 goes through.
    ArmorNodeTest()
    {
        auto object = MakeRef<RenderObject>();
        auto group = MakeRef<PolygonGroup>();
        Vector<PolygonGroup::Vertex> vertices(3);
        const Vector3 corners[] = {{-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
        for (std::size_t i = 0; i < 3; ++i)
        {
            vertices[i].position = corners[i];
            vertices[i].normal = Vector3(0.0f, -3.0f, 0.0f); // the file's normals need not be of unit length
            vertices[i].texCoord = Vector2(0.0f, 200.0f);
        }
        group->SetData(vertices, {0, 1, 2});
        object->AddRenderBatch({group, MakeRef<NMaterial>(FastName("plate"), NMaterial::Surface{})});
        node->AddComponent(std::make_unique<RenderComponent>(object));
        camera->SetPosition(Vector3(0.0f, -50.0f, 0.5f));
        shell.kind = Shell::ARMOR_PIERCING;
        shell.caliber = 85;
        shell.ricochetAngleCos = std::cos(70.0f * 3.14159265f / 180.0f);
        // The shots only point at the fixture's shell, so it has to live as long as they are used.
        weak.shell = &shell;
        weak.piercingPower = {100.0f, 80.0f};
        strong.shell = &shell;
        strong.piercingPower = {400.0f, 380.0f};
    }

    // Advances the fades in steps of 10 ms. They are driven by the global AnimationManager, not by
    // the controller's Update. The small margin in the condition absorbs the rounding error of
    // adding 0.01 again and again, which could otherwise let one extra step in: Run(0.15f) makes
    // 15 steps.
    static void Run(float seconds)
    {
        for (float run = 0.0f; run < seconds - 1e-4f; run += 0.01f)
        {
            AnimationManager::Update(0.01f);
        }
    }

    // Reads the alpha from the batch hanging on the node, so it must be called after the
    // controller has been built and sees what would be drawn.
    std::uint8_t Alpha(const ArmorNodeController& armor, std::size_t vertex = 0) const
    {
        const RenderObject* object = armor.GetNode()->GetRenderObject();
        return object->GetRenderBatches()[0].polygons->GetVertices()[vertex].color[3];
    }

    RefPtr<Entity> node = MakeRef<Entity>("hull");
    RefPtr<Camera> camera = MakeRef<Camera>();
    Shell shell;
    Shot weak;
    Shot strong;
};

TEST_F(ArmorNodeTest, TheNodeDrawsACopyOfItsGeometryWithTheSharedMaterialAndStartsHidden)
{
    ArmorNodeController armor(node.Get(), 0.0f);
    const RenderBatch& batch = node->GetRenderObject()->GetRenderBatches()[0];
    EXPECT_EQ(batch.material.Get(), ArmorNodeController::GetSharedMaterial());
    // With these factors the colour is multiplied by its alpha and added to the picture, so a
    // vertex with alpha 0 adds nothing and looks clear.
    EXPECT_EQ(batch.material->GetBlendFactors(), std::make_pair(int(BLEND_SRC_ALPHA), int(BLEND_ONE)));
    EXPECT_TRUE(batch.material->IsFlagSwitchedOff(FastName(NMaterial::FLAG_VERTEXFOG))) << "fog must not dim it";
    // The plate was given normals of length 3, so a length of 1 shows that they were normalised; a
    // longer one would distort the cosine of the impact.
    EXPECT_FLOAT_EQ(batch.polygons->GetVertices()[0].normal.Length(), 1.0f);
    EXPECT_FALSE(armor.IsNodeVisible());
    {
        // This entity has no render component, so the constructor must also cope with a node that
        // has nothing to draw. The block ends the second controller's life while the first one
        // lives on, and the shared material has to outlast it.
        ArmorNodeController second(MakeRef<Entity>().Get(), 0.0f);
        EXPECT_EQ(ArmorNodeController::GetSharedMaterial(), batch.material.Get());
    }
    EXPECT_NE(ArmorNodeController::GetSharedMaterial(), nullptr) << "released while a controller still uses it";
}

TEST_F(ArmorNodeTest, ShowingFadesInOverItsTimeAndHidingFadesOutFromWhereverTheFadeHasGot)
{
    ArmorNodeController armor(node.Get(), 0.0f);
    armor.SetShowArmor(true);
    EXPECT_TRUE(armor.IsNodeVisible());
    Run(0.15f);
    const float halfway = armor.GetFade();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    // The fade takes 0.3 s. The 0.15 s before this call and the 0.16 s after it are enough
    // together, but a fade restarted here would not be finished when it is checked.
    armor.SetShowArmor(true); // a fade-in that runs is left alone
    Run(0.16f);
    EXPECT_FLOAT_EQ(armor.GetFade(), 1.0f);
    EXPECT_FALSE(armor.IsFadingIn());

    armor.SetShowArmor(false);
    Run(0.1f);
    const float fading = armor.GetFade();
    EXPECT_LT(fading, 1.0f);
    // The node stays visible while it fades out and is hidden only once the fade has reached zero;
    // hiding it at once would cut the animation off.
    EXPECT_TRUE(armor.IsNodeVisible());
    armor.SetShowArmor(true);
    Run(0.01f);
    EXPECT_GE(armor.GetFade(), fading) << "a new fade-in starts from the current value";
    armor.SetShowArmor(false);
    Run(0.31f);
    EXPECT_FLOAT_EQ(armor.GetFade(), 0.0f);
    EXPECT_FALSE(armor.IsNodeVisible());
    // Hiding armour that is already hidden must not start another fade-out.
    armor.SetShowArmor(false);
    EXPECT_FALSE(armor.IsFadingOut());
}

TEST_F(ArmorNodeTest, UpdateColoursTheVisibleNodeForTheShotAndAChangeOfShotRecoloursIt)
{
    ArmorNodeController armor(node.Get(), 0.0f);
    armor.SetShot(&weak, &weak);
    armor.Update(camera.Get());
    EXPECT_EQ(Alpha(armor), 0) << "a hidden node keeps its colours";

    armor.SetShowArmor(true);
    // The fade scales the alpha, so it has to be complete before Update for the full 140 to
    // appear.
    Run(0.31f);
    armor.Update(camera.Get());
    EXPECT_EQ(Alpha(armor), 140);
    // Only the first shot changes, from 100 to 400 against 200 mm, and the alpha drops from 140 to
    // 0. For an armour-piercing shell the first argument therefore decides the colour.
    armor.SetShot(&strong, &weak);
    armor.Update(camera.Get());
    EXPECT_EQ(Alpha(armor), 0);
}

TEST_F(ArmorNodeTest, TheThicknessOffsetIsAddedToEveryVertex)
{
    // The offset makes the plate 200 + 300 = 500 mm thick, enough to stop the strong shell.
    // Without it the same shell leaves the plate clear, as in the test before.
    ArmorNodeController armor(node.Get(), 300.0f);
    armor.SetShot(&strong, &weak);
    armor.SetShowArmor(true);
    Run(0.31f);
    armor.Update(camera.Get());
    EXPECT_EQ(Alpha(armor), 140) << "200 mm and 300 mm more stop a 400 mm shell";
}

class ArmorDisplayTest : public Testing::BattleSceneTest
{
protected:
    // The last argument decides whether the model gets armour nodes at all; the tests below rely
    // on it.
    RefPtr<TankModel> Model(bool enemy) { return MakeRef<TankModel>(Vehicle().Get(), scene.Get(), 7, true, enemy); }
};

TEST_F(ArmorDisplayTest, AnEnemyCarriesItsHullTurretAndGunArmourHiddenAndAnAllyCarriesNone)
{
    const RefPtr<TankModel> enemy = Model(true);
    const auto* visual = dynamic_cast<TankVisualAlive*>(enemy->GetVisual());
    ASSERT_NE(visual, nullptr);
    for (ArmorNodeController* armor : {visual->GetHullArmor(), visual->GetTurretArmor(), visual->GetGunArmor()})
    {
        ASSERT_NE(armor, nullptr);
        EXPECT_FALSE(armor->IsNodeVisible());
        EXPECT_FALSE(armor->GetNode()->GetRenderObject()->GetRenderBatches()[0].polygons->GetVertices().empty());
    }
    // Hanging under the joints makes the turret and gun armour turn with the parts they cover.
    EXPECT_EQ(visual->GetTurretArmor()->GetNode()->GetParent(), visual->GetTurretJointOut());
    EXPECT_EQ(visual->GetGunArmor()->GetNode()->GetParent(), visual->GetGunJointOut());

    const RefPtr<TankModel> ally = Model(false);
    const auto* allied = dynamic_cast<TankVisualAlive*>(ally->GetVisual());
    ASSERT_NE(allied, nullptr);
    EXPECT_EQ(allied->GetHullArmor(), nullptr);
    EXPECT_EQ(allied->GetTurretArmor(), nullptr);
    EXPECT_EQ(allied->GetGunArmor(), nullptr);
    ally->ShowArmor(nullptr, nullptr); // harmless
}

TEST_F(ArmorDisplayTest, ShowingTheArmourFadesEveryPartInOverThreeTenthsOfASecond)
{
    const RefPtr<TankModel> enemy = Model(true);
    const auto* visual = dynamic_cast<TankVisualAlive*>(enemy->GetVisual());
    const VehicleDescr* descr = visual->GetDescriptor();
    const Shot& shot = descr->gun->shots.front();
    // One call on the model has to reach the controllers of all three parts, which are checked one
    // by one below.
    enemy->ShowArmor(&shot, &shot);
    // Exactly 30 steps of 10 ms: the fade must be complete at 0.3 s, not merely soon after.
    for (float run = 0.0f; run < 0.3f - 1e-4f; run += 0.01f)
    {
        AnimationManager::Update(0.01f);
    }
    for (ArmorNodeController* armor : {visual->GetHullArmor(), visual->GetTurretArmor(), visual->GetGunArmor()})
    {
        EXPECT_TRUE(armor->IsNodeVisible());
        EXPECT_FLOAT_EQ(armor->GetFade(), 1.0f);
    }
    enemy->HideArmor();
    for (float run = 0.0f; run < 0.31f; run += 0.01f)
    {
        AnimationManager::Update(0.01f);
    }
    EXPECT_FALSE(visual->GetHullArmor()->IsNodeVisible());
}
} // namespace
