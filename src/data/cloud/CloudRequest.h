#pragma once

#include "base/Event.h"
#include "data/cloud/CloudKeys.h"

namespace plumette {

/// Why a request to the account service failed. With neither flag set, it was never sent or made no sense.
struct CloudRequestError {
    bool IsServerFault() const { return IsHttpError && ResponseCode / 100 == 5; }
    bool IsRefusal() const { return IsHttpError && ResponseCode < 500; }
    bool IsTooLarge() const {
        return IsHttpError && (ResponseCode == 413 || ResponseCode == 414 || ResponseCode == 431);
    }

    std::string ErrorMessage;
    bool IsNetworkError = false;
    bool IsHttpError = false;
    int ResponseCode = 0;
    /// For reads and updates, the table that was asked for.
    std::optional<TableKey> TableKeyUsed;
};

/// The account service's protocol. Each request ends in exactly one of its two callbacks, and is not retried.
namespace CloudRequest {

using OnError = Callback<const CloudRequestError&>;
using OnTable = Callback<TableKey>;

/// Answers with the player's public id, or with nothing when there is no account for them.
void Validate(const std::string& url, const std::string& userId, const std::string& privateId,
              const std::string& accountTableName, bool canAssignNewId, Callback<std::string> completed,
              OnError error);
/// A table without entries asks for all of them.
void Read(const std::string& url, const std::string& userId, TableKey tableKey, OnTable completed,
          OnError error);
void Update(const std::string& url, const std::string& userId, const std::string& privateId,
            const std::string& accountTableName, TableKey tableKey, OnTable completed, OnError error);
void DoesIdExist(const std::string& url, const std::string& userId, const std::string& tableName,
                 bool consistentRead, Callback<bool> completed, OnError error);
void DoesIdExist(const std::string& url, const std::string& userId, const std::string& tableName,
                 Callback<bool> completed, OnError error);

/// Texts travel as Base64. Null when this is none.
Value DeserializeByteString(std::string_view byteStr);

} // namespace CloudRequest
} // namespace plumette
