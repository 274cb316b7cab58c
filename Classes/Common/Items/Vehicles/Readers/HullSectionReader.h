#pragma once

#include "Classes/Common/Items/Components/Hull.h"
#include "Classes/Common/Items/Components/ParsingData.h"

class ItemsXMLParserDelegate;

/// Reads the elements inside the "hull" section of a vehicle's file.
class HullSectionReader
{
public:
    explicit HullSectionReader(const ItemsXMLParserDelegate& xml)
        : xml(xml)
    {
    }

    void OnStart(const std::string& element);
    void OnEnd(const std::string& element);
    Hull Finish();

private:
    bool ParseMovingParts(const std::string& element);

    const ItemsXMLParserDelegate& xml;
    Hull hull;
    HullParsingData raw;
};
