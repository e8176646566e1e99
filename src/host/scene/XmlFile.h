#pragma once

#include "host/scene/NodePlan.h"

#include <pugixml.hpp>

namespace Quorvel::Host {

/// A parsed XML text that knows the line of each element. Private to the host.
class XmlFile
{
public:
    /// Throws a SceneFileError when it is not well formed or has several roots.
    XmlFile(std::string_view text, const std::string& fileName);

    pugi::xml_node Root() const { return _document.document_element(); }
    SourceLine Where(pugi::xml_node element) const;
    /// From its start tag through the next end tag of its name.
    std::string_view TextOf(pugi::xml_node element) const;

private:
    SourceLine At(std::ptrdiff_t offset) const;

    std::string _text;
    std::shared_ptr<const std::string> _name;
    std::vector<std::ptrdiff_t> _lineStarts{0};
    pugi::xml_document _document;
};

} // namespace Quorvel::Host
