/*
 * Keeps one record per run that joins the device's own test with the outcome of a network check.
 * UpdateStatus starts a NetworkFileRequest, OnRequestComplete stores its result, and both end in
 * the same event, which callers reach through FileRequestComplete. IsInternal only reads the
 * record, so the network can count no sooner than a check has succeeded.
 */
#include "native/device/Device.h"

#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/Veltolog.h"
#include "native/Utils.h"
#include "native/device/NetworkFileRequest.h"
#include "platform/PerRun.h"

namespace plumette {
namespace {

struct Status {
    std::unique_ptr<IDevice> device = std::make_unique<AndroidDevice>();
    bool isConnectedToInternalNetwork = false;
    std::shared_ptr<NetworkFileRequest> fileRequest;
    Event<> fileRequestComplete;

    void Log() const {
        device->Log(fmt::format("Internal - Device: {}, Network: {}", FormatBool(device->IsInternal()),
                                FormatBool(isConnectedToInternalNetwork)));
    }
};

void OnRequestComplete(bool success) {
    Status& status = PerRun<Status>();
    status.Log();
    status.isConnectedToInternalNetwork = success;
    // Let go before the event is raised, so that a listener that calls UpdateStatus isn't turned
    // away by the finished request.
    status.fileRequest.reset();
    status.fileRequestComplete();
}

} // namespace

bool AndroidDevice::IsInternal() const {
    return ContainsIgnoreCase(Name(), "velto") || HasVeltoGameFile("internaldevice.json");
}

std::string AndroidDevice::Name() const {
    return Utils::GetDeviceName();
}

void AndroidDevice::Log(std::string_view message) const {
    Veltolog::Log("AndroidDevice", message);
}

bool AndroidDevice::HasVeltoGameFile(std::string_view fileName) {
    return Utils::HasInternalFile(".VeltoGameFiles", fileName);
}

bool Device::IsInternal() {
    const Status& status = PerRun<Status>();
    return status.device->IsInternal() ||
           (status.device->UseNetworkValidation() && status.isConnectedToInternalNetwork);
}

void Device::UpdateStatus() {
    Status& status = PerRun<Status>();
    status.Log();
    if (status.fileRequest)
        return;
    if (status.isConnectedToInternalNetwork || !status.device->UseNetworkValidation()) {
        status.fileRequestComplete();
        return;
    }
    const auto request = std::make_shared<NetworkFileRequest>();
    request->RequestComplete.Add(&OnRequestComplete);
    // Stored before Send, which can complete before it returns. Stored afterwards, a finished
    // request would stay here as if pending and block later checks.
    status.fileRequest = request;
    request->Send();
}

Event<>& Device::FileRequestComplete() {
    return PerRun<Status>().fileRequestComplete;
}

} // namespace plumette
