/*
 * Turns the parser's events into the OnStart and OnEnd calls that a reader overrides, and converts
 * element text to the type of the field that receives it. Characters go both to the running text
 * and to the open element's own text. The path of open elements is pushed after OnStart and popped
 * before OnEnd, so in both calls it holds only the enclosing elements. The converters read the
 * running text, so a reader should use them in OnEnd, before the next element starts and clears
 * it.
 */
#include "Classes/Common/Items/Xml/ItemsXMLParserDelegate.h"

#include "Classes/Common/Items/Components/DeviceHealth.h"
#include "Classes/Common/Items/Components/VehicleComponent.h"
#include "Classes/Common/Items/Icon.h"
#include "Classes/Common/Items/Xml/TextSplitting.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Math/AABBox3.h"
#include "Engine/Core/Strings/FastName.h"
#include "Engine/Core/Strings/StringUtils.h"

#include <algorithm>

bool ItemsXMLParserDelegate::ParseFile(const Pelma::FilePath& file)
{
    if (!Pelma::XMLParser::ParseFile(file, this))
    {
        Pelma::Logger::Error("The definition file %s is missing or broken", file.c_str());
        return false;
    }
    return true;
}

void ItemsXMLParserDelegate::OnElementStarted(const std::string& elementName, const std::string&, const std::string&,
                                              const std::map<std::string, std::string>&)
{
    // The parent is marked before the child is pushed; from here on its characters no longer count
    // as its own text.
    if (!path.empty())
    {
        path.back().hasChildren = true;
    }
    // In `<price>100<gold/></price>` the 100 must survive the start of "gold", because it is read
    // when "gold" ends.
    const bool keepsText = (inPrice && elementName == "gold") || GetParentName() == "script";
    if (!keepsText)
    {
        text.clear();
        inPrice = inPrice || elementName == "price";
    }
    OnStart(elementName);
    path.push_back({elementName, {}, false});
}

void ItemsXMLParserDelegate::OnElementEnded(const std::string& elementName, const std::string&, const std::string&)
{
    // An end with no open element is ignored, as taking the back of an empty path would be
    // undefined.
    if (path.empty())
    {
        return;
    }
    // Moved out before the pop destroys the entry, so that GetOwnText works during OnEnd.
    ownText = std::move(path.back().ownText);
    trim(ownText);
    path.pop_back();
    inPrice = inPrice && elementName != "price";
    // The running text is not cleared here. At the end of `<a>40<b>0.5</b></a>` it is still "0.5",
    // left by the child, while GetOwnText gives "40".
    OnEnd(elementName);
}

void ItemsXMLParserDelegate::OnFoundCharacters(const std::string& chars)
{
    // A parser may deliver one text in several pieces, so both texts are appended to and not
    // assigned.
    text += chars;
    if (!path.empty() && !path.back().hasChildren)
    {
        path.back().ownText += chars;
    }
}

const std::string& ItemsXMLParserDelegate::GetAncestor(size_t depth) const
{
    // For the root, GetParentName passes 0 - 1, which wraps to the largest size_t. The comparison
    // catches that and gives the empty name, which is static so that the reference stays valid.
    static const std::string none;
    return depth < path.size() ? path[depth].name : none;
}

std::string ItemsXMLParserDelegate::GetString() const
{
    std::string trimmed = text;
    trim(trimmed);
    return trimmed;
}

int32_t ItemsXMLParserDelegate::GetInt() const
{
    return Pelma::LeadingInt(text);
}

float ItemsXMLParserDelegate::GetFloat() const
{
    return Pelma::LeadingFloat(text);
}

bool ItemsXMLParserDelegate::GetBool() const
{
    // Only the exact word counts, apart from white space around it: "True" and "1" are false.
    return GetString() == "true";
}

bool ItemsXMLParserDelegate::ParseFloats(std::span<float> values) const
{
    // The numbers go into a temporary list first, so a wrong count leaves the caller's values
    // untouched.
    std::vector<float> numbers;
    split(text, " ", numbers);
    if (numbers.size() != values.size())
    {
        return false;
    }
    std::ranges::copy(numbers, values.begin());
    return true;
}

bool ItemsXMLParserDelegate::ParseVector2(Pelma::Vector2& vector) const
{
    float values[2];
    if (!ParseFloats(values))
    {
        return false;
    }
    vector = {values[0], values[1]};
    return true;
}

bool ItemsXMLParserDelegate::ParseVector3(Pelma::Vector3& vector) const
{
    float values[3];
    if (!ParseFloats(values))
    {
        return false;
    }
    vector = {values[0], values[1], values[2]};
    return true;
}

bool ItemsXMLParserDelegate::ParseIcon(Icon& icon) const
{
    std::vector<std::string> parts;
    split(text, " ", parts);
    if (parts.size() != 3)
    {
        return false;
    }
    icon = {parts[0], Pelma::LeadingInt(parts[1]), Pelma::LeadingInt(parts[2])};
    return true;
}

bool ItemsXMLParserDelegate::ReadBbox(const std::string& element, Pelma::AABBox3& box) const
{
    if (GetParentName() != "bbox" || (element != "min" && element != "max"))
    {
        return false;
    }
    std::vector<float> numbers;
    split(text, " ", numbers);
    // Numbers after the third are ignored. With fewer than three the box keeps its value, yet the
    // element still counts as taken.
    if (numbers.size() >= 3)
    {
        (element == "min" ? box.min : box.max) = {numbers[0], numbers[1], numbers[2]};
    }
    return true;
}

void ItemsXMLParserDelegate::ParseTags(std::set<std::string>& tags) const
{
    // Tags may also stand on lines of their own, hence the line break among the delimiters.
    split(text, " \n", tags);
}

void ItemsXMLParserDelegate::ParsePrimaryArmor(std::vector<std::string>& names) const
{
    split(text, " ", names);
}

// "gold" ends before the "price" around it, and both see the same text. For
// `<price>100<gold/></price>` the first call stores 100 as gold, and the HasGold test then keeps
// the second from storing it as credits too.
void ItemsXMLParserDelegate::ParsePrice(Price& price, bool isGold) const
{
    if (isGold)
    {
        price.gold = GetInt();
    }
    else if (!price.HasGold())
    {
        price.credits = GetInt();
    }
}

bool ItemsXMLParserDelegate::ParseVehicleComponent(VehicleComponent* component, const std::string& element) const
{
    // With no component to fill, nothing is taken, and the caller's chain of tests can go on to
    // other targets.
    if (!component)
    {
        return false;
    }
    if (element == "price" || element == "gold")
    {
        ParsePrice(component->price, element == "gold");
        return true;
    }
    if (element == "notInShop")
    {
        // The file states the opposite of the field.
        component->inShop = !GetBool();
        return true;
    }
    // "icon" is taken but not stored, so a reader that wants it must handle it before calling
    // this.
    return element == "icon" || Take(element, "userString", component->userString) ||
           Take(element, "shortUserString", component->shortUserString) ||
           Take(element, "description", component->description) || Take(element, "level", component->level) ||
           Take(element, "weight", component->weight) || Take(element, "tags", component->tags) ||
           Take(element, "id", component->id);
}

// Without hysteresis, "hysteresisHealth" is reported as not taken and is left to the caller. The
// first two elements are taken only to be skipped.
bool ItemsXMLParserDelegate::ParseDeviceHealthParams(DeviceHealth& health, const std::string& element,
                                                     bool withHysteresis) const
{
    // Regeneration and burning are the server's business.
    return element == "healthRegenPerSec" || element == "healthBurnPerSec" ||
           Take(element, "maxHealth", health.maxHealth) || Take(element, "maxRegenHealth", health.maxRegenHealth) ||
           Take(element, "repairCost", health.repairCost) || Take(element, "chanceToHit", health.chanceToHit) ||
           (withHysteresis && Take(element, "hysteresisHealth", health.hysteresisHealth));
}

// Take chooses among these overloads by the type of the field. Single values are overwritten,
// while the containers keep what they hold, so a repeated element adds to them.
void ItemsXMLParserDelegate::Convert(std::string& field) const
{
    field = GetString();
}

void ItemsXMLParserDelegate::Convert(Pelma::FastName& field) const
{
    field = Pelma::FastName(GetString());
}

void ItemsXMLParserDelegate::Convert(Pelma::FilePath& field) const
{
    field = GetString();
}

void ItemsXMLParserDelegate::Convert(int32_t& field) const
{
    field = GetInt();
}

void ItemsXMLParserDelegate::Convert(float& field) const
{
    field = GetFloat();
}

void ItemsXMLParserDelegate::Convert(bool& field) const
{
    field = GetBool();
}

void ItemsXMLParserDelegate::Convert(Pelma::Vector2& field) const
{
    // The result is dropped: a wrong number of parts leaves the field as it was, though Take still
    // returns true.
    ParseVector2(field);
}

void ItemsXMLParserDelegate::Convert(Pelma::Vector3& field) const
{
    ParseVector3(field);
}

void ItemsXMLParserDelegate::Convert(std::vector<std::string>& field) const
{
    split(text, " ", field);
}

void ItemsXMLParserDelegate::Convert(std::vector<int32_t>& field) const
{
    split(text, " ", field);
}

void ItemsXMLParserDelegate::Convert(std::vector<float>& field) const
{
    split(text, " ", field);
}

void ItemsXMLParserDelegate::Convert(std::set<std::string>& field) const
{
    ParseTags(field);
}
