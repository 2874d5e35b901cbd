// No answer crashes the data server's reader, each key it asked for gets one entry, and no document that
// the fuzzer can make up passes for one signed by the server.
// Sources: data/server/DataServerAnswer.cpp data/json/VeltoJson.cpp base/Crypto.cpp base/Encoding.cpp
// Sources: base/Format.cpp base/Text.cpp base/Value.cpp base/Xml.cpp

#include "data/server/DataServerAnswer.h"
#include "data/json/VeltoJson.h"

#include <cstdlib>

using namespace plumette;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const RsaPublicKey key = RsaPrivateKey::Generate(1024).PublicKey();
    const std::string_view body(data, size);
    const auto answer = DataServerAnswer::Parse(body);
    if (!answer)
        return 0;
    const auto asked = VeltoJson::jsonDecode(body).Member("query").Member("s").GetOr(ValueList());
    if (answer->entries.size() != asked.size())
        std::abort();
    for (const DataServerAnswer::Entry& entry : answer->entries) {
        if (entry.text && IsSignedDocument(*entry.text, key))
            std::abort();
    }
    return 0;
}
