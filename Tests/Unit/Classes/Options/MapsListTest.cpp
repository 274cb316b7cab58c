/*
 * Checks how MapsList joins an XML arena list, which gives the ids, with a YAML file, which gives
 * the paths and the order. A map is listed if both name it, and index 0 is the random choice, so
 * real maps start at 1.
 */
#include "Tests/Unit/Classes/Options/OptionsFixture.h"

using MapsListTest = OptionsFixture;

TEST_F(MapsListTest, JoinsTheArenaListAndTheMapsFileInTheOrderOfTheLatter)
{
    WriteResource("XML/arena_defs/_list_.xml", R"(<root>
        <map><name> alpha </name><id> 7 </id></map>
        <map><id>3</id><name>tutorial</name></map>
        <map><id>9</id><name>pathless</name></map>
        <map><name>beta</name></map>
    </root>)");
    WriteResource("maps.yaml", "default: alpha\ntutorial: T.sc2\nidless: I.sc2\nalpha: A.sc2\nbeta: B.sc2\n");
    const MapsList list;

    ASSERT_EQ(list.GetMapsCount(), 4);
    EXPECT_EQ(list.GetMapLocalName(0), "#maps:Random");
    EXPECT_EQ(list.GetMapServerName(1), "tutorial");
    EXPECT_EQ(list.GetMapId(2), 7);
    EXPECT_EQ(list.GetMapLocalPath(2), "A.sc2");
    EXPECT_EQ(list.GetMapIndexByLocalName("#maps:A.sc2"), 2);
    EXPECT_EQ(list.GetMapIndexByServerName("idless"), -1);
    // Id 3 is tutorial at index 1; the unknown id 8 falls back to index 0.
    EXPECT_EQ(list.GetValidMapIndexById(3), 1);
    EXPECT_EQ(list.GetValidMapIndexById(8), 0);
    EXPECT_EQ(list.GetMapId(3), 9) << "a map without an id takes the one read before it";
    EXPECT_EQ(list.GetDefaultMapName(), "alpha");
    EXPECT_EQ(list.GetTutorialMapName(), "tutorial");

    // The root element is left open, so parsing fails and just the random entry remains.
    WriteResource("XML/arena_defs/_list_.xml", "<root><map><name>alpha</name><id>7</id></map>");
    EXPECT_EQ(MapsList().GetMapsCount(), 1);
}
