#include "host/base/TypeName.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

struct Unnested
{
};

namespace Quorvel::Host {

template <typename T>
struct Boxed
{
    struct Lid
    {
    };
};

struct Rack
{
    struct Hanger
    {
    };
};

// Numbers in a word, and a word of ten letters or more, where a length read wrongly would run into the next one.
struct Seam2Hem10LongerName
{
};

namespace {

struct Hidden
{
};

struct TypeNameCase
{
    const std::type_info& Type;
    std::string Full;
    std::string Short;
};

// The names read from the mangled words must be the demangler's, and those it cannot read must still be named.
TEST(TypeName, NamesEveryKindOfTypeAsTheDemanglerDoes)
{
    const TypeNameCase cases[] = {
        {typeid(Rack), "Quorvel.Host.Rack", "Rack"},
        {typeid(Rack::Hanger), "Quorvel.Host.Rack.Hanger", "Hanger"},
        {typeid(Seam2Hem10LongerName), "Quorvel.Host.Seam2Hem10LongerName", "Seam2Hem10LongerName"},
        {typeid(Unnested), "Unnested", "Unnested"},
        {typeid(Hidden), "Quorvel.Host.(anonymous namespace).Hidden", "Hidden"},
        {typeid(Boxed<Rack>), "Quorvel.Host.Boxed<Quorvel.Host.Rack>", "Boxed<Quorvel.Host.Rack>"},
        {typeid(Boxed<int>::Lid), "Quorvel.Host.Boxed<int>.Lid", "Boxed<int>.Lid"},
        {typeid(std::map<int, Rack>),
         "std.map<int, Quorvel.Host.Rack, std.less<int>, "
         "std.allocator<std.pair<int const, Quorvel.Host.Rack> > >",
         "map<int, Quorvel.Host.Rack, std.less<int>, std.allocator<std.pair<int const, Quorvel.Host.Rack> > >"},
        {typeid(int), "int", "int"},
        {typeid(Rack*), "Quorvel.Host.Rack*", "Rack*"},
    };
    for (const TypeNameCase& test : cases) {
        EXPECT_EQ(FullTypeName(test.Type), test.Full) << test.Type.name();
        EXPECT_EQ(TypeName(test.Type), test.Short) << test.Type.name();
    }
}

} // namespace
} // namespace Quorvel::Host
