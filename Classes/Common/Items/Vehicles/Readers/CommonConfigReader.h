#pragma once

#include "Classes/Common/Items/Extras/ExtraSrc.h"
#include "Classes/Common/Items/Xml/ItemsXMLParserDelegate.h"

struct CommonConfig;

/// Fills a `CommonConfig` from its file. The material kinds and the vehicle list must have been read.
class CommonConfigReader final : public ItemsXMLParserDelegate
{
public:
    explicit CommonConfigReader(CommonConfig& config)
        : config(config)
    {
    }

private:
    using NamePairs = std::vector<std::pair<std::string, std::string>>;

    void OnEnd(const std::string& element) override;
    void ParseBalance(const std::string& element);
    void ParseMiscParams(const std::string& element);
    void ParseExtra(const std::string& element);

    // Names may come before what they name, so they are resolved when the file ends.
    void OnReadCommonConfig();
    void OnReadExtras();
    void OnReadDeviceTypes();
    void OnReadMaterialDevices();

    CommonConfig& config;
    std::vector<std::pair<std::string, ExtraSrc>> extras;
    ExtraSrc currentExtra;
    float currentBalanceWeight = 0.0f;
    NamePairs devices;
    NamePairs tankmen;
    std::map<std::string, std::string> materialDevices;
    std::string damageStickersLodName;
};
