#pragma once

#include "host/assets/AssetHandle.h"

namespace Quorvel::Game {

/// Finds offensive words in a name. Every name passes until the list has loaded, a frame after construction.
///
/// The list is a text asset of lower-case regular expressions separated by commas. They match anywhere in the name;
/// blanks in them are ignored and "$" stands for itself.
class ProfanityDetector : public Object
{
public:
    explicit ProfanityDetector(std::string listAddress = "ProfanityList.English");

    bool ContainsProfanity(std::string_view term, std::vector<std::string>& matchedWords) const;

private:
    void OnProfanityListLoaded(const AssetHandle& handle);

    std::vector<std::string> _listOfProfanities;
};

} // namespace Quorvel::Game
