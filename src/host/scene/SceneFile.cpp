/*
 * Parses a screen file once into a plan, then gives each instance a SceneBuilder of its own.
 */
#include "host/scene/SceneFile.h"

#include "host/scene/SceneBuilder.h"
#include "host/scene/SceneParser.h"

namespace Quorvel::Host {

SceneFile::SceneFile(std::string_view xml, const std::string& fileName)
    : _root(std::make_unique<NodePlan>(SceneParser(xml, fileName).Parse()))
{
}

// Defined here because the header knows NodePlan only by name.
SceneFile::~SceneFile() = default;

Node& SceneFile::Instantiate(Node* parent, Keep keep) const
{
    return SceneBuilder(*_root, parent).Build(keep);
}

} // namespace Quorvel::Host
