#pragma once

#include "host/base/TypeName.h"

#include <string>

/// The asset addresses that more than one feature builds.
namespace Quorvel::Game::Address {

inline constexpr char PAGINATION_TOGGLE[] = "UI.Pagination.Toggle";
/// The name of a sound effect, without the prefix that the sound manager adds.
inline constexpr char SFX_DefaultButtonClick[] = "BaseClick";

template <class T>
std::string SceneComponent()
{
    return "Scene." + Host::TypeName(typeid(T));
}

std::string ClothesAsset(int id);
std::string Background(int id);
/// Of a theme, a subtheme or a voting challenge.
std::string ThemeCover(int coverId);
std::string SpecialOfferContentAsset(const std::string& contentName);
std::string SpecialOfferInappContentAsset(const std::string& contentName);

} // namespace Quorvel::Game::Address
