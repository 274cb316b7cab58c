/*
 * Checks that RenderDataObject turns the caller's vertex and index arrays into a polygon group for
 * the index range set. The arrays are bound by pointer and read anew on each Gather, so they must
 * outlive the object's use of them.
 */
#include "Engine/Scene/Geometry/RenderDataObject.h"

#include <gtest/gtest.h>

using namespace Pelma;

namespace
{
TEST(RenderDataObjectTest, GathersTheDrawnRangeFromTheArraysAsTheyAreNow)
{
    Vector<float> positions = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    const Vector<float> texCoords = {0, 0, 1, 0, 1, 1, 0, 1};
    Vector<float> colors(16, 1.0f);
    const Vector<uint16> indices = {0, 1, 2, 2, 3, 0};
    auto data = MakeRef<RenderDataObject>();
    data->SetPositionStream(&positions);
    data->SetTexCoordStream(&texCoords);
    data->SetColorStream(&colors);
    data->SetIndices(&indices);

    // First index and count: the last three indices, 2, 3, 0, which are the square's second
    // triangle.
    data->SetIndexRange(3, 3);
    // Four floats make a colour, so this is the alpha of vertex 3.
    colors[3 * 4 + 3] = 0.5f; // written after binding
    const PolygonGroup* group = data->Gather();
    ASSERT_EQ(group->GetIndices().size(), 3u);
    // Only the vertices of the range, renumbered from the lowest.
    ASSERT_EQ(group->GetVertices().size(), 4u);
    // The second index of the range names vertex 3 at (0, 1, 0). Its alpha of 0.5 becomes 127.5 of
    // 255 and is rounded to 128.
    EXPECT_EQ(group->GetVertices()[group->GetIndices()[1]].position, Vector3(0, 1, 0));
    EXPECT_EQ(group->GetVertices()[group->GetIndices()[1]].color[3], 128);
    EXPECT_EQ(group->GetVertices()[group->GetIndices()[1]].texCoord, Vector2(0, 1));

    data->SetIndexRange(0, 0);
    EXPECT_TRUE(data->Gather()->GetIndices().empty());
}

TEST(RenderDataObjectTest, ARangeBeyondTheArraysIsCutOff)
{
    Vector<float> positions = {0, 0, 0, 1, 0, 0, 1, 1, 0}; // three vertices
    const Vector<uint16> indices = {0, 1, 2, 2, 1, 3};     // the second triangle names a fourth
    auto data = MakeRef<RenderDataObject>();
    data->SetPositionStream(&positions);
    data->SetIndices(&indices);
    data->SetIndexRange(0, 600);
    const PolygonGroup* group = data->Gather();
    // The count is cut from 600 to the six indices present. The second triangle needs vertex 3,
    // but only 0 to 2 exist, so it is dropped whole.
    EXPECT_EQ(group->GetIndices().size(), 3u);
    EXPECT_EQ(group->GetVertices().size(), 3u);

    data->SetPositionStream(nullptr);
    EXPECT_TRUE(data->Gather()->GetIndices().empty());
}
} // namespace
