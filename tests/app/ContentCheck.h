#pragma once

#include "app/Game.h"
#include "content/localisation/ILocalizationService.h"
#include "engine/scene/SceneObject.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"

namespace plumette {

/// Finds the mistakes in the shipped assets before anyone plays. A module that keeps names in plain text
/// fields, such as sounds or string keys, adds a `TEST_F(ContentCheck, ...)` that walks its components.
/// A logged error fails the check.
class ContentCheck : public testing::Test {
protected:
    void TearDown() override;

    /// Calls `load` with the resource path of each file of a kind; false or an exception is a failure.
    static void ForEachFile(std::string_view kind, std::string_view extension,
                            const std::function<bool(const std::string&)>& load);
    /// The top objects of every scene and template, built but not running.
    static void ForEachRoot(const std::function<void(SceneObject&)>& visit);

    /// The supported locales of the shipped configuration; a tag that does not parse is a failure.
    static std::vector<Locale> SupportedLocales(const ILocalizationService& service);

    template <class T>
    static void ForEachComponent(const std::function<void(T&)>& visit) {
        ForEachRoot([&](SceneObject& root) {
            for (const Ref<T>& component : root.GetComponentsInChildren<T>(Search::IncludeInactive)) {
                SCOPED_TRACE(dynamic_cast<Component&>(*component).Object().Path());
                visit(*component);
            }
        });
    }

private:
    LogCapture m_Log;
    TempFolder m_Data;
    Game m_Game{{.window = {.offscreen = true},
                 .platform = {.dataDir = m_Data.Path(), .headless = true},
                 .scene = ""}};
};

} // namespace plumette
