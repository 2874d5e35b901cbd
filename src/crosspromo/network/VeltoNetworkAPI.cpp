/*
 * Posts a table of user properties as JSON to the configured address and reports the outcome
 * through Completed. Missing input or configuration ends the call before a request is made, yet
 * listeners still get an answer.
 */
#include "crosspromo/network/VeltoNetworkAPI.h"

#include "base/Format.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "data/json/JsonConvert.h"
#include "data/json/VeltoJson.h"
#include "framework/core/Veltolog.h"
#include "native/device/Device.h"
#include "platform/network/WebRequest.h"

namespace plumette {

void VeltoNetworkAPI::RequestUserProperty(ValueTable* userProperty, const std::string& id,
                                          const std::string& appName) {
    // Raises Completed before RequestUserProperty returns, so listeners must be attached before
    // the call.
    const auto reject = [this](std::string_view reason) {
        Veltolog::LogError(reason);
        Completed(Value("{}"));
    };
    if (!userProperty)
        return reject("user property not assigned");
    if (id.empty())
        return reject("Velto ID not assigned");
    if (appName.empty())
        return reject("AppName not assigned");

    (*userProperty)["is_dev"] = Device::IsInternal() ? "true" : "false";
    // The "is_dev" entry was written into the caller's own table and remains there afterwards.
    const std::string body = JsonConvert::Write(*userProperty);

    // A missing configuration leaves both texts empty and so ends in the url rejection.
    const VeltoNetworkConfiguration* configuration = VeltoNetworkService::Configuration();
    const std::string url = configuration ? configuration->BaseAPIURL() : std::string();
    const std::string key = configuration ? configuration->APIKey() : std::string();
    if (url.empty())
        return reject("url unassigned");
    if (key.empty())
        return reject("apiKey unassigned");

    const auto request = WebRequest::Post(FormatText("{0}?app={1}&id={2}", url, appName, id), body);
    request->SetRequestHeader("x-api-key", key);
    request->SetRequestHeader("Content-Type", "application/json");
    // Failures arrive on the same event as results, as the error's text; an empty body gives an
    // empty Value and is not decoded.
    request->Completed.Add(this, [this](WebRequest& done) {
        if (done.IsNetworkError() || done.IsHttpError())
            Completed(Value(done.Error()));
        else
            Completed(done.Body().empty() ? Value() : VeltoJson::jsonDecode(done.Body()));
    });
    request->Send();
}

} // namespace plumette
