#pragma once

#include "framework/core/Singleton.h"

namespace plumette {

/// Receives the links that open the game and passes them to DeepLinkHandler. A feature that wants links
/// creates it; none does at present.
class DeepLinkManager : public SingletonComponent<DeepLinkManager> {
public:
    static void Describe(Fields<DeepLinkManager>& fields);

    /// Takes a URI, or a JSON object that holds one under "url".
    void OpenUri(std::string_view uri);
    void OnOpenUrl(std::string_view uri) { OpenUri(uri); }

protected:
    void Initialize() override;
};

} // namespace plumette
