#include "host/draw/Photograph.h"

#include "host/draw/cairo/CairoSupport.h"
#include "host/draw/pixels/PixelOps.h"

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

#if defined(__x86_64__)
#include <immintrin.h>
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
    /// How many of each target pixel's taps weigh anything, from its first.
    std::vector<int> Used;

    /// `reach` is how far the photograph reaches across the target, in its pixels: beyond its stored pixels where the
    /// last one stands for part of a block of them only.
    Taps(int stored, int target, double scale, double origin, double reach)
        : Count(std::min(static_cast<int>(std::ceil(1 / scale)) + 1, stored)), First(target),
          Weights(static_cast<std::size_t>(target) * Count), Filled(target), Used(target)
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
            // Only a footprint past the last pixel has that pixel among its taps.
            if (after > 0)
                weights[stored - 1 - first] += static_cast<float>(after * scale);
            Used[t] = Count;
            while (Used[t] > 1 && weights[Used[t] - 1] == 0)
                --Used[t];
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

// A stored row's channels as floats, once, where each target row that weighs it took them again.
void WidenPlain(float* channels, const unsigned char* row, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        channels[i] = static_cast<float>(row[i]);
}

// One target row's sums at the photograph's width, from channel `from` on: the stored rows under it, each by its
// weight, added in turn.
void WeighFrom(std::size_t from, float* sums, const float* const* rows, const float* weights, std::size_t rowCount,
               std::size_t count)
{
    for (std::size_t i = from; i < count; ++i) {
        float sum = 0;
        for (std::size_t k = 0; k < rowCount; ++k)
            sum += weights[k] * rows[k][i];
        sums[i] = sum;
    }
}

void WeighPlain(float* sums, const float* const* rows, const float* weights, std::size_t rowCount, std::size_t count)
{
    WeighFrom(0, sums, rows, weights, rowCount, count);
}

// The compiler does not take whole rows a few channels at a time by itself; these do, each channel's sum added in
// the same order as above, so to the same bits.
#if defined(__SSE2__)
void WidenNarrow(float* channels, const unsigned char* row, std::size_t count)
{
    std::size_t i = 0;
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= count; i += 8) {
        const __m128i words = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + i)), zero);
        _mm_storeu_ps(channels + i, _mm_cvtepi32_ps(_mm_unpacklo_epi16(words, zero)));
        _mm_storeu_ps(channels + i + 4, _mm_cvtepi32_ps(_mm_unpackhi_epi16(words, zero)));
    }
    WidenPlain(channels + i, row + i, count - i);
}

void WeighNarrow(float* sums, const float* const* rows, const float* weights, std::size_t rowCount, std::size_t count)
{
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        __m128 sum = _mm_setzero_ps();
        for (std::size_t k = 0; k < rowCount; ++k)
            sum = _mm_add_ps(sum, _mm_mul_ps(_mm_set1_ps(weights[k]), _mm_loadu_ps(rows[k] + i)));
        _mm_storeu_ps(sums + i, sum);
    }
    WeighFrom(i, sums, rows, weights, rowCount, count);
}
#endif

#if defined(__x86_64__)
[[gnu::target("avx2")]] void WidenWide(float* channels, const unsigned char* row, std::size_t count)
{
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8)
        _mm256_storeu_ps(channels + i, _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(
                                           _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + i)))));
    WidenPlain(channels + i, row + i, count - i);
}

// With the rows' count known, their starts and weights stay in registers along the row.
template <std::size_t RowCount>
[[gnu::target("avx2")]] std::size_t WeighEights(float* sums, const float* const* rows, const float* weights,
                                                std::size_t rowCount, std::size_t count)
{
    const std::size_t n = RowCount ? RowCount : rowCount;
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        __m256 sum = _mm256_setzero_ps();
        for (std::size_t k = 0; k < n; ++k)
            sum = _mm256_add_ps(sum, _mm256_mul_ps(_mm256_broadcast_ss(weights + k), _mm256_loadu_ps(rows[k] + i)));
        _mm256_storeu_ps(sums + i, sum);
    }
    return i;
}

[[gnu::target("avx2")]] void WeighWide(float* sums, const float* const* rows, const float* weights,
                                       std::size_t rowCount, std::size_t count)
{
    const auto eights = rowCount == 2   ? WeighEights<2>
                        : rowCount == 3 ? WeighEights<3>
                        : rowCount == 4 ? WeighEights<4>
                                        : WeighEights<0>;
    WeighFrom(eights(sums, rows, weights, rowCount, count), sums, rows, weights, rowCount, count);
}

#endif

// What a target pixel is of its weighed channels and the alpha that the photograph fills of it.
std::uint32_t Finished(const std::array<float, 3>& channels, std::uint32_t alpha)
{
    const float share = static_cast<float>(alpha) / 255;
    const auto channel = [&](float value) { return std::min(Rounded(value * share), alpha); };
    return alpha << 24 | channel(channels[2]) << 16 | channel(channels[1]) << 8 | channel(channels[0]);
}

// One target row from the weighed row, whose pixels are blue, green and red, each pixel's channels taken down by what
// the photograph fills of it (`alphas`). A pixel's taps past the last that weighs anything are left out: they add
// nothing.
void AcrossPlain(std::uint32_t* out, const float* weighed, const Taps& across, const std::uint32_t* alphas)
{
    for (std::size_t t = 0; t < across.First.size(); ++t) {
        const float* pixel = &weighed[static_cast<std::size_t>(across.First[t]) * 3];
        const float* weight = &across.Weights[t * static_cast<std::size_t>(across.Count)];
        std::array<float, 3> channels{};
        for (int k = 0; k < across.Used[t]; ++k, pixel += 3)
            for (int c = 0; c < 3; ++c)
                channels[c] += weight[k] * pixel[c];
        out[t] = Finished(channels, alphas[t]);
    }
}

#if defined(__SSE2__)
// The same a pixel at a time, its three channels in one register. Four floats are read a pixel, which the row has
// room for past its last pixel.
[[gnu::always_inline]] inline std::uint32_t AcrossOne(const float* pixel, const float* weight, int count,
                                                      std::uint32_t alpha)
{
    const float share = static_cast<float>(alpha) / 255;
    __m128 sum = _mm_setzero_ps();
    for (int k = 0; k < count; ++k, pixel += 3)
        sum = _mm_add_ps(sum, _mm_mul_ps(_mm_set1_ps(weight[k]), _mm_loadu_ps(pixel)));
    // To the nearest as Rounded takes it, no channel above the alpha, and the fourth lane dropped.
    const __m128i rounded = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(sum, _mm_set1_ps(share)), _mm_set1_ps(0.5f)));
    const __m128i words =
        _mm_min_epi16(_mm_packs_epi32(rounded, rounded), _mm_set1_epi16(static_cast<std::int16_t>(alpha)));
    const auto bytes = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    return alpha << 24 | (bytes & 0xFFFFFF);
}

void AcrossNarrow(std::uint32_t* out, const float* weighed, const Taps& across, const std::uint32_t* alphas)
{
    for (std::size_t t = 0; t < across.First.size(); ++t)
        out[t] = AcrossOne(&weighed[static_cast<std::size_t>(across.First[t]) * 3],
                           &across.Weights[t * static_cast<std::size_t>(across.Count)], across.Used[t], alphas[t]);
}
#endif

#if defined(__x86_64__)
// Two target pixels at a time, one in each half of the register, each by its own taps: the pair runs to the longer
// of the two, the other's taps beyond its own weighing nothing.
[[gnu::target("avx2")]] void AcrossWide(std::uint32_t* out, const float* weighed, const Taps& across,
                                        const std::uint32_t* alphas)
{
    const std::size_t count = across.First.size();
    const auto taps = static_cast<std::size_t>(across.Count);
    std::size_t t = 0;
    for (; t + 2 <= count; t += 2) {
        const float* left = &weighed[static_cast<std::size_t>(across.First[t]) * 3];
        const float* right = &weighed[static_cast<std::size_t>(across.First[t + 1]) * 3];
        const float* weight = &across.Weights[t * taps];
        const int used = std::max(across.Used[t], across.Used[t + 1]);
        __m256 sum = _mm256_setzero_ps();
        for (int k = 0; k < used; ++k, left += 3, right += 3) {
            const __m256 by = _mm256_set_m128(_mm_broadcast_ss(weight + taps + k), _mm_broadcast_ss(weight + k));
            sum = _mm256_add_ps(sum, _mm256_mul_ps(by, _mm256_loadu2_m128(right, left)));
        }
        const __m256 half = _mm256_set1_ps(0.5f);
        __m256i words;
        if ((alphas[t] & alphas[t + 1]) == 255) {
            // Both whole: taken down by nothing, and no channel can pass the alpha, as packing to bytes keeps them.
            words = _mm256_cvttps_epi32(_mm256_add_ps(sum, half));
            words = _mm256_packs_epi32(words, words);
        } else {
            const __m256 share = _mm256_set_m128(_mm_set1_ps(static_cast<float>(alphas[t + 1]) / 255),
                                                 _mm_set1_ps(static_cast<float>(alphas[t]) / 255));
            const __m256i limit = _mm256_set_m128i(_mm_set1_epi16(static_cast<std::int16_t>(alphas[t + 1])),
                                                   _mm_set1_epi16(static_cast<std::int16_t>(alphas[t])));
            words = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(sum, share), half));
            words = _mm256_min_epi16(_mm256_packs_epi32(words, words), limit);
        }
        const __m256i bytes = _mm256_packus_epi16(words, words);
        out[t] = alphas[t] << 24 | (static_cast<std::uint32_t>(_mm256_cvtsi256_si32(bytes)) & 0xFFFFFF);
        out[t + 1] = alphas[t + 1] << 24 |
                     (static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm256_extracti128_si256(bytes, 1))) & 0xFFFFFF);
    }
    if (t < count)
        out[t] = AcrossOne(&weighed[static_cast<std::size_t>(across.First[t]) * 3], &across.Weights[t * taps],
                           across.Used[t], alphas[t]);
}
#endif

// The ways of shrinking, the narrowest first.
struct ShrinkForm
{
    void (*Widen)(float* channels, const unsigned char* row, std::size_t count);
    void (*Weigh)(float* sums, const float* const* rows, const float* weights, std::size_t rowCount, std::size_t count);
    void (*Across)(std::uint32_t* out, const float* weighed, const Taps& across, const std::uint32_t* alphas);
};

std::vector<ShrinkForm> ShrinkForms()
{
    std::vector<ShrinkForm> forms{{WidenPlain, WeighPlain, AcrossPlain}};
#if defined(__SSE2__)
    forms.push_back({WidenNarrow, WeighNarrow, AcrossNarrow});
#endif
#if defined(__x86_64__)
    if (HasWideRegisters())
        forms.push_back({WidenWide, WeighWide, AcrossWide});
#endif
    return forms;
}

// The widest the processor can run.
const std::vector<ShrinkForm>& Forms()
{
    static const std::vector<ShrinkForm> forms = ShrinkForms();
    return forms;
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
bool Shrink(std::string_view base64, Vec2 size, Bitmap& target, const Affine& toTarget, unsigned denominator,
            const ShrinkForm& form)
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
    // across. The rows each target row starts from only grow, so the last few read are all it needs: row r is kept,
    // as floats, in place r % down.Count.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    std::vector<unsigned char> decoded(rowBytes);
    std::vector<float> stored(rowBytes * down.Count);
    int read = 0;
    std::vector<float> weighed(rowBytes + 1);
    std::vector<const float*> rows;
    std::vector<float> weights;
    // The photograph is opaque, so what it fills of the footprint is the alpha; it changes only near its edges.
    std::vector<std::uint32_t> alphas(target.Width());
    float alphasFor = -1;
    for (int y = 0; y < target.Height(); ++y) {
        for (; read < down.First[y] + down.Count; ++read) {
            if (!photograph.Next(decoded.data())) {
                std::ranges::fill(target.Pixels(), 0u);
                return false;
            }
            form.Widen(&stored[rowBytes * (read % down.Count)], decoded.data(), rowBytes);
        }
        rows.clear();
        weights.clear();
        for (int k = 0; k < down.Count; ++k)
            if (const float weight = down.Weights[static_cast<std::size_t>(y) * down.Count + k]; weight > 0) {
                rows.push_back(&stored[rowBytes * ((down.First[y] + k) % down.Count)]);
                weights.push_back(weight);
            }
        if (rows.empty())
            std::ranges::fill(weighed, 0.0f);
        else
            form.Weigh(weighed.data(), rows.data(), weights.data(), rows.size(), rowBytes);
        if (down.Filled[y] != alphasFor) {
            alphasFor = down.Filled[y];
            for (int t = 0; t < target.Width(); ++t)
                alphas[t] = Rounded(255 * across.Filled[t] * alphasFor);
        }
        form.Across(target.Row(y), weighed.data(), across, alphas.data());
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
    return DrawPhotograph(base64, size, target, toTarget, static_cast<int>(Forms().size()) - 1);
}

int PhotographForms()
{
    return static_cast<int>(Forms().size());
}

bool DrawPhotograph(std::string_view base64, Vec2 size, Bitmap& target, const Affine& toTarget, int form)
{
    // Cairo filters a shrink of less than 4/3 between the nearest pixels, and one of more than 16 by no more than
    // 16 pixels.
    const auto filtered = [](float scale) { return 1 / scale >= 4.0 / 3 + 1e-3 && 1 / scale <= 16; };
    if (!Upright(toTarget) || !filtered(toTarget.X.x) || !filtered(toTarget.Y.y) || target.Pixels().empty())
        return false;
    return Shrink(base64, size, target, toTarget, 1, Forms().at(static_cast<std::size_t>(form)));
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
    return Shrink(base64, size, target, toTarget, denominator, Forms().back());
}

} // namespace Quorvel::Host
