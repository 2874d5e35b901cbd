/*
 * Routes deep links to handlers registered by scheme and host. Register fills the shared table and
 * keeps out handlers that could never be chosen. HandleUri checks a link and looks up its host,
 * then Dispatch picks a handler and passes it the pieces of the path. The Convert overloads turn
 * one piece into a typed parameter. Problems with a received link are logged, not thrown.
 */
#include "native/links/DeepLinkHandler.h"

#include "base/Text.h"
#include "base/Uri.h"
#include "framework/core/Veltolog.h"

#include <map>

namespace plumette::DeepLinkHandler {
namespace {

/// In the order they were declared.
using HostHandlers = std::vector<DeepLinkHandlerInfo>;
using HostDictionary = std::map<std::string, HostHandlers>;
using SchemeDictionary = std::map<std::string, HostDictionary>;

// Built on the first call, so a registration made during static initialisation finds the table
// ready, whatever the order of the source files.
SchemeDictionary& Handlers() {
    static SchemeDictionary handlers;
    return handlers;
}

template <class... Args>
void LogError(std::string_view format, const Args&... arguments) {
    Veltolog::LogErrorFormat("DeepLinkHandler", format, arguments...);
}

// On failure the value is still set, to zero or false, and the return value tells the caller not
// to use it.
template <class T>
bool Store(const std::optional<T>& parsed, const std::string& segment, T& value) {
    if (!parsed)
        LogError("\"{0}\" is not in the format of its parameter.", segment);
    value = parsed.value_or(T{});
    return parsed.has_value();
}

// The pointer leads into the list itself and holds only until another handler is added there.
const DeepLinkHandlerInfo* FindOverriding(const HostHandlers& handlers) {
    const auto found = std::ranges::find_if(handlers, &DeepLinkHandlerInfo::IsOverridingHandler);
    return found == handlers.end() ? nullptr : &*found;
}

const DeepLinkHandlerInfo* FindTaking(const HostHandlers& handlers, std::size_t count) {
    const auto found = std::ranges::find(handlers, count, &DeepLinkHandlerInfo::NbParameters);
    return found == handlers.end() ? nullptr : &*found;
}

void Dispatch(const Uri& uri, std::string_view text, const HostHandlers& handlers) {
    // Unescaping comes before splitting, so an escaped slash separates too: "/a%2Fb" gives two
    // arguments.
    const std::string path(TrimStart(Uri::Unescape(uri.path), "/"));
    std::vector<std::string> arguments = Split(path, "/", EmptyPieces::Drop);

    // An overriding handler wins whatever the number of arguments; only without one does the count
    // decide.
    const DeepLinkHandlerInfo* handler = FindOverriding(handlers);
    if (!handler)
        handler = FindTaking(handlers, arguments.size());
    if (!handler) {
        LogError("No Handler for {0}://{1} takes {2} parameters!", uri.scheme, uri.host,
                 std::to_string(arguments.size()));
        return;
    }

    // A single text receives the whole path, inner slashes included: "shop/item/3" stays one
    // argument. For other overriding handlers a wrong count empties the list, so one without
    // parameters is still called, while one that needs two is reported below.
    if (handler->IsOverridingHandler && handler->TakesOneText)
        arguments = {path};
    else if (arguments.size() != handler->NbParameters)
        arguments.clear();
    if (arguments.size() != handler->NbParameters || !handler->Call(arguments))
        LogError("TargetParameterCountException: parameters do not match signature for Uri: {0}", text);
}

} // namespace

// Keeps at most one handler per parameter count for each host, and adds none after an overriding
// one. A declaration that doesn't parse or has no host is dropped without a message.
void Register(std::string_view uri, DeepLinkHandlerInfo handler) {
    const std::optional<Uri> declared = Uri::Parse(uri);
    if (!declared || declared->host.empty())
        return;
    const std::string& scheme = declared->scheme;
    const std::string& host = declared->host;
    const std::string& name = handler.ClassAndMethodName;
    HostHandlers& handlers = Handlers()[scheme][host];

    if (FindTaking(handlers, handler.NbParameters)) {
        LogError("{0}://{1} already has a handler which takes {2} parameters! {3} will not be called!",
                 scheme, host, std::to_string(handler.NbParameters), name);
        return;
    }
    if (FindOverriding(handlers)) {
        LogError("{0}://{1} already has a handler that will get all parameters, so {2} will never be called",
                 scheme, host, name);
        return;
    }
    // Unlike the cases above, this one only warns: the overriding handler is still added, and
    // Dispatch will prefer it to those before it.
    if (handler.IsOverridingHandler && !handlers.empty()) {
        LogError(
            "Adding handler {0} which will recieve all parameters, so {3} other handlers for {1}://{2} will "
            "never be called.",
            name, scheme, host, std::to_string(handlers.size()));
    }
    // The move comes last because name refers to text inside handler.
    handlers.push_back(std::move(handler));
}

// Each test guards the next. The table is searched with contains before it is indexed, since
// operator[] on a map would add an empty entry for an unknown scheme or host.
void HandleUri(std::string_view text) {
    if (text.empty())
        return;
    text = Trim(text);
    const std::optional<Uri> uri = Uri::Parse(text);
    if (!uri)
        LogError("Invalid Uri Format");
    else if (!Uri::IsWellFormed(text))
        LogError("Received malformed deep link URI ({0}).", text);
    else if (!Handlers().contains(uri->scheme))
        LogError("Received deep link URI with an unexpected scheme ({0}).", text);
    else if (!Handlers()[uri->scheme].contains(uri->host))
        LogError("Received deep link URI with an unexpected host ({0}).", text);
    else
        Dispatch(*uri, text, Handlers()[uri->scheme][uri->host]);
}

// Text is taken as it is, so this overload can't fail.
bool Convert(const std::string& segment, std::string& value) {
    value = segment;
    return true;
}

bool Convert(const std::string& segment, int& value) {
    return Store(ParseInt(segment), segment, value);
}

bool Convert(const std::string& segment, float& value) {
    return Store(ParseFloat(segment), segment, value);
}

bool Convert(const std::string& segment, bool& value) {
    return Store(ParseBool(segment), segment, value);
}

} // namespace plumette::DeepLinkHandler
