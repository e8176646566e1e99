#include "ui/menus/CellData.h"

#include "host/base/Global.h"
#include "host/base/TypeName.h"

namespace Quorvel::Game {

namespace {

struct Serials
{
    std::uint64_t Last = 0;
};

} // namespace

std::string CellData::NextSerial()
{
    return std::to_string(++Global<Serials>().Last);
}

void CellData::SetKey(const std::type_info& kind, const std::string& key)
{
    // The length keeps a key that ends like an index apart from one that has an index.
    _key = Format("{0}:{1}:{2}", kind.name(), key.size(), key);
}

void CellData::ThrowMismatch(const std::type_info& wanted) const
{
    throw std::invalid_argument(Format("A cell that shows {0} was given {1}.", TypeName(wanted),
                                       IsEmpty() ? "nothing" : TypeName(_item.type())));
}

} // namespace Quorvel::Game
