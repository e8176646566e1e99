/*
 * Builds asset addresses by joining fixed prefixes with ids or content names; nothing here checks
 * that the asset exists.
 */
#include "content/assets/Address.h"

#include "core/utility/Format.h"

namespace Quorvel::Game::Address {

std::string ClothesAsset(int id)
{
    return std::to_string(id);
}

std::string Background(int id)
{
    return Core::Format("Backgrounds.{0}", id);
}

std::string ThemeCover(int coverId)
{
    // Pads the id with zeros to six digits: 42 gives "Thumbs.Theme.000042".
    return Core::Format("Thumbs.Theme.{0:D6}", coverId);
}

std::string SpecialOfferContentAsset(const std::string& contentName)
{
    return "UI.Menus.SpecialOffers." + contentName;
}

std::string SpecialOfferInappContentAsset(const std::string& contentName)
{
    return "UI.Cells.SpecialOffers." + contentName;
}

} // namespace Quorvel::Game::Address
