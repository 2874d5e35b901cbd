#pragma once

// Links that open the game are routed by scheme, host and number of path segments:
//
//     DeepLinkHandler::Declare("plumette://album", "Album:Open", &Album::Open);   // void Open(int slot)
//
// No feature declares a handler at present.

#include "base/Format.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace plumette {

/// One declared handler, with its parameter types erased.
struct DeepLinkHandlerInfo {
    /// Such as "Album:Open", for the log.
    std::string ClassAndMethodName;
    std::size_t NbParameters = 0;
    /// It takes every link of its host.
    bool IsOverridingHandler = false;
    /// Its only parameter is a text.
    bool TakesOneText = false;
    /// Given NbParameters texts; false, without calling, when one of them does not convert.
    std::function<bool(const std::vector<std::string>&)> Call;
};

namespace DeepLinkHandler {

/// An overriding handler with one text parameter is given the whole path.
enum class Routing { BySegmentCount, OverrideHandlers };

/// A handler that could never be called is logged and left out.
void Register(std::string_view uri, DeepLinkHandlerInfo handler);
/// A link that cannot be routed is logged and dropped.
void HandleUri(std::string_view text);

// The parameter types that a segment converts to. A failure is logged.
bool Convert(const std::string& segment, std::string& value);
bool Convert(const std::string& segment, int& value);
bool Convert(const std::string& segment, float& value);
bool Convert(const std::string& segment, bool& value);

template <class... Parameters>
void Declare(std::string_view uri, std::string name, void (*function)(Parameters...),
             Routing routing = Routing::BySegmentCount) {
    using Arguments = std::tuple<std::remove_cvref_t<Parameters>...>;
    const auto call = [function](const std::vector<std::string>& segments) {
        Arguments arguments{};
        [[maybe_unused]] auto segment = segments.begin();
        if (!std::apply([&](auto&... argument) { return (Convert(*segment++, argument) && ...); }, arguments))
            return false;
        std::apply(function, arguments);
        return true;
    };
    Register(uri, {std::move(name), sizeof...(Parameters), routing == Routing::OverrideHandlers,
                   std::is_same_v<Arguments, std::tuple<std::string>>, call});
}

} // namespace DeepLinkHandler
} // namespace plumette
