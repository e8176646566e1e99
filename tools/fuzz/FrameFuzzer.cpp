// Feeds arbitrary bytes to everything that reads MessagePack: the server's frames and the request cache files.

#include "host/base/Log.h"
#include "net/MsgPackContext.h"
#include "net/Response.h"

#include <cstdlib>

using namespace Quorvel::Game;

namespace {

void ReadAsFrame(std::span<const std::uint8_t> bytes)
{
    if (const auto response = Response::Deserialize(bytes)) {
        response->ToString();
        response->Status();
    }
}

void ReadAsStored(std::span<const std::uint8_t> bytes)
{
    // Once in our own form, a record must come back from the disk unchanged.
    const PayloadBytes packed = MsgPackContext::Pack(MsgPackContext::UnpackStored(bytes));
    try {
        if (MsgPackContext::Pack(MsgPackContext::UnpackStored(packed)) == packed)
            return;
    } catch (const PayloadError&) {
    }
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Log::SetPrintThreshold(Log::Channel::Fault);
    for (auto read : {ReadAsFrame, ReadAsStored}) {
        try {
            read({data, size});
        } catch (const PayloadError&) {
            // The one way in which bad input may fail.
        }
    }
    return 0;
}
