#pragma once

#include "Classes/Options/Screens/PropertyList/PropertyListDelegate.h"
#include "Classes/Options/Store/OptionKey.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Data/KeyedArchive.h"

#include <map>
#include <string>

/// Shows every visible option of `GameOptions` in a `PropertyList`, one closed section per group, and writes each edit
/// back into the store as a value of the option's own type. It never saves: its dialog decides that.
class OptionsUpdater : public Pelma::BaseObject, public PropertyListDelegate
{
public:
    explicit OptionsUpdater(PropertyList* list);

    /// Adds the device-kind options, then the global ones. Called once.
    virtual void CreateFromOptions();
    void CreateFromOptionsGroup(const std::string& group, const Pelma::KeyedArchive::Entries& options, bool global);
    /// Whether a property should be added for the text: the first key of a text wins, a global one is listed again.
    bool TryAddProperty(const std::string& text, const OptionKey& key);
    void AddComboProperty(const std::string& text, const OptionKey& key);

    /// Shows the stored values.
    void UpdateProperties();
    void UpdateBoolProperty(const std::string& text);
    void UpdateIntProperty(const std::string& text);
    void UpdateFloatProperty(const std::string& text);
    void UpdateStringProperty(const std::string& text);
    void UpdateComboProperty(const std::string& text);
    void UpdateColorProperty(const std::string& text);
    void UpdateSliderProperty(const std::string& text);

    void OnStringPropertyChanged(PropertyList* list, const std::string& key, const std::string& value) override;
    void OnFloatPropertyChanged(PropertyList* list, const std::string& key, float value) override;
    void OnIntPropertyChanged(PropertyList* list, const std::string& key, std::int32_t value) override;
    void OnBoolPropertyChanged(PropertyList* list, const std::string& key, bool value) override;
    void OnComboIndexChanged(PropertyList* list, const std::string& key, std::int32_t index,
                             const std::string& itemText) override;
    void OnColorPropertyChanged(PropertyList* list, const std::string& key, const Pelma::Color& value) override;
    void OnSliderPropertyChanged(PropertyList* list, const std::string& key, float value) override;

    /// The option that a property text stands for; the empty key, which names none, when the text is unknown.
    const OptionKey& KeyOf(const std::string& text) const;

protected:
    ~OptionsUpdater() override;

private:
    /// The kind of property that a stored value becomes.
    enum class Kind
    {
        None,
        Bool,
        Int,
        Float,
        String,
        Combo,
        Group,
        Color,
        Slider,
    };
    static Kind KindOf(const Pelma::VariantType& value, bool hasRange);
    void Update(const std::string& text, Kind kind);

    const OptionKey emptyKey;
    std::map<std::string, OptionKey> registry;
    Pelma::RefPtr<PropertyList> list;
};
