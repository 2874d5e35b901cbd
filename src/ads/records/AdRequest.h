#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace plumette {

/// What an ad request asks for.
class Advertisement {
public:
    explicit Advertisement(std::string location = {}, float reward = 0, std::string locationPrefix = {})
        : m_Location(std::move(location)), m_LocationPrefix(std::move(locationPrefix)),
          m_RewardValue(reward) {}

    const std::string& Location() const { return m_Location; }
    const std::string& LocationPrefix() const { return m_LocationPrefix; }
    /// 0 for plain ads.
    float RewardValue() const { return m_RewardValue; }
    bool IgnoreTimersValue() const { return m_IgnoreTimersValue; }
    void SetIgnoreTimersValue(bool ignore) { m_IgnoreTimersValue = ignore; }

private:
    std::string m_Location;
    std::string m_LocationPrefix;
    float m_RewardValue = 0;
    bool m_IgnoreTimersValue = false;
};

/// One queued request to preload or show an ad.
class AdRequest {
public:
    enum class eType { NONE = 0, PRELOAD_AD = 1, PRELOAD_REWARD_AD = 2, SHOW_AD = 3, SHOW_REWARD_AD = 4 };

    AdRequest(std::shared_ptr<Advertisement> ad, eType type) : m_Ad(std::move(ad)), m_Type(type) {}

    const std::shared_ptr<Advertisement>& Ad() const { return m_Ad; }
    eType Type() const { return m_Type; }
    /// The flow's current view when the request was made; nothing when there was none.
    const std::optional<std::string>& ViewLocation() const { return m_ViewLocation; }
    void SetViewLocation(std::optional<std::string> view) { m_ViewLocation = std::move(view); }

private:
    std::shared_ptr<Advertisement> m_Ad;
    eType m_Type;
    std::optional<std::string> m_ViewLocation;
};

/// First in, first out.
class AdRequestQueue {
public:
    void Add(std::shared_ptr<AdRequest> request) { m_Requests.push_back(std::move(request)); }
    /// Removes and returns the oldest request; null when there is none.
    std::shared_ptr<AdRequest> Get() {
        if (m_Requests.empty())
            return nullptr;
        auto request = std::move(m_Requests.front());
        m_Requests.pop_front();
        return request;
    }
    std::size_t Count() const { return m_Requests.size(); }

private:
    std::deque<std::shared_ptr<AdRequest>> m_Requests;
};

/// The reward of a wrapper's current ad.
class AdRewardInfo {
public:
    enum class eRewardResult { NONE = 0, REWARD_SUCCESS = 1, REWARD_FAILED = 2 };

    AdRewardInfo() = default;
    AdRewardInfo(std::string currencyType, float amount, std::string advertisementID)
        : m_CurrencyType(std::move(currencyType)), m_Amount(amount),
          m_AdvertisementID(std::move(advertisementID)) {}

    const std::string& CurrencyType() const { return m_CurrencyType; }
    float Amount() const { return m_Amount; }
    void SetAmount(float amount) { m_Amount = amount; }
    const std::string& AdvertisementID() const { return m_AdvertisementID; }

private:
    std::string m_CurrencyType;
    float m_Amount = 0;
    std::string m_AdvertisementID;
};

} // namespace plumette
