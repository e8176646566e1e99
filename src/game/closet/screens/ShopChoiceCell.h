#pragma once

#include "host/base/Signal.h"
#include "ui/menus/BaseGameMenuCell.h"

namespace Quorvel::Game {

class AsyncSprite;
class QuorToggleGroup;

/// The base of the closet's small tiles and chips. One whose node has no toggle is never selected.
class ShopChoiceCell : public BaseGameMenuCell
{
public:
    static void Describe(Type<ShopChoiceCell>& type);

    bool IsSelected() const;
    /// Its group hears of it; the cell's own handlers do not.
    void SetSelected(bool isSelected);
    void AddToGroup(QuorToggleGroup& group);

protected:
    /// Shows the name in title case, and a stand-in if the icon is missing.
    void Show(const std::string& nameKey, std::string iconAddress);

    Handle<Label> _label;

private:
    void ShowIcon(bool exists);

    Handle<AsyncSprite> _icon;
    Handle<Node> _altIcon;
};

} // namespace Quorvel::Game
