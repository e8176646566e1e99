/*
 * Tells the type registry and the asset store what the scene code offers: the Node and Component
 * types, and loaders that turn .xml, .txt and .json files into assets. Node::Describe lists the
 * node properties that can be reached by name.
 */
#include "host/scene/RegisterTypes.h"

#include "host/assets/AssetStore.h"
#include "host/base/Type.h"
#include "host/scene/SceneFile.h"
#include "host/scene/Theme.h"

namespace Quorvel::Host {

namespace {

// Passes on the file name without its folders, next to the content.
template <class T>
std::shared_ptr<T> LoadXml(const std::filesystem::path& file)
{
    return std::make_shared<T>(AssetStore::ReadFile(file), file.filename().string());
}

std::shared_ptr<TextAsset> LoadText(const std::filesystem::path& file)
{
    return std::make_shared<TextAsset>(AssetStore::ReadFile(file));
}

} // namespace

// Each name is paired with a getter and a setter, so a write by name goes through the same setter
// as a write from code.
void Node::Describe(Type<Node>& type)
{
    type.Field("active", &Node::ActiveSelf, &Node::SetActive)
        .Field("pos", &Node::AnchoredPosition, &Node::SetAnchoredPosition)
        .Field("sizeDelta", &Node::SizeDelta, &Node::SetSizeDelta)
        .Field("anchorMin", &Node::AnchorMin, &Node::SetAnchorMin)
        .Field("anchorMax", &Node::AnchorMax, &Node::SetAnchorMax)
        .Field("pivot", &Node::Pivot, &Node::SetPivot)
        .Field("scale", &Node::LocalScale, &Node::SetLocalScale)
        .Field("rotation", &Node::Rotation, &Node::SetRotation);
}

void RegisterSceneTypes()
{
    Register<Node, Component>();
    // Scene files and themes share an extension, so the asset type given here is what tells their
    // loaders apart.
    AssetStore::AddLoader<SceneFile>(".xml", LoadXml<SceneFile>);
    AssetStore::AddLoader<Theme>(".xml", LoadXml<Theme>);
    AssetStore::AddLoader<TextAsset>(".txt", LoadText);
    AssetStore::AddLoader<TextAsset>(".json", LoadText);
}

} // namespace Quorvel::Host
