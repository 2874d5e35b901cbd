#include "engine/assets/AssetRequest.h"

#include "engine/scene/World.h"

namespace plumette {
namespace {

// A fixed wait, so that a recorded run repeats exactly. The first draw waits for whatever work is left.
constexpr int kDecodingFrames = 3;

/// A request whose next step is posted. When the world drops that step unrun, the request is abandoned.
class Pending {
public:
    explicit Pending(std::shared_ptr<AssetRequest> request) : m_Request(std::move(request)) {}
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
    ~Pending() {
        if (m_Request && !m_Request->IsDone())
            m_Request->Abandon();
    }

    std::shared_ptr<AssetRequest> Take() { return std::exchange(m_Request, nullptr); }

private:
    std::shared_ptr<AssetRequest> m_Request;
};

void CompleteAfter(int frames, const std::shared_ptr<AssetRequest>& request, const AnyAsset& asset) {
    if (frames > 0) {
        request->SetProgress(1.0f / static_cast<float>(frames + 1));
        World::Post([pending = std::make_shared<Pending>(request), frames, asset] {
            CompleteAfter(frames - 1, pending->Take(), asset);
        });
        return;
    }
    request->Result = asset;
    request->Complete();
}

} // namespace

void AssetRequest::CompleteLater(std::shared_ptr<AssetRequest> request, std::function<AnyAsset()> load) {
    World::Post([pending = std::make_shared<Pending>(std::move(request)), load = std::move(load)] {
        const std::shared_ptr<AssetRequest> request = pending->Take();
        AnyAsset asset;
        World::Guard("an asset load", [&] { asset = load(); });
        CompleteAfter(asset.StartDecoding() ? kDecodingFrames : 0, request, asset);
    });
}

std::shared_ptr<AssetRequest> AssetRequest::ForResource(std::string path, const AssetType& type) {
    const auto request = std::make_shared<AssetRequest>();
    CompleteLater(request, [path = std::move(path), &type] { return type.load(path); });
    return request;
}

} // namespace plumette
