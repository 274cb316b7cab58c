/*
 * Checks how GraphicsDetect chooses a quality preset and hands it to the global
 * QualitySettingsSystem. Tests write their own Detect.yaml or set the graphics option, then call
 * ReloadSettings and read the level or the quality system. Start goes first, since the option is
 * part of what is read.
 */
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Engine/Core/Quality/QualitySettingsSystem.h"
#include "Tests/Unit/Classes/Options/OptionsFixture.h"

using Pelma::FastName;
using Pelma::QualitySettingsSystem;
using GraphicsDetectTest = OptionsFixture;

TEST_F(GraphicsDetectTest, AutoTriesTheModelThenThePlatformThenTheDefault)
{
    Start();
    // The model stands second in the list, so a match must not depend on being the first entry.
    const std::string devices = "devices: [other, '" + Pelma::DeviceInfo::GetModel() + "']";
    const std::string byDefault = "default: {base: low.yaml}\nstray: 1\n";
    const std::string byPlatform = byDefault + Pelma::DeviceInfo::GetPlatformString() + ": {base: medium.yaml}\n";
    // Each row drops the source that won in the row before. In the first, z and y both name this
    // device, and y wins although it is written later. A file that cannot be parsed gives an empty
    // name, yet the level still has its effects quality.
    const std::pair<std::string, const char*> cases[] = {
        {byPlatform + "z: {base: low.yaml, " + devices + "}\ny: {base: high.yaml, " + devices + "}", "high.yaml"},
        {byPlatform, "medium.yaml"},
        {byDefault, "low.yaml"},
        {"{ unreadable", ""},
    };
    for (const auto& [file, expected] : cases)
    {
        WriteResource("GraphicSettings/Detect.yaml", file);
        GraphicsDetect detect;
        detect.ReloadSettings();
        EXPECT_EQ(detect.GetLevelString(), expected) << file;
        EXPECT_EQ(detect.GetLevel().fxQuality, "FX");
    }
}

TEST_F(GraphicsDetectTest, EveryChoiceOfTheOptionActivatesItsPreset)
{
    Start();
    GraphicsDetect detect;
    const QualitySettingsSystem& quality = *QualitySettingsSystem::Instance();
    int choice = 0;
    for (const char* expected : {"LOW", "MEDIUM", "HIGH"})
    {
        // Indices 1, 2 and 3 stand for LOW, MEDIUM and HIGH, so stencil shadows are expected from
        // 2 on. ReloadSettings sees the choice without a Save.
        options->SetSelectedComboIndex({GRAPHICS_SETTINGS, GENERAL_GROUP}, ++choice);
        detect.ReloadSettings();
        EXPECT_STREQ(quality.GetCurTextureQuality().c_str(), expected);
        EXPECT_EQ(quality.IsOptionEnabled(QualitySettingsSystem::QUALITY_OPTION_STENCIL_SHADOW), choice > 1);
        for (std::size_t group = 0; group < quality.GetMaterialQualityGroupCount(); ++group)
        {
            EXPECT_STREQ(quality.GetCurMaterialQuality(quality.GetMaterialQualityGroupName(group)).c_str(), expected);
        }
    }
}

TEST_F(GraphicsDetectTest, AGroupOverridesItsPresetWithValuesOfTheRightType)
{
    Start();
    // Overrides are laid over the high preset. The landscape entry has the wrong type and is
    // ignored, and the texture quality stays HIGH although its entry is a string.
    WriteResource("GraphicSettings/Detect.yaml", R"(default:
  base: high.yaml
  water: {string: LOW}
  landscape: {float: 1}
  tank_in_battle: {string: ULTRA}
  dustLevel: {float: 0.25}
  stencilShadows: {bool: false}
  textureQuality: {string: LOW})");
    QualitySettingsSystem& quality = *QualitySettingsSystem::Instance();
    // Set beforehand to a value that is neither the preset's nor the file's, so the check can tell
    // that an unknown name leaves the group untouched.
    quality.SetCurMaterialQuality(FastName("Tank"), FastName("MEDIUM"));
    GraphicsDetect detect;
    detect.ReloadSettings();

    EXPECT_EQ(quality.GetMaterialLevel(FastName("Water")), QualitySettingsSystem::Level::Low);
    EXPECT_EQ(quality.GetMaterialLevel(FastName("Tank")), QualitySettingsSystem::Level::Medium) << "unknown name";
    EXPECT_EQ(detect.GetLevel().landscape, "HIGH");
    EXPECT_EQ(detect.GetLevel().dustLevel, 0.25f);
    EXPECT_FALSE(detect.GetLevel().stencilShadows);
    EXPECT_EQ(detect.GetLevel().textureQuality, "HIGH");
}
