#pragma once

#include "host/assets/Asset.h"
#include "host/scene/Node.h"

#include <functional>
#include <stdexcept>

namespace Quorvel::Host {

struct NodePlan;

/// A mistake in a screen file. The text begins with the file and the line.
class SceneFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A parsed screen file with its templates and styles folded in, ready to be built any number of times.
/// docs/screens.md describes the format.
class SceneFile final : public Asset
{
public:
    /// The name appears in errors, and less its extension names a root that has no name of its own.
    SceneFile(std::string_view xml, const std::string& fileName);
    ~SceneFile() override;

    /// Makes <element> stand for a child node carrying the component, which is the class of that name unless given.
    /// Classes derived from it become widgets too.
    static void AddShorthand(std::string element, std::string componentClass = {});

    /// Lets a node with the first class take the fields of the second, which it gets when a file sets one of them.
    static void AddCompanion(std::string componentClass, std::string companionClass);

    /// Lets a component's element hold an asset in a format of its own. When the element has children, its text goes
    /// to the reader once, and every instance gets the result in that field.
    using InlineAssetReader =
        std::function<std::shared_ptr<Asset>(std::string_view elementXml, const std::string& file, int firstLine)>;
    static void AddInlineAsset(std::string componentClass, std::string field, InlineAssetReader read);

    Node& Instantiate(Node* parent, Keep keep = Keep::Local) const;

    const NodePlan& Plan() const { return *_root; }

private:
    std::unique_ptr<NodePlan> _root;
};

} // namespace Quorvel::Host
