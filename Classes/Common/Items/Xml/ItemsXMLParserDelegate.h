#pragma once

#include "Engine/Core/Data/XMLParser.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace Pelma
{
class FastName;
struct Vector2;
struct Vector3;
struct AABBox3;
} // namespace Pelma

struct DeviceHealth;
struct Icon;
struct Price;
class VehicleComponent;

/// The base of every reader of a definition file. It follows the open elements and their text, and converts the text.
///
/// A reader applies an element when it ends. It reports nothing: unknown elements are skipped, a malformed number is
/// 0, and a list of the wrong length leaves its target as it was.
class ItemsXMLParserDelegate : public Pelma::XMLParserDelegate
{
public:
    /// Reads a whole file. A missing or broken one is logged with its path; what was read up to the fault stays.
    bool ParseFile(const Pelma::FilePath& file);

    void OnElementStarted(const std::string& elementName, const std::string& namespaceURI,
                          const std::string& qualifiedName,
                          const std::map<std::string, std::string>& attributes) override;
    void OnElementEnded(const std::string& elementName, const std::string& namespaceURI,
                        const std::string& qualifiedName) override;
    void OnFoundCharacters(const std::string& chars) override;

    /// How many elements enclose the one that is starting or ending: 0 for the root.
    size_t GetDepth() const { return path.size(); }
    /// The enclosing element at that depth (0 is the root); empty when the current element is not that deep.
    const std::string& GetAncestor(size_t depth) const;
    const std::string& GetParentName() const { return GetAncestor(GetDepth() - 1); }
    const std::string& GetGrandparentName() const { return GetAncestor(GetDepth() - 2); }

    /// The text since the last element began, untrimmed. The text of "price" outlasts the start of its "gold" marker,
    /// and that of "script" the start of its children.
    const std::string& GetRawText() const { return text; }
    std::string GetString() const;
    int32_t GetInt() const;
    float GetFloat() const;
    bool GetBool() const;
    void ClearXmlText() { text.clear(); }

    /// The trimmed text that the ending element holds before its first child: "40" in `<a>40<b>0.5</b></a>`.
    const std::string& GetOwnText() const { return ownText; }

    /// These return false, and change nothing, unless the text has exactly the right number of parts.
    bool ParseFloats(std::span<float> values) const;
    bool ParseVector2(Pelma::Vector2& vector) const;
    bool ParseVector3(Pelma::Vector3& vector) const;
    bool ParseTiling(std::array<float, 4>& tiling) const { return ParseFloats(tiling); }
    bool ParseIcon(Icon& icon) const;

    /// Takes "min" or "max" inside "bbox".
    bool ReadBbox(const std::string& element, Pelma::AABBox3& box) const;
    void ParseTags(std::set<std::string>& tags) const;
    void ParsePrimaryArmor(std::vector<std::string>& names) const;
    /// Call at the end of "gold" with true and at the end of "price" with false.
    void ParsePrice(Price& price, bool isGold) const;

    /// The elements that all modules have. Both return whether the element was one of them.
    bool ParseVehicleComponent(VehicleComponent* component, const std::string& element) const;
    bool ParseDeviceHealthParams(DeviceHealth& health, const std::string& element, bool withHysteresis = true) const;

    /// If the element has that name, converts the text into the field (a list grows by it) and returns true; so a chain
    /// of these with `||` reads like a table.
    template <typename Field>
    bool Take(const std::string& element, const char* name, Field& field) const
    {
        if (element != name)
        {
            return false;
        }
        Convert(field);
        return true;
    }

protected:
    virtual void OnStart(const std::string& /*element*/) {}
    virtual void OnEnd(const std::string& element) = 0;

private:
    struct OpenElement
    {
        std::string name;
        std::string ownText;
        bool hasChildren = false;
    };

    void Convert(std::string& field) const;
    void Convert(Pelma::FastName& field) const;
    void Convert(Pelma::FilePath& field) const;
    void Convert(int32_t& field) const;
    void Convert(float& field) const;
    void Convert(bool& field) const;
    void Convert(Pelma::Vector2& field) const;
    void Convert(Pelma::Vector3& field) const;
    void Convert(std::vector<std::string>& field) const;
    void Convert(std::vector<int32_t>& field) const;
    void Convert(std::vector<float>& field) const;
    void Convert(std::set<std::string>& field) const;

    std::vector<OpenElement> path;
    std::string text;
    std::string ownText;
    bool inPrice = false;
};
