/*
 * Hands a request to the client and, once it has an outcome, parses the answer and runs the
 * callbacks.
 */
#include "data/server/DataServerRequest.h"

#include "data/server/DataServerClient.h"

namespace plumette {

void DataServerRequest::Send() const {
    DataServerClient::Instance().Request(*this);
}

void DataServerRequest::Reset() {
    // Key, hash and callbacks stay, so the same request can be sent again.
    IsSent = false;
    IsCanceled = false;
    SetError(eRequestError::OK);
}

void DataServerRequest::SetError(eRequestError type, std::string message) {
    ErrorType = type;
    ErrorMessage = std::move(message);
}

void DataServerRequest::RequestComplete() {
    // After an error nothing is parsed, and ProcessedJSONFile keeps what it held.
    if (!DidError())
        ProcessedJSONFile.ParseFromString(Data);
    if (dataServerRequestCallback.IsEmpty())
        Cancel();
    else
        dataServerRequestCallback(*this);
}

} // namespace plumette
