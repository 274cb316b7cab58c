/*
 * Holds the emblems by id, with a second map from name to id. Both are filled while the
 * constructor parses the file, and the two optionals carry the emblem being read from one element
 * callback to the next.
 */
#pragma once

#include "Classes/Common/Items/Icon.h"
#include "Classes/Common/Items/Xml/ItemsXMLParserDelegate.h"

#include <map>
#include <optional>
#include <string>

struct EmblemDescr
{
    std::string name;
    bool restricted = false;
    int32_t gold = 0;
    Icon icon;
};

/// The emblems that can be painted on a vehicle.
class PlayerEmblems final : private ItemsXMLParserDelegate
{
public:
    explicit PlayerEmblems(const Pelma::FilePath& path);

    int32_t textureSize = 0;
    std::map<uint8_t, EmblemDescr> emblems;
    std::map<std::string, uint8_t> ids;

private:
    void OnStart(const std::string& element) override;
    void OnEnd(const std::string& element) override;

    std::optional<EmblemDescr> current;
    // Becomes the key in `emblems`; empty until the emblem's `id` element has ended.
    std::optional<uint8_t> currentId;
};
