#pragma once

#include "host/scene/SceneFile.h"
#include "host/scene/Theme.h"
#include "host/scene/XmlFile.h"

namespace Quorvel::Host {

/// Turns a screen file's XML into a plan, folding in its templates and styles. Private to this folder.
class SceneParser
{
public:
    SceneParser(std::string_view xml, const std::string& fileName);

    NodePlan Parse();

private:
    /// The node that an element's attributes go to, and the class of the element's own component, if it has one.
    struct Target
    {
        NodePlan& Plan;
        const TypeInfo* Own;
        SourceLine Where;
    };

    NodePlan ParseNode(pugi::xml_node element, const TypeInfo* own, std::string defaultName);
    NodePlan CopyTemplate(std::string_view address, const SourceLine& where) const;
    void ParseAttributes(pugi::xml_node element, const Target& target);
    void ParseContent(pugi::xml_node element, const Target& target, bool intoSlot);
    void ParseAttached(pugi::xml_node element, const TypeInfo& type, NodePlan& node);
    void ParseEdit(pugi::xml_node element, NodePlan& node);
    std::vector<FieldPlan> ParseFieldElements(pugi::xml_node element) const;
    std::vector<Theme::Attribute> AttributesWithStyles(pugi::xml_node element) const;
    const TypeInfo& ComponentClass(std::string_view element, const SourceLine& where) const;

    XmlFile _file;
    std::shared_ptr<const Theme> _theme = Theme::Current();
};

} // namespace Quorvel::Host
