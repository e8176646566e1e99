/*
 * Turns a screen's XML into a tree of NodePlans. ParseNode copies the template if one is used,
 * adds the element's own component, then applies the attributes and after them the content. Values
 * go through Set or SetField, which either find a receiver or fail with the source line.
 * ParseContent handles Edits and fields before it attaches the new children, so names are looked
 * up in the template and not among the children written beside them. The three tables below are
 * shared by all parsers and read while parsing, so they have to be filled first.
 */
#include "host/scene/SceneParser.h"

#include "host/assets/AssetStore.h"
#include "host/base/TypeInfo.h"
#include "host/scene/RectShorthand.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Quorvel::Host {

namespace {

// Forces a component onto the enclosing node: <Add.Foo> attaches Foo even where <Foo> alone would
// make a child node.
constexpr std::string_view AttachPrefix = "Add.";

struct InlineAssetRule
{
    std::string Field;
    SceneFile::InlineAssetReader Read;
};

// Element name to component class name.
std::map<std::string, std::string, std::less<>>& Shorthands()
{
    static std::map<std::string, std::string, std::less<>> shorthands;
    return shorthands;
}

// Component class name to companion class name.
std::map<std::string, std::string>& Companions()
{
    static std::map<std::string, std::string> companions;
    return companions;
}

// Keyed by the exact class name, so a rule does not reach derived classes.
std::map<std::string, InlineAssetRule, std::less<>>& InlineAssetRules()
{
    static std::map<std::string, InlineAssetRule, std::less<>> rules;
    return rules;
}

const TypeInfo* FindClass(std::string_view element)
{
    const auto shorthand = Shorthands().find(element);
    return TypeRegistry::Find(shorthand == Shorthands().end() ? element : std::string_view(shorthand->second));
}

// True for the class behind a shorthand and for classes derived from it. ParseContent makes a
// child node of these even when the element has no name.
bool IsWidget(const TypeInfo& type)
{
    return std::ranges::any_of(Shorthands(), [&](const auto& shorthand) {
        const TypeInfo* widget = TypeRegistry::Find(shorthand.second);
        return widget && type.IsA(widget->Id());
    });
}

// The case of the first letter decides: <text> is a field, <Text> is not. Stray text has an empty
// name and so is no field either. The cast is needed because islower is undefined for negative
// values.
bool IsFieldElement(pugi::xml_node element)
{
    return std::islower(static_cast<unsigned char>(element.name()[0])) != 0;
}

// Breadth first.
template <class Test>
NodePlan* FindNearest(NodePlan& top, Test test)
{
    // The queue points into the Children vectors, so the test must not add or remove nodes. The
    // top node itself is not tested.
    std::vector<NodePlan*> queue{&top};
    for (std::size_t i = 0; i < queue.size(); ++i)
        for (NodePlan& child : queue[i]->Children) {
            if (NodePlan* found = test(child))
                return found;
            queue.push_back(&child);
        }
    return nullptr;
}

// Each step of the path may skip levels: "Panel/Title" finds a Title at any depth below a Panel.
// If the nearest Panel has no Title, the test returns null and the search goes on to the next
// Panel.
NodePlan* FindDescendant(NodePlan& top, std::string_view path)
{
    const std::size_t slash = path.find('/');
    return FindNearest(top, [&](NodePlan& node) -> NodePlan* {
        if (node.Name != path.substr(0, slash))
            return nullptr;
        return slash == path.npos ? &node : FindDescendant(node, path.substr(slash + 1));
    });
}

// Falls back to the node itself, so the result is a slot only if its IsSlot says so.
NodePlan& SlotOf(NodePlan& node)
{
    NodePlan* slot = FindNearest(node, [](NodePlan& candidate) { return candidate.IsSlot ? &candidate : nullptr; });
    return slot ? *slot : node;
}

// Clears the whole subtree, so that SlotOf on an enclosing node cannot pick a slot buried in a
// finished part.
void CloseSlots(NodePlan& node)
{
    node.IsSlot = false;
    for (NodePlan& child : node.Children)
        CloseSlots(child);
}

ComponentPlan* FindComponent(NodePlan& node, const TypeInfo& type)
{
    const auto found =
        std::ranges::find_if(node.Components, [&](const auto& plan) { return plan.Class->IsA(type.Id()); });
    return found == node.Components.end() ? nullptr : &*found;
}

// An existing component of the same or a derived class is returned unchanged. One of a base class
// is turned into the new class and keeps the fields already set on it. The reference lasts until
// another component is added to the node, as that may move the vector's elements.
ComponentPlan& AddOrReplace(NodePlan& node, const TypeInfo& type, const SourceLine& where)
{
    if (ComponentPlan* existing = FindComponent(node, type))
        return *existing;
    for (ComponentPlan& component : node.Components)
        if (type.IsA(component.Class->Id())) {
            component.Class = &type;
            component.Where = where;
            return component;
        }
    return node.Components.emplace_back(ComponentPlan{&type, where});
}

// The last value set wins, but the field keeps its first position in the list. False means that
// the class has no such field.
bool TrySetField(ComponentPlan& component, const FieldPlan& field)
{
    if (!component.Class->FindField(field.Name))
        return false;
    const auto existing = std::ranges::find(component.Fields, field.Name, &FieldPlan::Name);
    if (existing == component.Fields.end())
        component.Fields.push_back(field);
    else
        *existing = field;
    return true;
}

// Adds the companion only when a field needs it: the node must hold the component, and the
// companion's class must have the field.
bool TrySetOnCompanion(NodePlan& node, const FieldPlan& field)
{
    for (const auto& [componentClass, companionClass] : Companions()) {
        const TypeInfo* component = TypeRegistry::Find(componentClass);
        const TypeInfo* companion = TypeRegistry::Find(companionClass);
        if (component && companion && companion->FindField(field.Name) && FindComponent(node, *component))
            return TrySetField(AddOrReplace(node, *companion, field.Where), field);
    }
    return false;
}

void SetField(ComponentPlan& component, const FieldPlan& field)
{
    if (!TrySetField(component, field))
        field.Where.Fail(fmt::format("{} has no field '{}'", component.Class->Name(), field.Name));
}

// The exception carries no place; TrySet catches it and adds the attribute and the line.
std::vector<float> Numbers(std::string_view text, std::size_t count)
{
    std::vector<float> numbers = ParseNumbers(text);
    if (numbers.size() != count)
        throw std::invalid_argument(fmt::format("it takes {} number{}", count, count == 1 ? "" : "s"));
    return numbers;
}

Vec2 Pair(std::string_view text)
{
    const std::vector<float> numbers = Numbers(text, 2);
    return {numbers[0], numbers[1]};
}

bool Flag(std::string_view text)
{
    if (text != "true" && text != "false")
        throw std::invalid_argument("it is true or false");
    return text == "true";
}

// A stretched axis is first pinned to the middle of its anchors, so that the length no longer
// depends on their distance. Anchors 0.2 and 1 with width 300 become 0.6 and 0.6 with a SizeDelta
// of 300.
void FixLength(Placement& place, int axis, float length)
{
    if (place.AnchorMin[axis] != place.AnchorMax[axis])
        place.AnchorMin[axis] = place.AnchorMax[axis] = (place.AnchorMin[axis] + place.AnchorMax[axis]) / 2;
    place.SizeDelta[axis] = length;
}

// False means that the name is not a node property, so the caller may try elsewhere; a known name
// with a malformed value throws instead.
bool TrySetProperty(NodePlan& node, const std::string& name, const std::string& text)
{
    Placement& place = node.Place;
    if (name == "rect") {
        // Replaces the whole placement, so a size or position set earlier is lost.
        // AttributesWithStyles orders the attributes with this in mind.
        place = ParseRect(text);
    } else if (name == "size") {
        const Vec2 size = Pair(text);
        FixLength(place, 0, size.x);
        FixLength(place, 1, size.y);
    } else if (name == "width" || name == "height") {
        FixLength(place, name == "width" ? 0 : 1, Numbers(text, 1)[0]);
    } else if (name == "pos") {
        place.AnchoredPosition = Pair(text);
    } else if (name == "pivot") {
        place.Pivot = Pair(text);
    } else if (name == "sizeDelta") {
        place.SizeDelta = Pair(text);
    } else if (name == "anchors") {
        const std::vector<float> numbers = Numbers(text, 4);
        place.AnchorMin = {numbers[0], numbers[1]};
        place.AnchorMax = {numbers[2], numbers[3]};
    } else if (name == "scale") {
        node.Scale = SplitWords(text).size() == 1 ? Vec2(Numbers(text, 1)[0]) : Pair(text);
    } else if (name == "rotation") {
        node.Rotation = Numbers(text, 1)[0];
    } else if (name == "z") {
        node.Z = Numbers(text, 1)[0];
    } else if (name == "layer") {
        // Clamped before the cast, since converting a float beyond the range of int is undefined.
        // "-3" gives 0 and "2.9" gives 2.
        node.Layer = static_cast<int>(std::clamp(Numbers(text, 1)[0], 0.0f, 1e6f));
    } else if (name == "active") {
        node.Active = Flag(text);
    } else if (name == "slot") {
        node.IsSlot = Flag(text);
    } else if (name == "forward") {
        const std::vector<std::string_view> paths = SplitWords(text);
        node.Forward.assign(paths.begin(), paths.end());
    } else {
        return false;
    }
    return true;
}

// For a plain name the first taker wins: the own component, a node property, the other components,
// a companion, and last the nodes in Forward. A dotted name states its receiver before the first
// dot, a component on this node or else a descendant. Without a Row component, "Row.Label.text"
// goes to the descendant Row as "Label.text", and from there to Label as "text".
bool TrySet(NodePlan& node, const TypeInfo* own, FieldPlan field)
{
    if (const std::size_t dot = field.Name.find('.'); dot != field.Name.npos) {
        const std::string head = field.Name.substr(0, dot);
        field.Name.erase(0, dot + 1);
        const TypeInfo* type = FindClass(head);
        // A component that is present settles it: if it lacks the field, no descendant of that
        // name is tried.
        if (ComponentPlan* component = type ? FindComponent(node, *type) : nullptr)
            return TrySetField(*component, field);
        if (NodePlan* descendant = FindDescendant(node, head))
            return TrySet(*descendant, nullptr, std::move(field));
    } else {
        // ParseNode has already added the own component, so the lookup cannot give null. Being
        // first, its fields hide node properties of the same name.
        if (own && TrySetField(*FindComponent(node, *own), field))
            return true;
        try {
            // A field written as an element has Items and is never taken for a node property.
            if (field.Items.empty() && TrySetProperty(node, field.Name, field.Text))
                return true;
        } catch (const std::invalid_argument& error) {
            field.Where.Fail(fmt::format("{}=\"{}\": {}", field.Name, field.Text, error.what()));
        }
        for (ComponentPlan& component : node.Components)
            if (TrySetField(component, field))
                return true;
        if (TrySetOnCompanion(node, field))
            return true;
        for (const std::string& path : node.Forward)
            if (NodePlan* descendant = FindDescendant(node, path); descendant && TrySet(*descendant, nullptr, field))
                return true;
    }
    return false;
}

// TrySet works on a copy of the field, so the message still shows the full dotted name.
void Set(NodePlan& node, const TypeInfo* own, const FieldPlan& field)
{
    if (!TrySet(node, own, field))
        field.Where.Fail(fmt::format("nothing on '{}' has a field '{}'", node.Name, field.Name));
}

} // namespace

void SceneFile::AddShorthand(std::string element, std::string componentClass)
{
    Shorthands()[element] = componentClass.empty() ? element : std::move(componentClass);
}

void SceneFile::AddCompanion(std::string componentClass, std::string companionClass)
{
    Companions()[std::move(componentClass)] = std::move(companionClass);
}

void SceneFile::AddInlineAsset(std::string componentClass, std::string field, InlineAssetReader read)
{
    InlineAssetRules()[std::move(componentClass)] = {std::move(field), std::move(read)};
}

SceneParser::SceneParser(std::string_view xml, const std::string& fileName) : _file(xml, fileName) {}

NodePlan SceneParser::Parse()
{
    const pugi::xml_node element = _file.Root();
    const SourceLine where = _file.Where(element);
    const std::string_view tag = element.name();
    NodePlan root = ParseNode(element, tag == "Node" ? nullptr : &ComponentClass(tag, where),
                              std::filesystem::path(*where.File).stem().string());
    // A root built from a template keeps the template's entries, so the list runs from the
    // innermost file outwards.
    root.RootOf.push_back(where.File);
    return root;
}

NodePlan SceneParser::ParseNode(pugi::xml_node element, const TypeInfo* own, std::string defaultName)
{
    const SourceLine where = _file.Where(element);
    const pugi::xml_attribute use = element.attribute("use");
    NodePlan node = use ? CopyTemplate(use.value(), where) : NodePlan();
    node.Name = element.attribute("name").as_string(defaultName.c_str());
    node.Where = where;
    // Must come before the attributes, because TrySet expects the own component to be there. A
    // template's component of a base class is upgraded and keeps its fields.
    if (own)
        AddOrReplace(node, *own, where);

    const Target target{node, own, where};
    ParseAttributes(element, target);
    ParseContent(element, target, use);
    // A root hands its template's slot on to whoever uses it in turn; a part inside a file does not.
    if (use && element != _file.Root() && !element.select_node(".//*[@slot='true']"))
        for (NodePlan& child : node.Children)
            CloseSlots(child);
    return node;
}

// The plan is returned by value, so changes stay with the node that uses the template. A
// SceneFileError passes through and keeps its place inside the template; other errors get the
// place of the use.
NodePlan SceneParser::CopyTemplate(std::string_view address, const SourceLine& where) const
{
    try {
        return AssetStore::Get<SceneFile>(address)->Plan();
    } catch (const SceneFileError&) {
        throw;
    } catch (const std::exception& error) {
        where.Fail(error.what());
    }
}

// Later attributes override earlier ones, so this order is the precedence: styles as listed, the
// element's rect, then its remaining attributes. A width written before the rect is still applied
// after it and survives.
std::vector<Theme::Attribute> SceneParser::AttributesWithStyles(pugi::xml_node element) const
{
    std::vector<Theme::Attribute> attributes;
    for (const std::string_view name : SplitWords(element.attribute("style").value())) {
        const auto* style = _theme->FindStyle(name);
        if (!style)
            _file.Where(element).Fail(fmt::format("the theme has no style '{}'", name));
        attributes.insert(attributes.end(), style->begin(), style->end());
    }
    // The other placement attributes adjust the rect, wherever it was written.
    if (const pugi::xml_attribute rect = element.attribute("rect"))
        attributes.push_back({"rect", rect.value()});
    for (const pugi::xml_attribute attribute : element.attributes())
        if (const std::string name = attribute.name(); name != "style" && name != "rect")
            attributes.push_back({name, attribute.value()});
    return attributes;
}

void SceneParser::ParseAttributes(pugi::xml_node element, const Target& target)
{
    const bool isEdit = std::string_view(element.name()) == "Edit";
    for (const auto& [name, value] : AttributesWithStyles(element))
        if (name != "name" && name != (isEdit ? "node" : "use"))
            Set(target.Plan, target.Own, {name, target.Where, value});
}

void SceneParser::ParseContent(pugi::xml_node element, const Target& target, bool intoSlot)
{
    std::vector<NodePlan> children;
    for (const pugi::xml_node child : element.children()) {
        const SourceLine where = _file.Where(child);
        const std::string_view tag = child.name();
        if (child.type() != pugi::node_element)
            where.Fail("stray text; a label's words go in text=\"...\"");
        if (IsFieldElement(child))
            continue;

        if (tag == "Edit") {
            ParseEdit(child, target.Plan);
        } else if (tag == "Node") {
            children.push_back(ParseNode(child, nullptr, "Node"));
        } else if (tag.starts_with(AttachPrefix)) {
            ParseAttached(child, ComponentClass(tag.substr(AttachPrefix.size()), where), target.Plan);
        } else {
            const TypeInfo& type = ComponentClass(tag, where);
            // <Foo> with none of these attributes becomes a component of the enclosing node,
            // unless Foo is a widget; <Foo name="x"> becomes a child node.
            if (IsWidget(type) || child.attribute("name") || child.attribute("use") || child.attribute("rect"))
                children.push_back(ParseNode(child, &type, std::string(tag)));
            else
                ParseAttached(child, type, target.Plan);
        }
    }
    for (const FieldPlan& field : ParseFieldElements(element))
        Set(target.Plan, target.Own, field);

    // If the new children bring a slot of their own, the template's slot closes. Left open, it
    // would lie nearer to the top, and SlotOf would keep finding it instead of the new one.
    NodePlan& parent = intoSlot ? SlotOf(target.Plan) : target.Plan;
    if (&parent != &target.Plan && std::ranges::any_of(children, [](NodePlan& child) { return SlotOf(child).IsSlot; }))
        parent.IsSlot = false;
    std::ranges::move(children, std::back_inserter(parent.Children));
}

// Values must be fields of the component itself; node properties, companions and forwarding do not
// apply as they do in Set.
void SceneParser::ParseAttached(pugi::xml_node element, const TypeInfo& type, NodePlan& node)
{
    const SourceLine where = _file.Where(element);
    ComponentPlan& component = AddOrReplace(node, type, where);
    for (const auto& [name, value] : AttributesWithStyles(element))
        SetField(component, {name, where, value});

    // The reader gets the raw text with its file and line, and the content is not parsed as
    // fields. An element without content skips the rule.
    if (const auto rule = InlineAssetRules().find(type.Name());
        rule != InlineAssetRules().end() && element.first_child()) {
        const auto& [field, read] = rule->second;
        SetField(component,
                 {.Name = field, .Where = where, .InlineAsset = read(_file.TextOf(element), *where.File, where.Line)});
        return;
    }
    for (const pugi::xml_node child : element.children())
        if (!IsFieldElement(child))
            _file.Where(child).Fail(fmt::format(
                "<{}> is a component of the enclosing node here; give it a name to make it a node with children",
                element.name()));
    for (const FieldPlan& field : ParseFieldElements(element))
        SetField(component, field);
}

void SceneParser::ParseEdit(pugi::xml_node element, NodePlan& node)
{
    const SourceLine where = _file.Where(element);
    const std::string_view path = element.attribute("node").value();
    // Searches only below the node, so the template's root is changed through the attributes of
    // the element that uses it, not by an Edit.
    NodePlan* edited = FindDescendant(node, path);
    if (!edited)
        where.Fail(fmt::format("the template has no node '{}'", path));
    if (element.attribute("name"))
        where.Fail("the template's own references need its names, so <Edit> cannot rename a node");
    const Target target{*edited, nullptr, where};
    ParseAttributes(element, target);
    ParseContent(element, target, false);
}

// Elements of one name are gathered into one field: two <option> elements give a single option
// field with two Items, in document order. The Fields of an item hold its nested elements first,
// then its attributes.
std::vector<FieldPlan> SceneParser::ParseFieldElements(pugi::xml_node element) const
{
    std::vector<FieldPlan> fields;
    for (const pugi::xml_node child : element.children()) {
        if (!IsFieldElement(child))
            continue;
        const SourceLine where = _file.Where(child);
        FieldPlan item{.Name = child.name(), .Where = where, .Text = child.child_value()};
        item.Fields = ParseFieldElements(child);
        for (const pugi::xml_attribute attribute : child.attributes())
            item.Fields.push_back({attribute.name(), where, attribute.value()});

        auto field = std::ranges::find(fields, item.Name, &FieldPlan::Name);
        if (field == fields.end())
            field = fields.insert(field, {item.Name, where});
        field->Items.push_back(std::move(item));
    }
    return fields;
}

const TypeInfo& SceneParser::ComponentClass(std::string_view element, const SourceLine& where) const
{
    const TypeInfo* type = FindClass(element);
    if (!type || !type->IsA<Component>())
        where.Fail(fmt::format(
            "there is no component '{}'; is it in its folder's RegisterTypes, and does it name its Base?", element));
    return *type;
}

} // namespace Quorvel::Host
