/*
 * Builds one instance of a NodePlan in two passes. AddSubtree makes the nodes and components and
 * records them depth first in _entries; ReadFields then sets the fields, so a reference can point
 * forward to a node that comes later in the file. Source is the view a field's reader gets of the
 * written text, and it resolves references and handlers from the node that holds the field. Hooks
 * wait for Finish at the end, and an exception before that makes the Construction destroy what was
 * built.
 */
#include "host/scene/SceneBuilder.h"

#include "host/assets/AssetStore.h"
#include "host/base/TypeInfo.h"
#include "host/base/TypeName.h"
#include "host/scene/RectShorthand.h"
#include "host/scene/SceneFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace Quorvel::Host {

namespace {

// Strips blanks but not tabs or line breaks; a text of blanks comes out empty.
std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// Takes the first component, in order, whose own class has the method; a null type lets each
// component try. A null Method in the result means nothing was found.
Handlers::Call FindMethodOn(const Node& node, const TypeInfo* type, std::string_view name)
{
    for (Component* component : node.Components())
        if (!type || type->IsInstance(*component))
            if (const MethodInfo* method = TypeRegistry::Of(*component).FindMethod(name))
                return {component, method, {}};
    return {};
}

} // namespace

SceneBuilder::SceneBuilder(const NodePlan& root, Node* parent) : _root(root), _construction(root.Name, parent) {}

Node& SceneBuilder::Build(Keep keep)
{
    Node& root = _construction.Root();
    AddSubtree(_root, root, 0, 0);
    // For Keep::World the position in the plan is meant as a world position, so it replaces the
    // local one that AddSubtree set.
    if (keep == Keep::World)
        root.SetWorldPosition(_root.Place.AnchoredPosition);
    for (std::size_t index = 0; index < _entries.size(); ++index)
        ReadFields(index);
    return _construction.Finish();
}

// Fills _entries in depth-first order. For a root with two children, the first of which has a
// child, the indices are 0, 1, 2 and 3, and End is 4 for the root, 3 for the first child, 3 for
// its child and 4 for the second. The root is its own parent, index 0.
void SceneBuilder::AddSubtree(const NodePlan& plan, Node& node, std::size_t parent, int depth)
{
    const std::size_t index = _entries.size();
    _entries.push_back({&plan, &node, parent, depth});
    node.SetPlacement(plan.Place);
    node.SetLocalScale(plan.Scale);
    node.SetRotation(plan.Rotation);
    node.SetLocalZ(plan.Z);
    node.SetLayer(plan.Layer);
    node.SetActive(plan.Active);
    for (const ComponentPlan& component : plan.Components) {
        // Checked here as well as in AddComponent because only here is the line in the file known.
        if (!component.Class->CanCreate())
            component.Where.Fail(component.Class->Name() + " is abstract or has no public default constructor");
        _construction.AddComponent(node, *component.Class);
    }
    for (const NodePlan& child : plan.Children)
        AddSubtree(child, _construction.AddNode(child.Name, node), index, depth + 1);
    // Goes by index, since the calls above may have moved the entries.
    _entries[index].End = _entries.size();
}

void SceneBuilder::ReadFields(std::size_t index)
{
    const Entry& entry = _entries[index];
    for (std::size_t i = 0; i < entry.Plan->Components.size(); ++i) {
        const ComponentPlan& plan = entry.Plan->Components[i];
        for (const FieldPlan& field : plan.Fields) {
            const Source source(*this, index, field);
            try {
                // The lookup by name is kept in the plan, so later builds from it skip the search
                // as long as the class is the same.
                if (field.InfoOf != plan.Class) {
                    field.Info = plan.Class->FindField(field.Name);
                    field.InfoOf = plan.Class;
                }
                // AddSubtree added the components in the plan's order, so the same index finds the
                // built one.
                field.Info->Read(*entry.Built->Components()[i], source);
            } catch (const SceneFileError&) {
                throw;
            } catch (const std::exception& error) {
                // What the source threw says where already; what a setter or a loader threw does not.
                const std::string message = error.what();
                throw SceneFileError(message.starts_with(*field.Where.File) ? message
                                                                            : source.Location() + ": " + message);
            }
        }
    }
}

// Finds the best match for a path below top. Nodes written in the same file as the reference win
// over others, then the shallower wins, then the earlier. Only the first name is matched here; in
// "Row/Label" each Row is asked for its Label, and a Row without one doesn't count.
Node* SceneBuilder::FindWithin(std::size_t top, std::string_view path, const SourceLine& writtenAt) const
{
    const std::size_t slash = path.find('/');
    const auto rank = [&](const Entry& entry) {
        return std::pair(entry.Plan->Where.File != writtenAt.File, entry.Depth);
    };
    const Entry* best = nullptr;
    Node* found = nullptr;
    // The top itself counts only when nothing below it does.
    for (std::size_t index = top + 1; index <= _entries[top].End; ++index) {
        // The index End stands for top itself, which is thus tried last.
        const bool isTop = index == _entries[top].End;
        const Entry& entry = _entries[isTop ? top : index];
        if (entry.Plan->Name != path.substr(0, slash) || (best && (isTop || rank(*best) <= rank(entry))))
            continue;
        if (Node* node = slash == path.npos ? entry.Built : entry.Built->Find(path.substr(slash + 1))) {
            best = &entry;
            found = node;
        }
    }
    return found;
}

SceneBuilder::Source::Source(const SceneBuilder& builder, std::size_t holder, const FieldPlan& field)
    : _builder(builder), _holder(holder), _field(field)
{
}

// Lets a field written with one child element read like the plain value; with none, the
// attribute's own text counts.
const FieldPlan& SceneBuilder::Source::Single() const
{
    if (_field.Items.size() > 1)
        Fail("it is not a list");
    return _field.Items.empty() ? _field : _field.Items.front();
}

std::string_view SceneBuilder::Source::Text() const
{
    return Single().Text;
}

// Child elements come first, then the words of the text, so "a, b" gives two items. The item made
// for a word lives only during its visit, so a visitor must not keep the source.
void SceneBuilder::Source::ForEachItem(const std::function<void(const FieldSource&)>& visit) const
{
    for (const FieldPlan& item : _field.Items)
        visit(Source(_builder, _holder, item));
    for (const std::string_view word : SplitWords(_field.Text)) {
        const FieldPlan item{_field.Name, _field.Where, std::string(word)};
        visit(Source(_builder, _holder, item));
    }
}

void SceneBuilder::Source::ForEachMember(const std::function<void(std::string_view, const FieldSource&)>& visit) const
{
    if (!Text().empty())
        Fail(fmt::format("a record is written as an element: <{} field=\"...\"/>", _field.Name));
    for (const FieldPlan& member : Single().Fields)
        visit(member.Name, Source(_builder, _holder, member));
}

// Resolves "#" to the holder, "#.." to its parent, and "#Name" or "#Name/Child" by a search that
// widens one ancestor at a time, so the nearest match is found first.
Node& SceneBuilder::Source::FindNode(std::string_view reference) const
{
    if (!reference.starts_with('#'))
        Fail(fmt::format("a reference is written '#{}'", reference));
    const std::string_view path = reference.substr(1);
    const std::vector<Entry>& entries = _builder._entries;
    if (path.empty())
        return *entries[_holder].Built;
    if (path == ".." && _holder != 0)
        return *entries[entries[_holder].Parent].Built;

    for (std::size_t top = _holder;; top = entries[top].Parent) {
        if (Node* node = _builder.FindWithin(top, path, _field.Where))
            return *node;
        // The search stops at the root of the file that wrote the reference, so a template's
        // reference doesn't reach into the screen that uses it.
        if (top == 0 || std::ranges::count(entries[top].Plan->RootOf, _field.Where.File) > 0)
            Fail(fmt::format("there is no node '{}'", path));
    }
}

// Empty text means null. The node itself is offered before its components, which are tried in
// order.
Object* SceneBuilder::Source::Resolve(bool (*accepts)(Object&)) const
{
    if (Text().empty())
        return nullptr;
    Node& node = FindNode(Text());
    if (accepts(node))
        return &node;
    for (Component* component : node.Components())
        if (accepts(*component))
            return component;
    Fail(fmt::format("'{}' has no component of the class that this field takes", node.Name()));
}

Color SceneBuilder::Source::AsColor() const
{
    // The theme was taken when the builder was made, so one build uses one theme throughout.
    const std::optional<Color> color = _builder._theme->FindColor(Text());
    if (!color)
        Fail(fmt::format("'{}' is neither #RRGGBB nor a colour of the theme", Text()));
    return *color;
}

std::string SceneBuilder::Source::Location() const
{
    return fmt::format("{}:{}: {}", *_field.Where.File, _field.Where.Line, _field.Name);
}

// Reads calls parted by semicolons, such as "Close; Show(#Panel)". Empty pieces are skipped, so a
// trailing semicolon does no harm, but an argument can't contain one. A method without parameters
// must be written without parentheses.
Handlers SceneBuilder::Source::AsHandlers() const
{
    std::vector<Handlers::Call> calls;
    for (const auto piece : std::views::split(Text(), ';')) {
        const std::string_view text = Trimmed({piece.begin(), piece.end()});
        if (text.empty())
            continue;
        const std::size_t open = text.find('(');
        Handlers::Call call = FindHandler(text.substr(0, open));
        if (call.Method->Parameters.size() > 1)
            Fail(fmt::format("{} takes more than one argument", call.Method->Name));
        if (open != text.npos) {
            if (!text.ends_with(')') || call.Method->Parameters.empty() || !call.Method->Parameters[0]->Read)
                Fail(fmt::format("{} cannot take the argument in '{}'", call.Method->Name, text));
            // For "Show(#Panel)" open is 4 and the size 12, so this takes 6 characters from 5:
            // "#Panel". It is read with the same holder, so the reference resolves as it would in
            // the field itself.
            const FieldPlan argument{_field.Name, _field.Where,
                                     std::string(text.substr(open + 1, text.size() - open - 2))};
            call.Argument = call.Method->Parameters[0]->Read(Source(_builder, _holder, argument));
        }
        calls.push_back(std::move(call));
    }
    return Handlers(std::move(calls));
}

// Splits at the last dot. "#Panel.Show" looks on that node alone, "Show" on the holder and its
// ancestors, and "Menu.Show" on components of that class, first along the ancestors and then
// throughout the build.
Handlers::Call SceneBuilder::Source::FindHandler(std::string_view text) const
{
    const std::size_t dot = text.rfind('.');
    const std::string_view owner = dot == text.npos ? std::string_view() : text.substr(0, dot);
    // Without a dot, npos + 1 wraps to 0 and the whole text is the method.
    const std::string_view method = text.substr(dot + 1);
    const std::vector<Entry>& entries = _builder._entries;

    std::vector<const Node*> candidates;
    const TypeInfo* type = nullptr;
    if (owner.starts_with('#')) {
        candidates.push_back(&FindNode(owner));
    } else {
        for (std::size_t index = _holder; index != 0; index = entries[index].Parent)
            candidates.push_back(entries[index].Built);
        // Added apart from the loop, which must stop at 0 because the root is its own parent.
        candidates.push_back(entries[0].Built);
        if (!owner.empty()) {
            if (type = TypeRegistry::Find(owner); !type)
                Fail(fmt::format("there is no class '{}'", owner));
            for (const Entry& entry : entries)
                candidates.push_back(entry.Built);
        }
    }
    for (const Node* node : candidates)
        if (Handlers::Call call = FindMethodOn(*node, type, method); call.Method)
            return call;
    Fail(fmt::format("no component describes the method '{}'", text));
}

// An asset written inside the element wins over an address, and empty text gives null. Existence
// is checked first so that the error names the place in the file.
std::shared_ptr<Asset> ReadAssetField(const FieldSource& source, const std::type_info& type)
{
    if (const auto* inFile = dynamic_cast<const SceneBuilder::Source*>(&source); inFile && inFile->InlineAsset())
        return inFile->InlineAsset();
    if (source.Text().empty())
        return nullptr;
    if (!AssetStore::Exists(source.Text(), type))
        source.Fail(fmt::format("no {} has the address '{}'", TypeName(type), source.Text()));
    return AssetStore::Get(source.Text(), type);
}

} // namespace Quorvel::Host
