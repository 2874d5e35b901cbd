#include "data/cloud/CloudRequest.h"

#include "base/Encoding.h"
#include "base/Log.h"
#include "base/Uri.h"
#include "data/cloud/CloudLog.h"
#include "engine/scene/Time.h"
#include "platform/network/WebRequest.h"
#include "telemetry/core/VeltoTelemetry.h"

namespace plumette::CloudRequest {
namespace {

using Parameters = OrderedMap<std::string, std::string>;

void Send(const std::shared_ptr<WebRequest>& request, std::string operation, Callback<std::string> completed,
          OnError error, std::optional<TableKey> tableKeyUsed = std::nullopt) {
    request->Completed.Add([=, start = Time::UnscaledNow()](const WebRequest& done) {
        const bool succeeded = !done.IsNetworkError() && !done.IsHttpError();
        VeltoTelemetry::LogEvent("CloudSavingOperation",
                                 {{"duration", FormatFloat(static_cast<float>(Time::UnscaledNow() - start))},
                                  {"operation", operation},
                                  {"success", FormatBool(succeeded)}});
        if (succeeded)
            completed(done.Body());
        else
            error(
                {done.Error(), done.IsNetworkError(), done.IsHttpError(), done.ResponseCode(), tableKeyUsed});
    });
    request->Send();
}

void GetWebRequest(std::string url, const std::string& userId, const std::string& operation,
                   const Parameters& parameters, Callback<std::string> completed, OnError error) {
    url += "?userId=" + Uri::Escape(userId) + "&operation=" + operation;
    for (const auto& [name, value] : parameters)
        url += "&" + name + "=" + Uri::Escape(value);
    Send(WebRequest::Get(std::move(url)), operation, std::move(completed), std::move(error));
}

std::optional<TableKey> ReadTable(const std::string& answer, const std::string& operation) {
    auto table = JsonConvert::TryDeserialize<TableKey>(answer);
    if (!table || table->TableName.empty())
        return std::nullopt;
    for (auto& entry : table->SaveKeys) {
        if (entry.Type == "STRING" && !entry.Value.IsNull())
            entry.Value = DeserializeByteString(entry.Value.ToString());
        if (entry.Value.IsNull())
            CloudLog::Write(
                LogLevel::Warning,
                "The operation '{0}' was processed with an invalid type for key: {1} and its type: {2}",
                operation, entry.KeyName, entry.Type);
    }
    std::erase_if(table->SaveKeys, [](const auto& entry) { return entry.Value.IsNull(); });
    return table;
}

void PutWebRequest(const std::string& url, const std::string& userId, const std::string& privateId,
                   const std::string& accountTableName, const std::string& operation, const TableKey& asked,
                   TableKey table, OnTable completed, OnError error) {
    std::erase_if(table.SaveKeys, std::mem_fn(&TableKey::KeyValue::IsWildcard));
    const ValueTable body{{"operation", operation},       {"userId", userId},
                          {"privateId", privateId},       {"accountTable", accountTableName},
                          {"tableName", table.TableName}, {"content", JsonConvert::Serialize(table)}};
    const auto request = WebRequest::Put(url, JsonConvert::Write(body));
    request->SetRequestHeader("Content-Type", "application/json");

    const auto onAnswer = [=](const std::string& answer) {
        if (auto received = ReadTable(answer, operation))
            return completed(std::move(*received));
        const std::string message =
            "Server received table key data is unable to be deserialized. Raw data is: " + answer;
        Log::Write(LogLevel::Error, message);
        error({.ErrorMessage = message, .IsNetworkError = true, .TableKeyUsed = asked});
    };
    Send(request, operation, onAnswer, error, asked);
}

void Refuse(const OnError& error, const std::string& message) {
    Log::Write(LogLevel::Error, message);
    error({message});
}

} // namespace

void Validate(const std::string& url, const std::string& userId, const std::string& privateId,
              const std::string& accountTableName, bool canAssignNewId, Callback<std::string> completed,
              OnError error) {
    if (userId.empty() && !canAssignNewId)
        return completed("");
    GetWebRequest(url, userId, "validate",
                  {{"privateId", privateId},
                   {"accountTable", accountTableName},
                   {"canAssignNewId", FormatBool(canAssignNewId)}},
                  std::move(completed), std::move(error));
}

void Read(const std::string& url, const std::string& userId, TableKey tableKey, OnTable completed,
          OnError error) {
    const TableKey asked = tableKey;
    const ValueTable blanks{{"STRING", ""}, {"INT", 0}, {"FLOAT", 0.0f}};
    for (auto& entry : tableKey.SaveKeys) {
        if (const Value* blank = blanks.Find(entry.Type))
            entry.Value = *blank;
    }
    PutWebRequest(url, userId, "", "", "read", asked, std::move(tableKey), std::move(completed),
                  std::move(error));
}

void Update(const std::string& url, const std::string& userId, const std::string& privateId,
            const std::string& accountTableName, TableKey tableKey, OnTable completed, OnError error) {
    const TableKey asked = tableKey;
    for (auto& entry : tableKey.SaveKeys) {
        if (entry.Type == "STRING")
            entry.Value = ToBase64(entry.Value.ToString());
    }
    PutWebRequest(url, userId, privateId, accountTableName, "update", asked, std::move(tableKey),
                  std::move(completed), std::move(error));
}

void DoesIdExist(const std::string& url, const std::string& userId, const std::string& tableName,
                 bool consistentRead, Callback<bool> completed, OnError error) {
    if (userId.empty())
        return Refuse(error, "Invalid userId used when performing the CloudRequest.DoesIdExist operation.");
    if (!completed)
        return Refuse(error, "Invalid completed callback used when performing the CloudRequest.DoesIdExist "
                             "operation. You must listen for a response from the server.");
    const auto onAnswer = [=](const std::string& answer) {
        if (const auto exists = ParseBool(answer))
            return completed(*exists);
        Refuse(error, "The server is not returning a valid response when performing the "
                      "CloudRequest.DoesIdExist operation. Server sent back: " +
                          answer);
    };
    GetWebRequest(url, userId, "doesidexist",
                  {{"accountTable", tableName}, {"consistentRead", FormatBool(consistentRead)}}, onAnswer,
                  error);
}

void DoesIdExist(const std::string& url, const std::string& userId, const std::string& tableName,
                 Callback<bool> completed, OnError error) {
    DoesIdExist(url, userId, tableName, false, std::move(completed), std::move(error));
}

Value DeserializeByteString(std::string_view byteStr) {
    return FromBase64(byteStr);
}

} // namespace plumette::CloudRequest
