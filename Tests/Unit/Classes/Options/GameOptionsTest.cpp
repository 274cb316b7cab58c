/*
 * Checks how options travel between the default files, the cached members and the files in the
 * documents folder. Set changes an option, Save refreshes the cache and writes the files, and
 * another Start reads them back as a restart would. Tests that need options call Start themselves,
 * after preparing resources, device kind or damaged files. The list of content problems is shared
 * by all of them, so tests that cause problems on purpose clear it.
 */
#include "Classes/Options/Player/PlayerOptions.h"
#include "Classes/Options/Store/OptionsFile.h"
#include "Tests/Unit/Classes/Options/OptionsFixture.h"

#include <csignal>
#include <sys/resource.h>

using Pelma::ContentProblems;
using Pelma::FileSystem;
using Pelma::VariantType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
using GameOptionsTest = OptionsFixture;

// The last member picks the file: true is kept in optionsGlobal.bin and false in
// optionsDevice.bin. The test of truncated files depends on having one of each.
const OptionKey kHideHud{GENERAL_HIDE_HUD, GENERAL_GROUP, true};
const OptionKey kMenuScale{HUD_MENU_BUTTON_SCALE, HUD_GROUP, false};

struct SaveListener : DevOptionsDelegate
{
    MOCK_METHOD(void, OnDevOptionsChanged, (), (override));
};

// Gives one text per option with its group, name and value type. Values are left out, so two files
// match even when their defaults differ.
std::vector<std::string> ListOptions(const Pelma::KeyedArchive::Entries& groups)
{
    std::vector<std::string> names;
    for (const auto& [group, options] : groups)
    {
        for (const auto& [name, node] : options.AsKeyedArchive()->GetEntries())
        {
            names.push_back(Pelma::Format("%s/%s:%d", group, name, GameOptions::ExtractValue(&node)->GetType()));
        }
    }
    return names;
}
} // namespace

TEST_F(GameOptionsTest, EveryCachedOptionHasADefaultOfItsTypeOnEveryKindOfDevice)
{
    // Equal lists collapse into one entry, so a size of one proves that all kinds agree.
    std::set<std::vector<std::string>> deviceOptions;
    for (const eTarvoDevice kind : {eTarvoDevice::Phone, eTarvoDevice::MiniTablet, eTarvoDevice::Tablet})
    {
        // The kind is set before Start, which picks the default file by it. Clear then drops
        // values stored under the previous kind.
        SetDeviceKind(kind);
        Start();
        options->Clear();
        EXPECT_THAT(ContentProblems::GetAll(), IsEmpty()) << GetDeviceKindName();
        deviceOptions.insert(ListOptions(options->GetOptionsData()));
    }
    EXPECT_EQ(deviceOptions.size(), 1u) << "the three files must hold the same options";

    // Anything else would spoil normal play.
    EXPECT_EQ(options->battleResults.forceResult, 3);
    EXPECT_EQ(options->battleResults.forceReason, 6);
    EXPECT_TRUE(options->joypad.analogue);
    EXPECT_TRUE(GameOptions::GetOptionValue<bool>(LOGIN_SCREEN_GROUP, LOGIN_SCREEN_REMEMBER_REGION));
}

TEST_F(GameOptionsTest, AMissingOrMistypedOptionReadsAsNothingAndIsReported)
{
    Start();
    EXPECT_EQ(GameOptions::GetOptionValue<Pelma::Color>("No", "Such"), Pelma::Color::White);
    // The option holds a float, so an integer is the wrong type for its cached member. That member
    // becomes 0 rather than a converted 2.
    options->Set(kMenuScale, 2);
    options->Save();
    EXPECT_EQ(options->hud.menuButtonScale, 0.0f);
    EXPECT_THAT(ContentProblems::GetAll(), ElementsAre("option: No/Such", "option type: HUD/Menu button scale"));
    // The list is static and would carry these expected problems into later tests.
    ContentProblems::Clear();
}

TEST_F(GameOptionsTest, TheFirstStartWritesItsFiles)
{
    // Has to exist before Start reads it. Only its first line becomes the build info.
    WriteResource("version.txt", "build 77\nsecond line\n");
    Start();
    for (const char* file : {"~doc:/optionsDevice.bin", "~doc:/optionsGlobal.bin", "~doc:/Options.archive"})
    {
        EXPECT_TRUE(FileSystem::IsFile(file)) << file;
    }
    EXPECT_EQ(options->GetApplicationData()->GetWideString("AppVersion"), L"1.8.0");
    EXPECT_EQ(options->GetApplicationData()->GetWideString("BuildInfo"), L"build 77");
    EXPECT_FALSE(options->GetApplicationData()->IsKeyExists("PushNotificationsOfferState"));
    EXPECT_TRUE(options->IsGroupHidden("Hidden"));

    const auto choices = options->GetComboStrings({"Map", "General"});
    ASSERT_EQ(choices.size(), static_cast<std::size_t>(maps.GetMapsCount())); // one more, and no tutorial
    EXPECT_EQ(choices[0], "Random");
    EXPECT_EQ(choices[1], "#maps:Random");
}

TEST_F(GameOptionsTest, SavedChangesReachTheCacheAndTheDelegatesAndSurviveARestart)
{
    Start();
    // Strict, so a notification before the expectation below is set fails the test: changing
    // options alone must not call delegates.
    testing::StrictMock<SaveListener> listener;
    options->AddDelegate(&listener);
    const OptionKey tracerTime{"Killer tracer live time", "Postmortem animation", true};
    options->Set(kHideHud, true);
    options->Set(kMenuScale, 1.75f);
    options->Set(tracerTime, 99.0f);
    options->Set({HIDDEN_SELECTED_MAP, HIDDEN_GROUP, true}, "pine_ridge");
    options->GetApplicationData()->SetInt32("kept", 5);
    options->GetPlayerOptions()->Set(PLAYER_OPTIONS_VOLUME, 0.25f);
    // The cached member keeps its old value until Save.
    EXPECT_FALSE(options->general.hideHud);

    // The callback looks at the cache to show that it is refreshed before delegates are told. Just
    // one call is allowed, so saving the local options and loading must stay silent.
    EXPECT_CALL(listener, OnDevOptionsChanged).WillOnce([&] { EXPECT_TRUE(options->general.hideHud); });
    options->Save();
    EXPECT_TRUE(options->SaveLocalOptions());
    // This change is never saved, so Load throws it away and 1.75 returns.
    options->Set(kMenuScale, 3.0f);
    options->Load();
    EXPECT_EQ(options->Get<float>(kMenuScale), 1.75f);

    Start();
    EXPECT_TRUE(options->general.hideHud);
    EXPECT_EQ(options->hud.menuButtonScale, 1.75f);
    // The 99 set above is not what a restart gives back.
    EXPECT_EQ(options->Get<float>(tracerTime), 6.0f);
    EXPECT_EQ(GameOptions::GetOptionValue<std::string>(HIDDEN_GROUP, HIDDEN_SELECTED_MAP), "pine_ridge");
    EXPECT_EQ(options->GetApplicationData()->GetInt32("kept"), 5);
    EXPECT_EQ(options->GetPlayerOptions()->soundVolume, 0.25f);

    options->Clear();
    EXPECT_FALSE(options->general.hideHud);
    EXPECT_EQ(options->GetPlayerOptions()->soundVolume, 0.5f);
}

TEST_F(GameOptionsTest, CachedMembersAreDerivedFromTheirOptions)
{
    Start();
    // A percentage becomes a fraction, 25 to 0.25, and below a radius of 3 is cached as its
    // square, 9.
    options->Set({MAGNET_FRICTION_FIELD_SIZE, MAGNET_GROUP}, 25);
    options->Set({AUTO_TARGETING_RADIUS_TO_CANCEL_AUTOAIM_IN_ZOOM, AUTO_TARGETING_GROUP}, 3.0f);
    options->Set({FREE_CAMERA_TOUCH_ZONE_ALPHA, FREE_CAMERA_GROUP}, 0.4f);
    options->Set({HUD_HEALTH_BAR_SCALE, HUD_GROUP}, 1.5f);
    options->SetSelectedComboIndex({OPT_CAMERA_VERT_IDLE_SECTOR, GROUP_CAMERA}, 1);
    // The order matters: the unknown choice comes second and must leave the mode set by the first
    // one.
    for (const char* choice : {"Double Tap", "unknown, so ignored"})
    {
        options->Set({shootTypeStr, ammoGroup}, GameOptions::CreateComboKeyedArchive({choice}, 0).Get());
        options->Save();
        EXPECT_EQ(options->ammo.shootMode, OptionCatalogue::ShootMode::DoubleTap) << choice;
    }
    EXPECT_EQ(options->magnet.frictionFieldFraction, 0.25f);
    EXPECT_EQ(options->autoTargeting.cancelDragRadiusSquared, 9.0f);
    EXPECT_EQ(options->freeCamera.touchZoneColor, Pelma::Color(0, 0, 0, 0.4f));
    EXPECT_EQ(options->hud.damagedModulesScale, 1.5f);
    EXPECT_TRUE(options->camera.customVerticalIdleSector);
}

TEST_F(GameOptionsTest, AStoredValueYieldsToADefaultOfAnotherTypeRangeOrVisibility)
{
    // The group Inner sits inside Outer, yet keys name just the innermost group. An option may
    // also stand at the root without a group, and the stray entry, which is no archive, must be
    // passed over.
    WriteResource("optionsTablet.yaml", R"(
Outer: {archive: {Inner: {archive: {
  same: {archive: {value: {float: 1}}},
  type: {archive: {value: {float: 1}}},
  range: {archive: {value: {float: 1}, min: {float: 0}, max: {float: 5}}},
  hidden: {archive: {value: {float: 1}}}}}}}
atRoot: {archive: {value: {int32: 4}}}
stray: {int32: 1}
)");
    Start();
    EXPECT_EQ(options->Get<std::int32_t>({"atRoot"}), 4);
    EXPECT_EQ(options->GetInfo({"range", "Inner"}), (OptionInfo{true, 0, 5}));
    // Without limits in the file, an option reports the range -100 to 100 and a false flag.
    EXPECT_EQ(options->GetInfo({"same", "Inner"}), (OptionInfo{false, -100, 100}));
    for (const char* name : {"same", "range", "hidden"})
    {
        options->Set({name, "Inner"}, 2.0f);
    }
    // Each of the next three steps makes the stored option differ from its default in one respect:
    // an integer for a float, a maximum of 6 for 5, hidden for visible. The default value 1 then
    // wins, while the option that differs in value alone keeps its 2.
    options->Set({"type", "Inner"}, 2);
    options->SetOptionProperty({"range", "Inner"}, "max", VariantType(6.0f));
    options->HideOption({"hidden", "Inner"}, true);
    options->Save();

    Start();
    EXPECT_EQ(options->Get<float>({"same", "Inner"}), 2.0f);
    for (const char* name : {"type", "range", "hidden"})
    {
        EXPECT_EQ(options->Get<float>({name, "Inner"}), 1.0f) << name;
    }
    ContentProblems::Clear(); // these defaults lack the tablet's real options
}

TEST_F(GameOptionsTest, AnotherVersionResetsTheOptionsButKeepsTheApplicationData)
{
    // The row with 1.4.2 stands last: application data outlives a reset, so its offer state could
    // carry over into rows after it.
    const struct
    {
        const wchar_t* version;
        bool reset;
        int offerState;
    } cases[] = {{L"1.8.0", false, 0}, {L"1.6.0", true, 0}, {L"rubbish", true, 0}, {L"1.4.2", true, 1}};
    for (const auto& [version, reset, offerState] : cases)
    {
        Start();
        options->Set(kHideHud, true);
        options->Save();
        // Both entries are set after Save, so the restart itself has to carry the application data
        // over.
        options->GetApplicationData()->SetWideString("AppVersion", version);
        options->GetApplicationData()->SetBool("kept", true);

        Start();
        const Pelma::KeyedArchive& data = *options->GetApplicationData();
        EXPECT_EQ(options->general.hideHud, !reset) << version;
        EXPECT_EQ(data.GetInt32("PushNotificationsOfferState"), offerState) << version;
        EXPECT_EQ(data.GetWideString("AppVersion"), L"1.8.0");
        EXPECT_TRUE(data.GetBool("kept"));
    }
}

TEST_F(GameOptionsTest, ATruncatedFileLosesOnlyWhatItHeld)
{
    // Cutting the device or global file costs just the options kept there, and cutting the local
    // file costs neither of the two. Without a whole Options.archive both go back to their
    // defaults.
    const struct
    {
        const char* file;
        bool globalKept;
        bool deviceKept;
    } cases[] = {{"~doc:/optionsDevice.bin", true, false},
                 {"~doc:/optionsGlobal.bin", false, true},
                 {"~doc:/localOptions.bin", true, true},
                 {"~doc:/Options.archive", false, false}};
    for (const auto& [file, globalKept, deviceKept] : cases)
    {
        Start();
        options->Set(kHideHud, true);
        options->Set(kMenuScale, 1.75f);
        options->Save();
        options->SaveLocalOptions();
        // The options are released before the file is cut, so that they cannot write over the
        // damage.
        options.reset();
        // Every listed file must exist by now, since value() throws on an empty result.
        const std::string bytes = FileSystem::ReadFile(file).value();
        FileSystem::WriteFile(file, bytes.substr(0, bytes.size() / 2));

        Start();
        EXPECT_EQ(options->general.hideHud, globalKept) << file;
        EXPECT_EQ(options->hud.menuButtonScale, deviceKept ? 1.75f : 1.0f) << file;
        EXPECT_EQ(options->GetSelectedComboString({"Map", "General"}), "Random") << file;
    }
}

TEST_F(GameOptionsTest, WhenTheBinaryFileCannotBeWrittenYamlTakesItsPlace)
{
    Start();
    FileSystem::DeleteFile("~doc:/optionsDevice.bin");
    // A directory that is not empty takes the file's place, so the binary file can neither be
    // created there nor easily replace it.
    FileSystem::CreateDirectory("~doc:/optionsDevice.bin/occupied/", true);
    options->Set(kMenuScale, 1.75f);
    options->Save();
    EXPECT_TRUE(FileSystem::IsFile("~doc:/optionsDevice.yaml"));

    Start();
    EXPECT_EQ(options->hud.menuButtonScale, 1.75f);
}

TEST_F(GameOptionsTest, ASaveAsYamlRemovesTheStaleBinaryTwin)
{
    constexpr char kPath[] = "~doc:/some.yaml";
    const auto archive = Pelma::MakeRef<Pelma::KeyedArchive>();
    // The first save leaves a small binary twin, which a later load could wrongly prefer to newer
    // YAML.
    ASSERT_TRUE(SaveOptionsFile(*archive, kPath));

    // Wide characters take more room in the binary form, so a limit on the size of files stops that form alone.
    constexpr std::size_t kLength = 1 << 20;
    archive->SetWideString("text", std::wstring(kLength, L'x'));
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // The limit is 1,572,864 bytes. The text needs about 1,048,576 in YAML, while two bytes a
    // character would already take 2,097,152. The hard limit stays as it was, because an ordinary
    // process could not raise it again.
    const rlimit limit{kLength * 3 / 2, before.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the code can handle.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_TRUE(SaveOptionsFile(*archive, kPath));
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_TRUE(FileSystem::IsFile(kPath));
    // The full length shows that the new text was read and not the older binary file, which had
    // none.
    EXPECT_EQ(LoadOptionsFile(kPath)->GetWideString("text").size(), kLength);
}
