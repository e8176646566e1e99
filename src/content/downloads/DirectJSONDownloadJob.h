#pragma once

#include "content/downloads/IDownloadJob.h"
#include "core/json/JSONNode.h"
#include "host/network/HttpRequest.h"

namespace Quorvel::Game {

/// Fetches one JSON file over HTTP.
class DirectJSONDownloadJob : public Object, public IDownloadJob
{
public:
    /// Sends the request at once.
    static std::shared_ptr<DirectJSONDownloadJob> Start(std::string name, std::string url);

    const std::string& Name() const { return _name; }
    const std::string& URL() const { return _url; }
    /// Null until the job is complete, and unless the server answered with success and JSON.
    const JSONNodePtr& Data() const { return _data; }
    bool IsJobComplete() const override { return _isComplete; }

private:
    DirectJSONDownloadJob(std::string name, std::string url);

    void Complete();

    std::string _name;
    std::string _url;
    HttpRequest _request;
    JSONNodePtr _data;
    bool _isComplete = false;
};

} // namespace Quorvel::Game
