#pragma once
// The hub's header picture, in the player's language, from the content server.
#include "engine/scene/Component.h"

#include <string>

namespace plumette {

class Locale;
class Texture;
class VUIImage;

class LocalizedHeaderRequest : public Tracked {
public:
    static constexpr const char* HEADER_FILE_NAME = "Localization/MoreVeltoBanner/MoreVeltoMagic_{0}.png";

    ~LocalizedHeaderRequest() override;

    /// Asks for the picture now and at every change of language.
    void Init();
    void CacheHeader();
    static const std::string& HeaderRemoteURL() { return m_HeaderUrl; }

private:
    void OnLocaleUpdated(const Locale& locale);

    static inline std::string m_HeaderUrl;
};

class UIMoreVeltoHeader : public Component {
public:
    static void Describe(Fields<UIMoreVeltoHeader>& fields);

    /// Keeps the template's picture when the downloaded one is missing.
    void SetLocalizedHeader();
    void ToggleUI(bool show);

protected:
    void OnDestroy() override;

private:
    Ref<VUIImage> m_HeaderImage;
    std::shared_ptr<Texture> m_Downloaded;
};

} // namespace plumette
