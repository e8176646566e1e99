#include "host/draw/text/TextLayout.h"

#include "host/assets/AssetStore.h"
#include "host/base/Global.h"
#include "host/base/Log.h"
#include "host/draw/MemoryBudget.h"
#include "host/draw/Painter.h"
#include "host/draw/Sprite.h"
#include "host/draw/cairo/CairoSupport.h"
#include "host/draw/pixels/PixelOps.h"
#include "host/draw/text/Font.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <hb.h>
#include <mutex>
#include <pango/pangocairo.h>
#include <span>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
// Fontconfig links its caches by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

namespace Quorvel::Host {

namespace {

constexpr std::string_view InlineSpritePrefix = "Icons.Inline.";
// An inline sprite, in font sizes: its height, how far it hangs below the baseline, and the room beside it.
constexpr float SpriteHeight = 1.1f;
constexpr float SpriteDrop = 0.19f;
constexpr float SpriteGap = 0.16f;
constexpr float LargestRaster = 8192;

int ToPango(float units)
{
    return units > -1e6f && units < 1e6f ? static_cast<int>(std::lround(units * PANGO_SCALE)) : 0;
}

float FromPango(int units)
{
    return static_cast<float>(units) / PANGO_SCALE;
}

Rect FromPango(const PangoRectangle& rect)
{
    return Rect::FromSize({FromPango(rect.x), FromPango(rect.y)}, {FromPango(rect.width), FromPango(rect.height)});
}

Markup Read(std::string_view text, bool richText)
{
    const std::string bytes(text);
    const std::unique_ptr<char, FreedBy<g_free>> valid(
        g_utf8_make_valid(bytes.c_str(), static_cast<gssize>(bytes.size())));
    return richText ? Markup::Parse(valid.get()) : Markup{valid.get(), {}};
}

using FontDescription = std::unique_ptr<PangoFontDescription, FreedBy<pango_font_description_free>>;
using LayoutOf = std::unique_ptr<PangoLayout, FreedBy<g_object_unref>>;

// Metrics are not fitted to pixels, so that one layout serves every window size.
PangoContext* ContextOn(PangoFontMap* fonts)
{
    PangoContext* made = pango_font_map_create_context(fonts);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(made, false);
    return made;
}

FontDescription DescriptionOf(const TextStyle& style, float scale)
{
    FontDescription font(pango_font_description_new());
    pango_font_description_set_family(font.get(), Font::FamiliesOf(style.Font).c_str());
    pango_font_description_set_absolute_size(font.get(), std::max(ToPango(style.Size * scale), PANGO_SCALE));
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(std::clamp(style.Weight, 100, 1000)));
    pango_font_description_set_style(font.get(), style.Italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return font;
}

// What every text of a style is shaped with, mark-up aside.
void AddStyleAttributes(PangoAttrList* list, const TextStyle& style, float scale)
{
    // Prices and scores line up badly in the heading face's old-style figures.
    pango_attr_list_insert(list, pango_attr_font_features_new("lnum"));
    pango_attr_list_insert(list, pango_attr_insert_hyphens_new(false));
    if (style.Uppercase)
        pango_attr_list_insert(list, pango_attr_text_transform_new(PANGO_TEXT_TRANSFORM_UPPERCASE));
    if (style.LetterSpacing != 0)
        pango_attr_list_insert(list, pango_attr_letter_spacing_new(ToPango(style.LetterSpacing * style.Size * scale)));
    if (style.LineSpacing != 1)
        pango_attr_list_insert(list, pango_attr_line_height_new(style.LineSpacing));
}

// The largest whole font size, down to the smallest allowed, at which the extent that `measure` gives for a size fits
// the box. Each size tried is a font made. How far the text overflows at its own size tells about where it will fit,
// so the search starts there and its neighbour, and ends where halving alone would have: a smaller size never fits
// worse. Wrapped text shrinks both ways at once.
template <typename Measure>
float LargestFitting(float size, float smallest, bool wrap, Vec2 box, const Measure& measure)
{
    const auto fits = [&](Vec2 extent) { return extent.x <= box.x + 0.5f && extent.y <= box.y + 0.5f; };
    const Vec2 whole = measure(size);
    if (fits(whole))
        return size;
    float found = std::ceil(size * smallest);
    float tooLarge = std::ceil(size);
    const float tall = (box.y + 0.5f) / whole.y;
    float guess = std::floor(size * std::min((box.x + 0.5f) / whole.x, wrap ? std::sqrt(tall) : tall));
    for (int tried = 0; tried < 2 && guess > found && guess < tooLarge; ++tried) {
        const bool fitted = fits(measure(guess));
        (fitted ? found : tooLarge) = guess;
        guess += fitted ? 1 : -1;
    }
    while (tooLarge - found > 1) {
        const float middle = std::floor((found + tooLarge) / 2);
        (fits(measure(middle)) ? found : tooLarge) = middle;
    }
    return found;
}

// Opening a font at a size not shaped before costs a millisecond or more, nearly all of it Pango matching the font
// through fontconfig and measuring it, and a page opened for the first time may need ten. So the fonts of the labels
// being shown are opened ahead by workers, each into a font map of its own so that several open at once, while the
// page is still being built; a text is then shaped in the map its font went to, under that map's lock. A text whose
// font nobody asked for is shaped in the main thread's own map, which no worker touches.
class FontMaps
{
public:
    struct Map
    {
        PangoContext* Context = nullptr;
        /// Held around every use of the context and of what it made, since a worker may be opening a font in it.
        std::recursive_mutex Lock;
    };

    static FontMaps& Shared()
    {
        static FontMaps maps;
        return maps;
    }

    FontMaps()
    {
        ReadyShaping();
        _maps.emplace_back().Context = ContextOn(pango_cairo_font_map_get_default());
        for (int made = 0; made < Workers; ++made) {
            Map& map = _maps.emplace_back();
            map.Context = ContextOn(pango_cairo_font_map_new());
            _workers.emplace_back(std::make_unique<Worker>(map));
        }
    }

    /// The map that a text in the style's font is shaped in. On the main thread.
    Map& For(const TextStyle& style)
    {
        if (Map* const* known = Known(style))
            return **known;
        // Once shaped in the main thread's map, a font is open there and is not opened ahead again elsewhere.
        Map& chosen = *_chosen.try_emplace(NameOf(DescriptionOf(style, 1).get()), &_maps.front()).first->second;
        _byStyle.emplace(KeyOf(style), &chosen);
        return chosen;
    }

    /// A box to fit a text into, and the smallest scale it may shrink to.
    struct Fit
    {
        Vec2 Box;
        float Smallest = 1;
    };

    /// Has a worker open the style's font, unless a text has been shaped in it or one was asked to already, laying
    /// the text out in it. With a fit, the worker whose map has the font also opens the sizes that fitting the text
    /// tries, which a label that shrinks opens otherwise as it is first measured. On the main thread.
    void OpenAhead(std::string_view text, const TextStyle& style, const std::optional<Fit>& fit)
    {
        Map* const* known = Known(style);
        if (known && !fit)
            return;
        Map* map = known ? *known : nullptr;
        bool added = false;
        if (!map) {
            const auto chosen = _chosen.try_emplace(NameOf(DescriptionOf(style, 1).get()));
            if (chosen.second)
                chosen.first->second = &_workers[_next++ % _workers.size()]->Opens;
            map = chosen.first->second;
            added = chosen.second;
            _byStyle.emplace(KeyOf(style), map);
        }
        if (!added && !fit)
            return;
        // The main thread's own map is no worker's to open fonts in.
        const auto worker = std::ranges::find(_workers, map, [](const auto& each) { return &each->Opens; });
        if (worker != _workers.end())
            (*worker)->Add({DescriptionOf(style, 1), Read(text, style.RichText).Text, style, fit});
    }

    /// A face's families have changed, and with them the fonts its styles name.
    void ForgetStyles() { _byStyle.clear(); }

private:
    static constexpr int Workers = 4;

    // HarfBuzz frees what it keeps for all fonts (languages, shapers, font functions) as the process exits, in the
    // reverse of the order it first used them. Shaping once before the workers start puts that after these maps go,
    // and with them the workers, which would otherwise still be shaping as the exit frees it.
    static void ReadyShaping()
    {
        const std::unique_ptr<hb_buffer_t, FreedBy<hb_buffer_destroy>> buffer(hb_buffer_create());
        hb_buffer_add_utf8(buffer.get(), "a", 1, 0, 1);
        hb_buffer_guess_segment_properties(buffer.get());
        const std::unique_ptr<hb_font_t, FreedBy<hb_font_destroy>> font(hb_font_create(hb_face_get_empty()));
        hb_shape(font.get(), buffer.get(), nullptr, 0);
    }

    struct Opening
    {
        FontDescription Font;
        std::string Sample;
        TextStyle Style;
        std::optional<Fit> Fitting;
    };

    class Worker
    {
    public:
        explicit Worker(Map& opens) : Opens(opens), _thread([this](const std::stop_token& stop) { Serve(stop); }) {}

        void Add(Opening opening)
        {
            const std::lock_guard lock(_queueLock);
            (opening.Fitting ? _fitting : _queue).push_back(std::move(opening));
            _queueFilled.notify_one();
        }

        Map& Opens;

    private:
        void Serve(const std::stop_token& stop)
        {
            while (true) {
                Opening opening;
                {
                    std::unique_lock lock(_queueLock);
                    if (!_queueFilled.wait(lock, stop, [this] { return !_queue.empty() || !_fitting.empty(); }))
                        return;
                    // A page's fonts at their own sizes first: its labels are measured in them before any shrinks.
                    std::deque<Opening>& next = _queue.empty() ? _fitting : _queue;
                    opening = std::move(next.front());
                    next.pop_front();
                }
                // Measuring lays the sample out as a label would, which opens the font, its metrics and the glyphs.
                const std::lock_guard lock(Opens.Lock);
                const LayoutOf layout(pango_layout_new(Opens.Context));
                const std::unique_ptr<PangoAttrList, FreedBy<pango_attr_list_unref>> list(pango_attr_list_new());
                AddStyleAttributes(list.get(), opening.Style, 1);
                pango_layout_set_attributes(layout.get(), list.get());
                pango_layout_set_font_description(layout.get(), opening.Font.get());
                pango_layout_set_text(layout.get(), opening.Sample.c_str(), -1);
                PangoRectangle extent;
                pango_layout_get_extents(layout.get(), nullptr, &extent);
                if (opening.Fitting)
                    OpenFitted(layout.get(), opening.Font.get(), opening.Style, *opening.Fitting);
            }
        }

        // Tries the sizes as the label's fitting will, so that they are open when it does. Its mark-up is left
        // out, which may make it try another size now and then: it then opens that one itself. Each size is the
        // font asked for at another size: the faces' families are the main thread's, which may reset them meanwhile.
        static void OpenFitted(PangoLayout* layout, const PangoFontDescription* font, const TextStyle& style,
                               const Fit& fit)
        {
            const Vec2 box = fit.Box;
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
            pango_layout_set_width(layout, style.Wrap && box.x >= 0 ? ToPango(box.x + 0.1f) : -1);
            LargestFitting(style.Size, fit.Smallest, style.Wrap, box, [&](float fontSize) {
                const float scale = fontSize / style.Size;
                const std::unique_ptr<PangoAttrList, FreedBy<pango_attr_list_unref>> list(pango_attr_list_new());
                AddStyleAttributes(list.get(), style, scale);
                pango_layout_set_attributes(layout, list.get());
                const FontDescription sized(pango_font_description_copy(font));
                pango_font_description_set_absolute_size(sized.get(),
                                                         std::max(ToPango(style.Size * scale), PANGO_SCALE));
                pango_layout_set_font_description(layout, sized.get());
                PangoRectangle extent;
                pango_layout_get_extents(layout, nullptr, &extent);
                const Rect bounds = FromPango(extent);
                return Vec2{bounds.Width(), bounds.Height()};
            });
        }

        std::mutex _queueLock;
        std::condition_variable_any _queueFilled;
        std::deque<Opening> _queue;
        std::deque<Opening> _fitting;
        /// Last, so that it stops first.
        std::jthread _thread;
    };

    static std::string NameOf(const PangoFontDescription* font)
    {
        const std::unique_ptr<char, FreedBy<g_free>> name(pango_font_description_to_string(font));
        return name.get();
    }

    // What of a style names its font, so that a label shown again finds its map without a description made and named.
    using StyleKey = std::tuple<FontFace, int, int, bool>;

    struct StyleHash
    {
        std::size_t operator()(const StyleKey& key) const
        {
            const auto [face, size, weight, italic] = key;
            return std::hash<std::uint64_t>()(
                static_cast<std::uint64_t>(size) << 32 | static_cast<std::uint64_t>(weight) << 8 |
                static_cast<std::uint64_t>(face) << 1 | static_cast<std::uint64_t>(italic));
        }
    };

    static StyleKey KeyOf(const TextStyle& style)
    {
        return {style.Font, ToPango(style.Size), style.Weight, style.Italic};
    }

    Map* const* Known(const TextStyle& style) const
    {
        const auto known = _byStyle.find(KeyOf(style));
        return known == _byStyle.end() ? nullptr : &known->second;
    }

    /// The main thread's own first; a deque, so that the workers' references stay good.
    std::deque<Map> _maps;
    std::vector<std::unique_ptr<Worker>> _workers;
    std::unordered_map<std::string, Map*> _chosen;
    std::unordered_map<StyleKey, Map*, StyleHash> _byStyle;
    std::size_t _next = 0;
};

guint16 ToChannel(float fraction)
{
    return static_cast<guint16>(std::clamp(fraction, 0.0f, 1.0f) * 65535);
}

// Averages each four pixels of a row into one, `count` of them.
void Narrow(const std::uint32_t* wide, std::uint32_t* narrow, std::size_t count)
{
    std::size_t done = 0;
#ifdef __SSE2__
    for (; done + 4 <= count; done += 4, wide += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(narrow + done), AverageOfFours(wide));
#endif
    for (; done < count; ++done, wide += 4)
        narrow[done] = AverageOfFour(wide);
}

// Shaping is most of what measuring a text costs, and the same texts come back each time a screen opens. What a
// text measures in an arrangement, and the scale it was fitted at, are kept for the texts seen last.
class Measures
{
public:
    struct Key
    {
        std::string Text;
        TextStyle Style;
        TextLayout::Options Options;
        /// For a fitted scale: the box's height and the smallest scale allowed.
        Vec2 Fit{0, 0};

        bool operator==(const Key&) const = default;
    };

    const PangoRectangle* FindExtent(const Key& key) const { return Find(_extents, key); }
    void KeepExtent(Key key, const PangoRectangle& extent) { Keep(_extents, std::move(key), extent); }
    const float* FindScale(const Key& key) const { return Find(_scales, key); }
    void KeepScale(Key key, float scale) { Keep(_scales, std::move(key), scale); }
    void Clear()
    {
        _extents.clear();
        _scales.clear();
    }

    struct Hash
    {
        std::size_t operator()(const Key& key) const
        {
            std::size_t hash = std::hash<std::string>()(key.Text);
            const auto mix = [&hash](auto value) {
                hash ^= std::hash<decltype(value)>()(value) + 0x9E3779B97F4A7C15 + (hash << 6) + (hash >> 2);
            };
            const TextStyle& style = key.Style;
            for (const float value : {style.Size, style.LetterSpacing, style.LineSpacing, key.Options.Width,
                                      key.Options.FontScale, key.Options.CutAtHeight, key.Fit.x, key.Fit.y})
                mix(value);
            mix(static_cast<int>(style.Font) | static_cast<int>(style.Align) << 4 | style.Italic << 8 |
                style.Uppercase << 9 | style.Wrap << 10 | style.RichText << 11 | style.Weight << 12);
            return hash;
        }
    };

private:
    // Enough for every text of several screens; beyond it all is forgotten at once, which costs one shaping each.
    static constexpr std::size_t Most = 8192;

    template <class T>
    using Table = std::unordered_map<Key, T, Hash>;

    template <class T>
    static const T* Find(const Table<T>& table, const Key& key)
    {
        const auto found = table.find(key);
        return found == table.end() ? nullptr : &found->second;
    }

    template <class T>
    static void Keep(Table<T>& table, Key key, const T& value)
    {
        if (table.size() >= Most)
            table.clear();
        table.emplace(std::move(key), value);
    }

    Table<PangoRectangle> _extents;
    Table<float> _scales;
};

// A page opened again draws the same texts at the same sizes. Its labels are new, so what they painted is kept here,
// up to a budget, the least lately drawn going first.
class Renderings
{
public:
    Renderings() = default;
    Renderings(const Renderings&) = delete;
    Renderings& operator=(const Renderings&) = delete;
    ~Renderings() { Clear(); }

    struct Key
    {
        Measures::Key Arranged;
        float Scale = 0;
        Color Tint;

        bool operator==(const Key&) const = default;
    };

    const TextLayout::Rendering* Find(const Key& key)
    {
        const auto found = _index.find(key);
        if (found == _index.end())
            return nullptr;
        _budget.Use(found->second.Ticket);
        return &found->second.Kept;
    }

    void Keep(const Key& key, const TextLayout::Rendering& rendering)
    {
        // So that one long text cannot push out a hundred labels.
        constexpr std::size_t Largest = 1 << 20;
        const std::size_t bytes = BytesOf(rendering);
        if (bytes > Largest || _index.contains(key))
            return;
        const auto kept = _index.emplace(key, Entry{rendering}).first;
        // Let go for room, the budget has already forgotten it.
        kept->second.Ticket = _budget.Add(bytes, [this, key] { _index.erase(key); });
    }

    void Clear()
    {
        for (const auto& [key, entry] : _index)
            _budget.Remove(entry.Ticket);
        _index.clear();
    }

private:
    struct Hash
    {
        std::size_t operator()(const Key& key) const
        {
            std::size_t hash = Measures::Hash()(key.Arranged);
            for (const float value : {key.Scale, key.Tint.R, key.Tint.G, key.Tint.B, key.Tint.A})
                hash ^= std::hash<float>()(value) + 0x9E3779B97F4A7C15 + (hash << 6) + (hash >> 2);
            return hash;
        }
    };

    static std::size_t BytesOf(const TextLayout::Rendering& rendering)
    {
        return rendering.Pixels->Ink.Pixels().size() * sizeof(std::uint32_t) + 256;
    }

    struct Entry
    {
        TextLayout::Rendering Kept;
        MemoryBudget::Ticket Ticket = 0;
    };

    // A budget of their own: the texts of every page seen would fill whatever room the art leaves.
    MemoryBudget _budget{8 << 20};
    // The budget keeps the order of use.
    std::unordered_map<Key, Entry, Hash> _index;
};

// The fits that workers were asked to open the sizes of. Each search holds its font map's lock while it lays the text
// out at several sizes, where the main thread may want to shape.
class FitsAsked
{
public:
    /// Whether it is new.
    bool Add(Measures::Key key)
    {
        if (_keys.size() >= Most)
            _keys.clear();
        return _keys.insert(std::move(key)).second;
    }
    void Clear() { _keys.clear(); }

private:
    static constexpr std::size_t Most = 8192;
    std::unordered_set<Measures::Key, Measures::Hash> _keys;
};

} // namespace

struct TextLayout::State
{
    struct InlineSprite
    {
        std::size_t Index = 0;
        std::shared_ptr<Sprite> Art;
        std::optional<Color> Tint;
        // Before the font scale.
        float FontSize = 0;

        Vec2 Size(float fontScale) const { return Art->Size() * (FontSize * fontScale * SpriteHeight / Art->Size().y); }
    };

    const Markup::Span* InnermostAt(std::size_t index, std::initializer_list<Markup::Kind> kinds) const;
    float SizeOf(const Markup::Span* span) const;
    void FindSprites();
    void SetAttributes();
    std::vector<std::pair<int, int>> RowsOfLines(float scale, Vec2 corner) const;
    void PaintLines(Bitmap& target, Vec2 scale, Vec2 corner, Color color, int top = 0,
                    std::span<const std::pair<int, int>> reach = {}) const;
    void PaintNarrowed(Bitmap& target, float scale, Vec2 corner, Color color) const;
    void PaintSprites(Bitmap& target, float scale, Vec2 corner, Color color) const;

    Measures::Key MeasureKey(Vec2 fit = {0, 0}) const { return {Source, Style, Arranged, fit}; }
    /// The arrangement as Pango is given it: a label that neither wraps nor is cut is laid out alike in any width.
    Measures::Key ExtentKey() const
    {
        Options given = Arranged;
        const bool cut = given.CutAtHeight >= 0;
        if (!(given.Width >= 0 && (Style.Wrap || cut)))
            given.Width = TextLayout::Unlimited;
        if (cut && !Style.Wrap)
            given.CutAtHeight = 0;
        return {Source, Style, given};
    }
    PangoRectangle LogicalExtent();

    /// As given, mark-up and all.
    std::string Source;
    TextStyle Style;
    Markup Content;
    std::vector<InlineSprite> Sprites;
    /// Where the text is shaped. Every use of Layout holds its lock.
    FontMaps::Map* Fonts = nullptr;
    LayoutOf Layout;
    Options Arranged;
    // Pango aligns only within a width that it also wraps at, so unwrapped text is moved by hand.
    float Shift = 0;
    /// The logical extent of the present arrangement, before the shift, once it has been asked for.
    std::optional<PangoRectangle> Extent;
    /// While a scale to fit is looked for, words are not broken, which the kept measures do not allow for.
    bool Fitting = false;

    Rendering Last;
    float LastScale = 0;
    Color LastColor;
};

const Markup::Span* TextLayout::State::InnermostAt(std::size_t index, std::initializer_list<Markup::Kind> kinds) const
{
    const Markup::Span* found = nullptr;
    for (const Markup::Span& span : Content.Spans)
        if (span.Begin <= index && index < span.End && std::ranges::count(kinds, span.Type) > 0)
            found = &span;
    return found;
}

float TextLayout::State::SizeOf(const Markup::Span* span) const
{
    if (!span)
        return Style.Size;
    return span->Type == Markup::Kind::Size ? span->Size : span->Size * Style.Size;
}

void TextLayout::State::FindSprites()
{
    for (const Markup::Span& span : Content.Spans) {
        if (span.Type != Markup::Kind::Sprite)
            continue;
        const std::string address = std::string(InlineSpritePrefix) + span.Name;
        InlineSprite sprite{span.Begin, AssetStore::Find<Sprite>(address), span.Tint,
                            SizeOf(InnermostAt(span.Begin, {Markup::Kind::Size, Markup::Kind::RelativeSize}))};
        if (const Markup::Span* colored = InnermostAt(span.Begin, {Markup::Kind::Color}); colored && !sprite.Tint)
            sprite.Tint = colored->Tint;
        if (sprite.Art)
            Sprites.push_back(std::move(sprite));
        else
            Log::Fault("A text shows the missing sprite " + address);
    }
}

void TextLayout::State::SetAttributes()
{
    const std::unique_ptr<PangoAttrList, FreedBy<pango_attr_list_unref>> list(pango_attr_list_new());
    const auto add = [&](PangoAttribute* attribute, const Markup::Span* span = nullptr) {
        if (span) {
            attribute->start_index = static_cast<guint>(span->Begin);
            attribute->end_index = static_cast<guint>(span->End);
        }
        pango_attr_list_insert(list.get(), attribute);
    };
    const float scale = Arranged.FontScale;
    AddStyleAttributes(list.get(), Style, scale);

    auto sprite = Sprites.begin();
    for (const Markup::Span& span : Content.Spans) {
        switch (span.Type) {
        case Markup::Kind::Bold:
            add(pango_attr_weight_new(PANGO_WEIGHT_ULTRABOLD), &span);
            break;
        case Markup::Kind::Italic:
            add(pango_attr_style_new(PANGO_STYLE_ITALIC), &span);
            break;
        case Markup::Kind::Underline:
            add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), &span);
            break;
        case Markup::Kind::Color: {
            // A colour span is read only with its colour.
            const Color tint = span.Tint.value_or(Color{0, 0, 0, 1});
            add(pango_attr_foreground_new(ToChannel(tint.R), ToChannel(tint.G), ToChannel(tint.B)), &span);
            // Pango takes an alpha of zero for "not set".
            add(pango_attr_foreground_alpha_new(std::max<guint16>(ToChannel(tint.A), 1)), &span);
            break;
        }
        case Markup::Kind::Size:
        case Markup::Kind::RelativeSize:
            add(pango_attr_size_new_absolute(ToPango(SizeOf(&span) * scale)), &span);
            break;
        case Markup::Kind::Sprite: {
            PangoRectangle ink{}, room{};
            if (sprite != Sprites.end() && sprite->Index == span.Begin) {
                const Vec2 size = sprite->Size(scale);
                const float fontSize = (sprite++)->FontSize * scale;
                const bool last = span.End == Content.Text.size();
                ink = room = {0, ToPango(fontSize * SpriteDrop - size.y), ToPango(size.x), ToPango(size.y)};
                room.width += last || Content.Text[span.End] == ' ' ? 0 : ToPango(fontSize * SpriteGap);
            }
            add(pango_attr_shape_new(&ink, &room), &span);
            break;
        }
        case Markup::Kind::Link:
            break;
        }
    }
    pango_layout_set_attributes(Layout.get(), list.get());
    pango_layout_set_font_description(Layout.get(), DescriptionOf(Style, scale).get());
}

// The rows of the picture that each line can reach, from the ink it measured: hinting at the drawn size and the
// baseline's rounding move it by a pixel at most.
std::vector<std::pair<int, int>> TextLayout::State::RowsOfLines(float scale, Vec2 corner) const
{
    constexpr float Slack = 3;
    std::vector<std::pair<int, int>> rows;
    const std::unique_ptr<PangoLayoutIter, FreedBy<pango_layout_iter_free>> line(pango_layout_get_iter(Layout.get()));
    do {
        PangoRectangle ink;
        pango_layout_iter_get_line_extents(line.get(), &ink, nullptr);
        const Rect reach = FromPango(ink);
        rows.emplace_back(static_cast<int>(std::floor((reach.Min.y - corner.y) * scale - Slack)),
                          static_cast<int>(std::ceil((reach.Max.y - corner.y) * scale + Slack)));
    } while (pango_layout_iter_next_line(line.get()));
    return rows;
}

// Line by line, to put each baseline on a whole pixel. The target holds the rows from `top` down; given the rows each
// line reaches, only those that reach the target are drawn.
void TextLayout::State::PaintLines(Bitmap& target, Vec2 scale, Vec2 corner, Color color, int top,
                                   std::span<const std::pair<int, int>> reach) const
{
    const CairoContext context = ContextOn(target);
    // Moved by whole rows, each glyph lands where it would on the whole picture.
    cairo_translate(context.get(), 0, -top);
    cairo_scale(context.get(), scale.x, scale.y);
    cairo_set_source_rgb(context.get(), color.R, color.G, color.B);
    const std::unique_ptr<PangoLayoutIter, FreedBy<pango_layout_iter_free>> line(pango_layout_get_iter(Layout.get()));
    for (std::size_t index = 0;; ++index) {
        if (reach.empty() || (reach[index].second > top && reach[index].first < top + target.Height())) {
            PangoRectangle extent;
            pango_layout_iter_get_line_extents(line.get(), nullptr, &extent);
            const float baseline = FromPango(pango_layout_iter_get_baseline(line.get())) - corner.y;
            cairo_move_to(context.get(), FromPango(extent.x) + Shift - corner.x,
                          std::round(baseline * scale.y) / scale.y);
            pango_cairo_show_layout_line(context.get(), pango_layout_iter_get_line_readonly(line.get()));
        }
        if (!pango_layout_iter_next_line(line.get()))
            break;
    }
}

// Cairo puts glyphs on whole pixels, which spaces small text unevenly; drawn four times as wide they fall right. The
// wide picture is drawn a band of rows at a time into room kept for it and narrowed into the target, so that it never
// touches fresh memory: the terms over the loading screen took some 5 MB of it. A band ends only between the rows that
// lines reach, since a glyph cut by a band's edge may not paint as it does whole.
void TextLayout::State::PaintNarrowed(Bitmap& target, float scale, Vec2 corner, Color color) const
{
    constexpr int Stretch = 4;
    // A megabyte: the band stays in the cache while it is narrowed. A line taller than that has room made for it.
    constexpr std::size_t Room = 1 << 18;
    thread_local std::vector<std::uint32_t> room;
    const std::vector<std::pair<int, int>> lines = RowsOfLines(scale, corner);
    const auto cuts = [&](int row) {
        return row >= target.Height() || std::ranges::none_of(lines, [row](const auto& reach) {
                   return reach.first < row && row < reach.second;
               });
    };
    const int width = target.Width() * Stretch;
    const int rows = std::max(1, static_cast<int>(Room / static_cast<std::size_t>(width)));
    for (int top = 0; top < target.Height();) {
        int end = std::min(top + rows, target.Height());
        while (end > top + 1 && !cuts(end))
            --end;
        if (!cuts(end))
            for (end = std::min(top + rows, target.Height()); !cuts(end) && end < target.Height();)
                ++end;
        const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(end - top);
        if (room.size() < pixels)
            room.resize(std::max(pixels, Room));
        Bitmap band = Bitmap::Over(room.data(), width, end - top);
        std::ranges::fill(band.Pixels(), 0);
        PaintLines(band, {scale * Stretch, scale}, corner, color, top, lines);
        Narrow(band.Pixels().data(), target.Row(top), static_cast<std::size_t>(target.Width()) * (end - top));
        top = end;
    }
}

void TextLayout::State::PaintSprites(Bitmap& target, float scale, Vec2 corner, Color color) const
{
    const auto painter = Painter::On(target);
    const std::unique_ptr<PangoLayoutIter, FreedBy<pango_layout_iter_free>> run(pango_layout_get_iter(Layout.get()));
    do {
        // A sprite that an ellipsis has cut off has no run of its own.
        const PangoLayoutRun* shown = pango_layout_iter_get_run_readonly(run.get());
        if (!shown || shown->item->analysis.flags & PANGO_ANALYSIS_FLAG_IS_ELLIPSIS)
            continue;
        const auto index = static_cast<std::size_t>(shown->item->offset);
        const auto sprite = std::ranges::find(Sprites, index, &InlineSprite::Index);
        if (sprite == Sprites.end())
            continue;
        PangoRectangle extent;
        pango_layout_iter_get_run_extents(run.get(), nullptr, &extent);
        const Vec2 size = sprite->Size(Arranged.FontScale);
        const float bottom =
            FromPango(pango_layout_iter_get_baseline(run.get())) + sprite->FontSize * Arranged.FontScale * SpriteDrop;
        painter->Draw(*sprite->Art->RasterAt(size * scale),
                      Rect::FromSize({FromPango(extent.x) + Shift - corner.x, corner.y - bottom}, size),
                      Flipped({0, 0}, Vec2{scale}), Paint::Solid(sprite->Tint.value_or(color)));
    } while (pango_layout_iter_next_run(run.get()));
}

PangoRectangle TextLayout::State::LogicalExtent()
{
    if (Extent)
        return *Extent;
    Measures& measures = Global<Measures>();
    if (const PangoRectangle* kept = Fitting ? nullptr : measures.FindExtent(ExtentKey())) {
        Extent = *kept;
        return *Extent;
    }
    PangoRectangle extent;
    pango_layout_get_extents(Layout.get(), nullptr, &extent);
    Extent = extent;
    if (!Fitting)
        measures.KeepExtent(ExtentKey(), extent);
    return extent;
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : _state(std::make_unique<State>())
{
    _state->Source = text;
    _state->Style = style;
    _state->Content = Read(text, style.RichText);
    _state->FindSprites();
    _state->Fonts = &FontMaps::Shared().For(style);
    const std::lock_guard lock(_state->Fonts->Lock);
    _state->Layout.reset(pango_layout_new(_state->Fonts->Context));
    _state->SetAttributes();

    PangoLayout* layout = _state->Layout.get();
    pango_layout_set_text(layout, _state->Content.Text.c_str(), -1);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, style.Align == TextAlign::Left    ? PANGO_ALIGN_LEFT
                                       : style.Align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                         : PANGO_ALIGN_CENTER);
}

TextLayout::~TextLayout()
{
    const std::lock_guard lock(_state->Fonts->Lock);
    _state.reset();
}

void TextLayout::OpenFontAhead(std::string_view text, const TextStyle& style, Vec2 box, float smallest)
{
    // A label not laid out yet has no box to search in; a fit found before is kept, and its fonts are open; one
    // asked for already is not asked again as a list's cells show the same text in turn.
    Measures::Key fitted{std::string(text), style, {box.x}, {box.y, smallest}};
    const Measures* measures = ExistingGlobal<Measures>();
    const bool search = smallest < 1 && box.x > 0 && box.y > 0 && !(measures && measures->FindScale(fitted)) &&
                        Global<FitsAsked>().Add(std::move(fitted));
    FontMaps::Shared().OpenAhead(text, style, search ? std::optional<FontMaps::Fit>({box, smallest}) : std::nullopt);
}

void TextLayout::ForgetMeasures()
{
    FontMaps::Shared().ForgetStyles();
    if (Measures* measures = ExistingGlobal<Measures>())
        measures->Clear();
    if (FitsAsked* asked = ExistingGlobal<FitsAsked>())
        asked->Clear();
    if (Renderings* renderings = ExistingGlobal<Renderings>())
        renderings->Clear();
}

const std::string& TextLayout::PlainText() const
{
    return _state->Content.Text;
}

void TextLayout::Arrange(const Options& options)
{
    const std::lock_guard lock(_state->Fonts->Lock);
    State& state = *_state;
    if (options == state.Arranged)
        return;
    const bool rescaled = options.FontScale != state.Arranged.FontScale;
    state.Arranged = options;
    state.Extent.reset();
    state.Last = {};
    if (rescaled)
        state.SetAttributes();

    PangoLayout* layout = state.Layout.get();
    const bool cut = options.CutAtHeight >= 0;
    const bool bounded = options.Width >= 0 && (state.Style.Wrap || cut);
    // The slack keeps a box made exactly as wide as the text from wrapping it.
    pango_layout_set_width(layout, bounded ? ToPango(options.Width + 0.1f) : -1);
    pango_layout_set_ellipsize(layout, cut ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
    pango_layout_set_height(layout, cut && state.Style.Wrap ? ToPango(options.CutAtHeight + 0.1f) : -1);
    state.Shift = 0;
    if (!bounded && options.Width >= 0 && state.Style.Align != TextAlign::Left)
        state.Shift = (options.Width - Bounds().Width()) * (state.Style.Align == TextAlign::Right ? 1 : 0.5f);
}

float TextLayout::ScaleToFit(Vec2 box, float smallest)
{
    const std::lock_guard lock(_state->Fonts->Lock);
    // In whole font sizes, so that few fonts are ever made.
    State& state = *_state;
    const float size = state.Style.Size;
    Measures::Key key = state.MeasureKey({box.y, smallest});
    key.Options = {box.x};
    if (const float* kept = Global<Measures>().FindScale(key))
        return *kept;
    pango_layout_set_wrap(state.Layout.get(), PANGO_WRAP_WORD);
    state.Fitting = true;
    state.Extent.reset();
    const float found = LargestFitting(size, smallest, state.Style.Wrap, box, [&](float fontSize) {
        Arrange({box.x, fontSize / size});
        const Rect bounds = Bounds();
        return Vec2{bounds.Width(), bounds.Height()};
    });
    pango_layout_set_wrap(state.Layout.get(), PANGO_WRAP_WORD_CHAR);
    state.Fitting = false;
    state.Extent.reset();
    Global<Measures>().KeepScale(std::move(key), found / size);
    return found / size;
}

Rect TextLayout::Bounds() const
{
    const std::lock_guard lock(_state->Fonts->Lock);
    PangoRectangle extent = _state->LogicalExtent();
    extent.x += ToPango(_state->Shift);
    return FromPango(extent);
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const
{
    const std::lock_guard lock(_state->Fonts->Lock);
    int index = 0, trailing = 0;
    if (!pango_layout_xy_to_index(_state->Layout.get(), ToPango(point.x - _state->Shift), ToPango(point.y), &index,
                                  &trailing))
        return std::nullopt;
    const Markup::Span* link = _state->InnermostAt(static_cast<std::size_t>(index), {Markup::Kind::Link});
    return link ? std::optional(link->Name) : std::nullopt;
}

std::size_t TextLayout::IndexAt(Vec2 point) const
{
    const std::lock_guard lock(_state->Fonts->Lock);
    int index = 0, trailing = 0;
    pango_layout_xy_to_index(_state->Layout.get(), ToPango(point.x - _state->Shift), ToPango(point.y), &index,
                             &trailing);
    const char* text = PlainText().c_str();
    return static_cast<std::size_t>(g_utf8_offset_to_pointer(text + index, trailing) - text);
}

Rect TextLayout::CaretAt(std::size_t index) const
{
    const std::lock_guard lock(_state->Fonts->Lock);
    PangoRectangle caret;
    pango_layout_get_cursor_pos(_state->Layout.get(), static_cast<int>(std::min(index, PlainText().size())), &caret,
                                nullptr);
    caret.x += ToPango(_state->Shift);
    return FromPango(caret);
}

const TextLayout::Rendering& TextLayout::Render(float scale, Color color)
{
    const std::lock_guard lock(_state->Fonts->Lock);
    State& state = *_state;
    if (state.Last.Pixels && state.LastScale == scale && state.LastColor == color)
        return state.Last;
    state.LastScale = scale;
    state.LastColor = color;
    const Renderings::Key key{state.MeasureKey(), scale, color};
    if (const Rendering* kept = Global<Renderings>().Find(key)) {
        state.Last = *kept;
        return state.Last;
    }

    PangoRectangle extent;
    pango_layout_get_extents(state.Layout.get(), &extent, nullptr);
    const Rect ink = FromPango(extent);
    scale = std::min(scale, LargestRaster / std::max({ink.Width(), ink.Height(), 1.0f}));
    constexpr float Margin = 2;
    const Vec2 corner{(std::floor((ink.Min.x + state.Shift) * scale) - Margin) / scale,
                      (std::floor(ink.Min.y * scale) - Margin) / scale};
    const Vec2 pixels{std::ceil(ink.Width() * scale) + 2 * Margin + 1,
                      std::ceil(ink.Height() * scale) + 2 * Margin + 1};

    Bitmap bitmap;
    if (state.Style.Size * scale < 48 && pixels.x < LargestRaster / 4) {
        bitmap = Bitmap::ForOverwrite(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        state.PaintNarrowed(bitmap, scale, corner, color);
    } else {
        bitmap = Bitmap(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        state.PaintLines(bitmap, Vec2{scale}, corner, color);
    }
    if (!state.Sprites.empty())
        state.PaintSprites(bitmap, scale, corner, color);

    state.Last = {Raster::Trimmed(std::move(bitmap)), Rect::FromSize(corner, pixels / scale)};
    Global<Renderings>().Keep(key, state.Last);
    return state.Last;
}

} // namespace Quorvel::Host
