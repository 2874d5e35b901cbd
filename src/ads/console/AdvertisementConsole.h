#pragma once

#include "ads/startup/GUIWindow.h"

#include <boost/describe/enum.hpp>

namespace plumette {

class VUIImage;
class VUIText;
class VUIToggleGroup;

namespace canvas {
class AnchoredRect;
class ScrollView;
class Toggle;
} // namespace canvas

BOOST_DEFINE_ENUM_CLASS(AdvertisementLogLevel, SUCCESS, INFO, WARNING, ERROR)

/// One line of the advertising console.
struct AdvertisementEvent {
    std::string text;
    AdvertisementLogLevel level = AdvertisementLogLevel::INFO;
    /// Its row, once the console has made one.
    Ref<SceneObject> display;
};

/// The advertising debug console: a window of log lines that can be filtered by level. The game never
/// loads it, and its log is kept only while `DrawConsole` is set, which nothing in the game does.
class AdvertisementConsole : public GUIWindow {
public:
    static constexpr std::size_t MAX_EVENTS = 200;
    static constexpr std::string_view ALL_FILTER = "All";

    static void Describe(Fields<AdvertisementConsole>& fields);

    /// Would make the console when advertising starts; the game ships without it.
    static void Load() {}
    /// Formats the service's answer and drops it, as the console is not loaded.
    static void LogServiceResponse(AdvertisementLogLevel level, std::string_view message);
    /// Would show the console's toggle button.
    static void SetToggleButtonVisibility(bool /*visible*/) {}

    static void LogMessage(std::string text, AdvertisementLogLevel level);
    static const std::vector<AdvertisementEvent>& Events();
    static Color LevelColor(AdvertisementLogLevel level);

    /// Whether the log keeps what it is given.
    static inline bool m_DrawConsole = false;

    /// Gates the window's drawing.
    void ToggleGUIConsole(bool show) { m_ShowGUIConsole = show; }
    /// `level` is a level's name or "All".
    void Filter(std::string_view level);
    void Clear();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;
    void DrawConsoleWindow(int id) override;
    VUIImage* BackgroundImage() override;

private:
    void MakeRows();
    void OnLevelToggled(canvas::Toggle* toggle);
    void ApplyFilter(AdvertisementEvent& event) const;

    Ref<canvas::AnchoredRect> m_Window;
    Ref<SceneObject> m_Content;
    Ref<VUIText> m_RowTemplate;
    Ref<canvas::ScrollView> m_ScrollView;
    /// Named after the levels, and "All".
    Ref<VUIToggleGroup> m_LevelToggles;
    bool m_ShowGUIConsole = true;
    std::optional<AdvertisementLogLevel> m_Filter;
};

/// The console's toggle button, which has nothing to toggle in this game.
class ToggleAdvertisementConsoleButton : public Component {};

} // namespace plumette
