// No text crashes the signed file's reader, and none that the fuzzer can make up is trusted.
// Sources: data/saving/SignedSaveFile.cpp data/json/VeltoJson.cpp base/Crypto.cpp base/Encoding.cpp
// Sources: base/Files.cpp base/Format.cpp base/Log.cpp base/Text.cpp base/Value.cpp base/Xml.cpp

#include "Sandbox.h"
#include "data/saving/SignedSaveFile.h"
#include "platform/PlatformSettings.h"

#include <cstdlib>

using namespace plumette;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // The salts are settings of the game, which is not running here.
    static const bool salted = [] {
        const auto settings = fuzz::Sandbox() / "settings.yaml";
        Files::Write(settings, "saveFile: {saltPrefix: prefix, saltSuffix: suffix}");
        PlatformSettings::Load(settings, {});
        return true;
    }();
    (void)salted;
    // Without a path, an old file's upgrade fails at its write.
    SignedSaveFile file("", {"device"});
    try {
        file.LoadFromText({data, size});
    } catch (const std::runtime_error&) {
    }
    if (file.IsTrusted())
        std::abort();
    return 0;
}
