/*
 * Holds the data for style tag chips and hands it to them. DataFor turns tag names into records of
 * tag, color, disabled state and localized text, and Fill spreads those records over a row of
 * chips that already exists.
 */
#pragma once

#include "game/closet/screens/ShopChoiceCell.h"
#include "host/base/Geometry.h"

namespace Quorvel::Host {
class Image;
}

namespace Quorvel::Game {

/// A chip with the name of a style tag: "UI.Cells.TagElement".
class TagElement final : public ShopChoiceCell
{
public:
    struct TagElementData
    {
        static constexpr Color DEFAULT_COLOR{0.8f, 0.7f, 0.54f, 1};

        TagElementData(std::string tag, const LocalizationManager& localization, bool disabled = false);
        TagElementData(std::string tag, Color color, const LocalizationManager& localization, bool disabled = false);

        // The tag alone is the key, so two records with the same tag have equal keys even when
        // their color or disabled state differs.
        const std::string& CellKey() const { return Tag; }

        std::string Tag;
        Color TagColor;
        bool Disabled;
        std::string LocalizedTag;
    };

    static void Describe(Type<TagElement>& type);

    static std::vector<TagElementData> DataFor(const std::vector<std::string>& tags,
                                               const LocalizationManager& localization);
    /// Gives a fixed row of chips a tag each, and hides those left over.
    static void Fill(const std::vector<Handle<TagElement>>& elements, const std::vector<TagElementData>& tags);

    void InitializeWithoutView(const CellData& data) override;

private:
    void OnCellToggled(bool isOn);

    Handle<Image> _background;
    bool _canBeDisabled = false;
    Handle<Node> _enabledSection;
    Handle<Node> _disabledSection;
    Handle<Label> _disabledLabel;
    Signal<const std::string&, bool> OnToggleTagFilterTriggered;
};

} // namespace Quorvel::Game
