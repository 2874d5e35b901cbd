#include "engine/assets/AssetRequest.h"

#include "engine/scene/World.h"

namespace plumette {
namespace {

// A fixed wait, so that a recorded run repeats exactly. The first draw waits for whatever work is left.
constexpr int kDecodingFrames = 3;

void CompleteAfter(int frames, const std::shared_ptr<AssetRequest>& request, const AnyAsset& asset) {
    if (frames > 0) {
        request->SetProgress(1.0f / static_cast<float>(frames + 1));
        World::Post([=] { CompleteAfter(frames - 1, request, asset); });
        return;
    }
    request->Result = asset;
    request->Complete();
}

} // namespace

void AssetRequest::CompleteLater(std::shared_ptr<AssetRequest> request, std::function<AnyAsset()> load) {
    World::Post([request = std::move(request), load = std::move(load)] {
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
