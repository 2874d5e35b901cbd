#pragma once

#include "base/Crypto.h"
#include "base/Value.h"

namespace plumette {

/// What the data server says to one query. Nothing in it is trusted until its signature has been checked.
struct DataServerAnswer {
    /// What it says about one key. Both are empty when that is nothing usable.
    struct Entry {
        bool IsSame() const { return text == ":hash:same"; }

        std::string key;
        std::optional<std::string> text;
        std::string error;
    };

    /// Nothing when the body is not JSON.
    static std::optional<DataServerAnswer> Parse(std::string_view body);

    /// Empty when the server could not tell.
    std::string country, region;
    std::vector<Entry> entries;
};

/// Whether the text is JSON, a NUL and the Base64 of the JSON's signature by this key.
bool IsSignedDocument(std::string_view text, const RsaPublicKey& key);

} // namespace plumette
