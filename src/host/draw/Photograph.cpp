#include "host/draw/Photograph.h"

#include "host/draw/cairo/CairoSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <glib.h>
#include <jpeglib.h>
#include <pugixml.hpp>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Quorvel::Host {

namespace {

constexpr std::string_view Prefix = "data:image/jpeg;base64,";

// The first value of that name.
std::optional<std::string_view> ValueOf(const SvgAttributes& attributes, std::string_view name)
{
    const auto found = std::ranges::find(attributes, name, &SvgAttributes::value_type::first);
    return found == attributes.end() ? std::nullopt : std::optional(found->second);
}

bool IsLength(std::optional<std::string_view> attribute, float length)
{
    const std::string text(attribute.value_or(""));
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    return end != text.c_str() && (*end == 0 || std::strcmp(end, "px") == 0) && value == length;
}

bool IsZero(std::optional<std::string_view> attribute)
{
    return !attribute || IsLength(attribute, 0);
}

SvgAttributes AttributesOf(const pugi::xml_node& element)
{
    SvgAttributes attributes;
    for (const pugi::xml_attribute& attribute : element.attributes())
        attributes.emplace_back(attribute.name(), attribute.value());
    return attributes;
}

// The rows of a JPEG one at a time, decoded by libjpeg with its defaults, as gdk-pixbuf decodes it for librsvg, so
// that the stored pixels are the same; only the few rows that a target row weighs are held, where a whole decoded
// photograph was fresh memory to touch. Only what it knows to be the same is taken: a baseline JPEG of three channels.
// Decoded at a part of its size, by `denominator`, it is no longer the same, but most of the decoding is spared.
class JpegRows
{
public:
    JpegRows(std::string_view bytes, unsigned denominator)
    {
        _info.err = jpeg_std_error(&_failure);
        _failure.error_exit = [](j_common_ptr info) {
            std::longjmp(static_cast<Failure*>(info->err)->Back, 1); // NOLINT(cert-err52-cpp)
        };
        // A warning is a photograph that is not whole: librsvg draws it as it did.
        _failure.emit_message = [](j_common_ptr info, int level) {
            if (level < 0)
                std::longjmp(static_cast<Failure*>(info->err)->Back, 1); // NOLINT(cert-err52-cpp)
        };
        jpeg_create_decompress(&_info);
        if (setjmp(_failure.Back)) // NOLINT(cert-err52-cpp)
            return;
        jpeg_mem_src(&_info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&_info, TRUE);
        if (_info.progressive_mode || _info.num_components != 3 || _info.jpeg_color_space != JCS_YCbCr)
            return;
        _stored = {static_cast<float>(_info.image_width), static_cast<float>(_info.image_height)};
        // In the order of a target pixel's channels.
        _info.out_color_space = JCS_EXT_BGR;
        _info.scale_num = 1;
        _info.scale_denom = denominator;
        jpeg_start_decompress(&_info);
        _started = _info.output_components == 3;
    }
    JpegRows(const JpegRows&) = delete;
    JpegRows& operator=(const JpegRows&) = delete;
    ~JpegRows() { jpeg_destroy_decompress(&_info); }

    /// False where the text is not such a JPEG or cannot be read.
    bool Started() const { return _started; }
    /// The photograph's own size, whatever the size it is decoded at.
    Vec2 Stored() const { return _stored; }
    int Width() const { return static_cast<int>(_info.output_width); }
    int Height() const { return static_cast<int>(_info.output_height); }

    /// Decodes the next row into `row`, three bytes a pixel: blue, green and red. False where the rest of the
    /// photograph cannot be read.
    bool Next(unsigned char* row)
    {
        if (!_started)
            return false;
        if (setjmp(_failure.Back)) // NOLINT(cert-err52-cpp)
            return _started = false;
        return jpeg_read_scanlines(&_info, &row, 1) == 1;
    }

private:
    struct Failure : jpeg_error_mgr
    {
        std::jmp_buf Back;
    };

    jpeg_decompress_struct _info{};
    Failure _failure{};
    Vec2 _stored{0, 0};
    bool _started = false;
};

std::string Bytes(std::string_view base64)
{
    std::string bytes(base64.size() / 4 * 3 + 3, '\0');
    gint state = 0;
    guint save = 0;
    bytes.resize(
        g_base64_decode_step(base64.data(), base64.size(), reinterpret_cast<guchar*>(bytes.data()), &state, &save));
    return bytes;
}

// Along one axis, the stored pixels that each target pixel's footprint covers and how much of it each one fills.
// Cairo reads the photograph as reaching on beyond its edges, and cuts it off at them by the share of the pixel it
// covers: so the part of a footprint beyond an edge weighs on the edge's pixel, and what the photograph fills of the
// pixel is kept apart, as Cairo measures it, in 256ths with its edges on the nearest and a whole pixel no more than
// 255 of them. An edge a hair short of a pixel's is thus opaque, as a cover's must be.
struct Taps
{
    /// The same for every target pixel; those beyond the footprint weigh nothing.
    int Count = 0;
    std::vector<int> First;
    std::vector<float> Weights;
    std::vector<float> Filled;

    /// `reach` is how far the photograph reaches across the target, in its pixels: beyond its stored pixels where the
    /// last one stands for part of a block of them only.
    Taps(int stored, int target, double scale, double origin, double reach)
        : Count(std::min(static_cast<int>(std::ceil(1 / scale)) + 1, stored)), First(target),
          Weights(static_cast<std::size_t>(target) * Count), Filled(target)
    {
        const double footprint = 1 / scale;
        constexpr double Steps = 256;
        const double start = std::nearbyint(origin * Steps);
        const double end = std::nearbyint((origin + reach) * Steps);
        for (int t = 0; t < target; ++t) {
            const double from = (t - origin) * footprint;
            const double to = from + footprint;
            const int first = std::clamp(static_cast<int>(std::floor(from)), 0, stored - Count);
            First[t] = first;
            float* weights = &Weights[static_cast<std::size_t>(t) * Count];
            for (int k = 0; k < Count; ++k) {
                const double overlap = std::min(to, first + k + 1.0) - std::max(from, first + k + 0.0);
                weights[k] = overlap > 0 ? static_cast<float>(overlap * scale) : 0;
            }
            const double before = std::clamp(0 - from, 0.0, footprint);
            const double after = std::clamp(to - stored, 0.0, footprint);
            weights[0] += static_cast<float>(before * scale);
            weights[stored - 1 - first] += static_cast<float>(after * scale);
            const double covered = std::min(end, (t + 1) * Steps) - std::max(start, t * Steps);
            Filled[t] = static_cast<float>(std::clamp(covered, 0.0, Steps - 1) / (Steps - 1));
        }
    }
};

// To the nearest, for what is never negative: std::lrint is a call to the library, four times a pixel.
std::uint32_t Rounded(float value)
{
    return static_cast<std::uint32_t>(value + 0.5f); // NOLINT(bugprone-incorrect-roundings)
}

// One target row's sums at the photograph's width: the stored rows under it, each by its weight, added in turn, in
// one pass. The compiler does not take whole rows a few channels at a time by itself.
void Weigh(float* sums, const std::vector<const unsigned char*>& rows, const std::vector<float>& weights,
           std::size_t count)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= count; i += 16) {
        // Sixteen channels, in four parts of four, each part its own sum.
        __m128 first = _mm_setzero_ps();
        __m128 second = _mm_setzero_ps();
        __m128 third = _mm_setzero_ps();
        __m128 fourth = _mm_setzero_ps();
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const __m128 by = _mm_set1_ps(weights[k]);
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[k] + i));
            const __m128i low = _mm_unpacklo_epi8(bytes, zero);
            const __m128i high = _mm_unpackhi_epi8(bytes, zero);
            const auto weighed = [&](__m128 sum, __m128i words) {
                return _mm_add_ps(sum, _mm_mul_ps(by, _mm_cvtepi32_ps(words)));
            };
            first = weighed(first, _mm_unpacklo_epi16(low, zero));
            second = weighed(second, _mm_unpackhi_epi16(low, zero));
            third = weighed(third, _mm_unpacklo_epi16(high, zero));
            fourth = weighed(fourth, _mm_unpackhi_epi16(high, zero));
        }
        _mm_storeu_ps(sums + i, first);
        _mm_storeu_ps(sums + i + 4, second);
        _mm_storeu_ps(sums + i + 8, third);
        _mm_storeu_ps(sums + i + 12, fourth);
    }
#endif
    for (; i < count; ++i) {
        float sum = 0;
        for (std::size_t k = 0; k < rows.size(); ++k)
            sum += weights[k] * static_cast<float>(rows[k][i]);
        sums[i] = sum;
    }
}

// One target pixel from the weighed row, whose pixels are blue, green and red, its channels taken down by what the
// photograph fills of it (`alpha`). Four floats are read a pixel, which the row has room for past its last pixel.
std::uint32_t Across(const float* pixel, const float* weight, int count, std::uint32_t alpha)
{
    const float share = static_cast<float>(alpha) / 255;
#if defined(__SSE2__)
    __m128 sum = _mm_setzero_ps();
    for (int k = 0; k < count; ++k, pixel += 3)
        sum = _mm_add_ps(sum, _mm_mul_ps(_mm_set1_ps(weight[k]), _mm_loadu_ps(pixel)));
    // To the nearest as Rounded takes it, no channel above the alpha, and the fourth lane dropped.
    const __m128i rounded = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(sum, _mm_set1_ps(share)), _mm_set1_ps(0.5f)));
    const __m128i words =
        _mm_min_epi16(_mm_packs_epi32(rounded, rounded), _mm_set1_epi16(static_cast<std::int16_t>(alpha)));
    const auto bytes = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    return alpha << 24 | (bytes & 0xFFFFFF);
#else
    std::array<float, 3> channels{};
    for (int k = 0; k < count; ++k, pixel += 3)
        for (int c = 0; c < 3; ++c)
            channels[c] += weight[k] * pixel[c];
    const auto channel = [&](float value) { return std::min(Rounded(value * share), alpha); };
    return alpha << 24 | channel(channels[2]) << 16 | channel(channels[1]) << 8 | channel(channels[0]);
#endif
}

} // namespace

bool PhotographMayHave(std::string_view rootAttribute)
{
    return rootAttribute == "xmlns" || rootAttribute == "xmlns:xlink" || rootAttribute == "width" ||
           rootAttribute == "height";
}

std::optional<PhotographText> FindPhotograph(const pugi::xml_node& root, std::string_view svg, Vec2 size)
{
    const pugi::xml_node child = root.first_child();
    const bool only = child.type() == pugi::node_element && !child.next_sibling() && !child.first_child();
    const SvgElement element{child.name(), AttributesOf(child)};
    return FindPhotograph(AttributesOf(root), only ? &element : nullptr, svg, size);
}

std::optional<PhotographText> FindPhotograph(const SvgAttributes& root, const SvgElement* onlyChild,
                                             std::string_view svg, Vec2 size)
{
    if (!std::ranges::all_of(root, [](const auto& attribute) { return PhotographMayHave(attribute.first); }) ||
        !onlyChild || onlyChild->Name != "image")
        return std::nullopt;
    const SvgAttributes& image = onlyChild->Attributes;
    std::optional<std::string_view> href;
    for (const auto& [name, value] : image) {
        if (name == "href" || name == "xlink:href")
            href = value;
        else if (!(name == "x" || name == "y" || name == "width" || name == "height"))
            return std::nullopt;
    }
    if (!IsLength(ValueOf(image, "width"), size.x) || !IsLength(ValueOf(image, "height"), size.y) ||
        !IsZero(ValueOf(image, "x")) || !IsZero(ValueOf(image, "y")) || !href)
        return std::nullopt;
    const std::string_view value = *href;
    const std::size_t at = svg.find(Prefix);
    if (!value.starts_with(Prefix) || at == std::string_view::npos)
        return std::nullopt;
    // The attribute as it stands in the text, with nothing for the parser to have unescaped.
    const PhotographText text{at + Prefix.size(), value.size() - Prefix.size()};
    if (svg.substr(text.Offset, text.Length) != value.substr(Prefix.size()))
        return std::nullopt;
    return text;
}

namespace {

// The photograph decoded at its size over `denominator` and shrunk from there, each decoded pixel standing for as much
// of the art as it covers.
bool Shrink(std::string_view base64, Vec2 size, Bitmap& target, const Affine& toTarget, unsigned denominator)
{
    const std::string bytes = Bytes(base64);
    JpegRows photograph(bytes, denominator);
    if (!photograph.Started() || photograph.Stored() != size)
        return false;
    const int width = photograph.Width();
    const int height = photograph.Height();

    // Each decoded pixel stands for a block of `denominator` stored pixels each way, but the last.
    const double block = denominator;
    const Taps across(width, target.Width(), toTarget.X.x * block, toTarget.Origin.x,
                      static_cast<double>(toTarget.X.x) * size.x);
    const Taps down(height, target.Height(), toTarget.Y.y * block, toTarget.Origin.y,
                    static_cast<double>(toTarget.Y.y) * size.y);
    // Each target row is first the stored rows under it weighed together, which runs along whole rows, then shrunk
    // across. The rows each target row starts from only grow, so the last few read are all it needs: row r is kept
    // in place r % down.Count.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    std::vector<unsigned char> stored(rowBytes * down.Count);
    int read = 0;
    std::vector<float> weighed(rowBytes + 1);
    std::vector<const unsigned char*> rows;
    std::vector<float> weights;
    for (int y = 0; y < target.Height(); ++y) {
        for (; read < down.First[y] + down.Count; ++read)
            if (!photograph.Next(&stored[rowBytes * (read % down.Count)])) {
                std::ranges::fill(target.Pixels(), 0u);
                return false;
            }
        rows.clear();
        weights.clear();
        for (int k = 0; k < down.Count; ++k)
            if (const float weight = down.Weights[static_cast<std::size_t>(y) * down.Count + k]; weight > 0) {
                rows.push_back(&stored[rowBytes * ((down.First[y] + k) % down.Count)]);
                weights.push_back(weight);
            }
        Weigh(weighed.data(), rows, weights, rowBytes);
        std::uint32_t* out = target.Row(y);
        // The photograph is opaque, so what it fills of the footprint is the alpha.
        for (int t = 0; t < target.Width(); ++t)
            out[t] = Across(&weighed[static_cast<std::size_t>(across.First[t]) * 3],
                            &across.Weights[static_cast<std::size_t>(t) * across.Count], across.Count,
                            Rounded(255 * across.Filled[t] * down.Filled[y]));
    }
    return true;
}

bool Upright(const Affine& toTarget)
{
    return toTarget.X.y == 0 && toTarget.Y.x == 0 && toTarget.X.x > 0 && toTarget.Y.y > 0;
}

} // namespace

bool DrawPhotograph(std::string_view base64, Vec2 size, Bitmap& target, const Affine& toTarget)
{
    // Cairo filters a shrink of less than 4/3 between the nearest pixels, and one of more than 16 by no more than
    // 16 pixels.
    const auto filtered = [](float scale) { return 1 / scale >= 4.0 / 3 + 1e-3 && 1 / scale <= 16; };
    if (!Upright(toTarget) || !filtered(toTarget.X.x) || !filtered(toTarget.Y.y) || target.Pixels().empty())
        return false;
    return Shrink(base64, size, target, toTarget, 1);
}

bool DrawPhotographDraft(std::string_view base64, Vec2 size, Bitmap& target, const Affine& toTarget)
{
    if (!Upright(toTarget) || toTarget.X.x > 1 || toTarget.Y.y > 1 || target.Pixels().empty())
        return false;
    // The smallest that libjpeg decodes to that still has a pixel for each target pixel either way.
    unsigned denominator = 8;
    const auto enough = [&](float length, float scale) {
        return std::ceil(length / static_cast<float>(denominator)) >= length * scale;
    };
    while (denominator > 1 && !(enough(size.x, toTarget.X.x) && enough(size.y, toTarget.Y.y)))
        denominator /= 2;
    return Shrink(base64, size, target, toTarget, denominator);
}

} // namespace Quorvel::Host
