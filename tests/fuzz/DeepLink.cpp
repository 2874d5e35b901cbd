// No link that another app opens the game with crashes the router, and each reaches a handler only with
// as many segments as it takes, each converted to its type.
// Sources: native/links/DeepLinkHandler.cpp framework/core/Veltolog.cpp base/Uri.cpp base/Format.cpp
// Sources: base/Log.cpp base/Text.cpp base/Value.cpp

#include "base/Log.h"
#include "native/links/DeepLinkHandler.h"

#include <cstdlib>

using namespace plumette;

namespace {

int g_Calls = 0;

void OpenSlot(int slot) {
    (void)slot;
    ++g_Calls;
}

void Place(std::string sticker, float x, bool flipped) {
    if (sticker.empty())
        std::abort();
    (void)x, (void)flipped;
    ++g_Calls;
}

void TakeAll(std::string path) {
    if (path.starts_with('/'))
        std::abort();
    ++g_Calls;
}

void Declare() {
    Log::SetSink([](LogLevel, std::string_view) {});
    DeepLinkHandler::Declare("plumette://album", "Album:Open", &OpenSlot);
    DeepLinkHandler::Declare("plumette://stickers", "Stickers:Place", &Place);
    DeepLinkHandler::Declare("plumette://promo", "Promo:Open", &TakeAll,
                             DeepLinkHandler::Routing::OverrideHandlers);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const bool declared = (Declare(), true);
    (void)declared;
    g_Calls = 0;
    DeepLinkHandler::HandleUri({data, size});
    if (g_Calls > 1)
        std::abort();
    return 0;
}
