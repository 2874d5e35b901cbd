#pragma once

#include "base/Enum.h"
#include "data/config/Metadata.h"
#include "data/json/JSONFile.h"

namespace plumette {

struct DataServerRequest;

/// Base of each module's settings: one JSON document that ships with the game (configs/Configs/KEY.json)
/// and that the data server may replace. A subclass names its key and reads its fields from the document.
///
///     m_Configuration = DynamicConfiguration::Create<AgeGateConfiguration>();
///     m_Configuration->Updated.Add(this, &AgeGate::OnConfigurationUpdated);
///     m_Configuration->Load();
class DynamicConfiguration : public Tracked {
public:
    /// Where the current document came from.
    enum class eLocation {
        None = 0,
        Local = 1,
        DataServer = 2,
        Swrve = 4,
        SwrveAndDataServer = 6,
        ABTest = 8
    };
    BOOST_DESCRIBE_NESTED_ENUM(eLocation, None, Local, DataServer, Swrve, SwrveAndDataServer, ABTest)

    template <std::derived_from<DynamicConfiguration> T>
    static std::shared_ptr<T> Create() {
        return std::make_shared<T>();
    }

    DynamicConfiguration();
    DynamicConfiguration(const DynamicConfiguration&) = delete;
    DynamicConfiguration& operator=(const DynamicConfiguration&) = delete;

    virtual std::string Key() const = 0;
    /// With caching off only the server's answers apply: even the shipped document is ignored.
    virtual bool IsCacheEnabled() const { return true; }

    /// Applies the local copy at once; the server's follows later, if it ever does.
    virtual void Load() { Load(Key()); }
    virtual void Load(std::string_view key);
    virtual void OnDataServerResponse(const DataServerRequest& request);
    virtual void OnFieldsModified() { InvokeUpdatedEvent(*this); }

    /// True after any answer, even an error.
    bool DidReceiveServerResponse() const { return m_DidReceiveServerResponse; }
    bool IsGdprComplianceRequired() const { return m_IsGdprComplianceRequired; }
    std::string Location() const { return EnumName(m_Location); }

    /// Raised when a document with other content has been applied.
    Event<DynamicConfiguration&> Updated;
    /// Raised after each good answer, whether or not it changed anything.
    Event<DynamicConfiguration&> ServerResponseReceived;

protected:
    /// Reads the subclass's fields. It may run more than once for a document. An exception, such as a
    /// lookup's for a value of the wrong kind, is logged and leaves the remaining fields as they were.
    virtual void LoadFromJsonFile(const JSONFile& document) = 0;
    /// May change a document before it is compared with the current one.
    virtual void Preprocess(JSONFile& /*document*/) {}
    virtual void OnVersionChanged(Version /*previous*/, Version /*current*/) {}
    virtual void OnServerResponseError(const DataServerRequest& /*request*/) {}
    /// The only way for a document to become current. An empty one is ignored.
    virtual void Reload(JSONFile document);

    void LoadFromJsonString(std::string_view json);
    /// LoadFromJsonFile, with its failures contained.
    void ReadFields(const JSONFile& document);
    void InvokeUpdatedEvent(DynamicConfiguration& configuration) { Updated(configuration); }
    void SetLocation(eLocation location);
    void UpdateUserProperties();

    /// Nothing until the first document has been applied.
    std::optional<JSONFile> m_Configuration;

private:
    void OnDataServerClientInitialized();

    Metadata m_Metadata;
    eLocation m_Location = eLocation::Local;
    eLocation m_PreviousLocation = eLocation::None;
    bool m_IsGdprComplianceRequired = true;
    bool m_DidReceiveServerResponse = false;
};

} // namespace plumette
