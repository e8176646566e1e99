#pragma once

#include "core/codec/IEncoder.h"

#include <vector>

namespace Quorvel::Core {

/// Builds a JSON tree from adds. Once an add has thrown, the encoder is of no further use.
class JSONEncoder final : public IEncoder
{
public:
    /// Over a new object. With class fields on, every nested record begins with "CLASS".
    explicit JSONEncoder(bool allowClass = true);
    explicit JSONEncoder(JSONNodePtr root);

    static JSONEncoder CreateEmpty() { return JSONEncoder(); }
    static JSONEncoder CreateObject() { return JSONEncoder(); }
    static JSONEncoder CreateArray();

    /// One record as compact text without class fields: for the server, or with numbers in full for storing.
    static std::string ToJsonString(const IEncodable& record);
    static std::string ToStoredString(const IEncodable& record);

    JSONNodePtr GetNode() const override { return _rootNode; }
    std::string GetString(bool pretty) const override;
    std::string GetStoredString(bool pretty) const override;

private:
    void WriteBool(Key key, bool value) override;
    void WriteInteger(Key key, std::int64_t value) override;
    void WriteFloating(Key key, double value) override;
    void WriteText(Key key, std::string_view value) override;
    void WriteRecord(Key key, const IEncodable& record) override;
    void WriteNode(Key key, const JSONNodePtr& node) override;
    void BeginList(Key key) override;
    void BeginObject(Key key) override;
    void End() override;

    void Begin(Key key, JSONNodePtr container);

    JSONNodePtr _rootNode;
    std::vector<JSONNodePtr> _open; ///< The unfinished containers, innermost last.
    bool _allowClass = true;
};

} // namespace Quorvel::Core
