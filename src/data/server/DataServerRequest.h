#pragma once

#include "base/Event.h"
#include "data/json/JSONFile.h"

namespace plumette {

enum class eRequestError {
    UNKNOWN = -1,
    OK,
    NO_INTERNET,
    DUPLICATE,
    INVALID,
    SERVER_ERROR,
    VERIFICATION_ERROR
};

/// Asks the data server for one configuration document, and carries the outcome to its callbacks. After a
/// failure of the whole queue it is sent again, so they may run more than once.
struct DataServerRequest {
    /// Queues a copy on the client.
    void Send() const;
    void Cancel() { IsCanceled = true; }
    void Reset();
    void SetError(eRequestError type, std::string message = {});
    /// Reports to the callbacks. A request that has none is canceled.
    void RequestComplete();

    bool DidError() const { return ErrorType != eRequestError::OK; }

    /// The document's JSON, followed by a NUL and its signature.
    std::string Data{};
    std::string Key{};
    /// Of the cached copy, so that the server need not send that again.
    std::string Hash{};
    eRequestError ErrorType = eRequestError::OK;
    std::string ErrorMessage{};
    bool IsSent = false;
    bool IsCanceled = false;
    bool IsGdprComplianceRequired = true;
    bool WriteToDisk = false;
    JSONFile ProcessedJSONFile{};
    Event<const DataServerRequest&> dataServerRequestCallback{};
};

using DataServerRequestCallback = Callback<const DataServerRequest&>;

} // namespace plumette
