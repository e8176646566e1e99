/*
 * Makes request identifiers, inflates zlib text under a size limit and works out the time zone
 * offset. Only the identifiers keep state between calls: each one becomes the salt of the next.
 */
#include "net/QGSUtility.h"

#include "core/time/GameTime.h"
#include "core/utility/Digest.h"
#include "host/base/Global.h"
#include "host/base/Numbers.h"
#include "net/Payload.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>

namespace Quorvel::Game::QGSUtility {

const char* const SECRET_KEY = STYLARIA_CONTENT_HASH_KEY;

namespace {

struct IdentifierChain
{
    std::string Salt = STYLARIA_REQUEST_ID_SALT;
};

} // namespace

std::string GenerateRequestIdentifier()
{
    const int second = ToInt(std::fmod(Time::CurrentTimeLocal() + Time::TimezoneOffset(), GameTime::DAY));
    std::string& salt = Global<IdentifierChain>().Salt;
    // For second 3725 the seed is "01:02:05" followed by the salt.
    const std::string seed = fmt::format("{:02}:{:02}:{:02}{}", second / 3600, second / 60 % 60, second % 60, salt);

    const auto digest = Core::Digest::Md5(seed);
    // Half of the 16 digest bytes, two digits each, gives the 16 digits. Storing the result as the
    // salt makes the next seed differ within the same second.
    salt = fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + 8, ""));
    return salt;
}

std::string DecompressAndDecode(std::span<const std::uint8_t> bytes, std::size_t limit)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        throw std::bad_alloc();
    // Frees the inflate state on each way out, including the throws below.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> cleanUp(&stream, inflateEnd);
    stream.next_in = bytes.data();
    stream.avail_in = static_cast<uInt>(bytes.size());

    std::string text;
    for (int result = Z_OK; result != Z_STREAM_END;) {
        char block[4096];
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        result = inflate(&stream, Z_NO_FLUSH);
        // Input that ends too early lands here as well: inflate can make no progress and reports
        // an error, so the loop ends.
        if (result != Z_OK && result != Z_STREAM_END)
            throw PayloadError("The compressed text is damaged or cut short.");
        // Checked before the block is appended, so the text never grows beyond the limit.
        if (stream.total_out > limit)
            throw PayloadError("The compressed text is too large.");
        text.append(block, sizeof block - stream.avail_out);
    }
    return text;
}

int GetTimeZoneOffsetInHours()
{
    const double hours = (Time::TimezoneOffset() + Time::TimeOffset()) / GameTime::HOUR;
    // The remainder keeps its sign, so 26 becomes 2 and -25 becomes -1 before the clamp.
    return std::clamp(RoundToInt(hours) % 24, -14, 14);
}

} // namespace Quorvel::Game::QGSUtility
