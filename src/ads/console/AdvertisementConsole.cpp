/*
 * Keeps a log of advertising messages and shows it as coloured rows in a window, filtered by
 * level. LogMessage only appends to the run's shared list; the rows are made later, in
 * OnLateFrame, for lines that have none yet. Each line holds a reference to its row, through which
 * the filter hides or shows it and Clear destroys it. The level toggles drive the filter by their
 * object names.
 */
#include "ads/console/AdvertisementConsole.h"

#include "base/Enum.h"
#include "base/Format.h"
#include "engine/canvas/AnchoredRect.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Veltolog.h"
#include "platform/PerRun.h"
#include "ui/elements/VUIImage.h"
#include "ui/text/VUIText.h"
#include "ui/toggles/VUIToggle.h"

namespace plumette {
namespace {

/// The log is the run's: the next run in the process starts with none of these lines.
struct ConsoleLines {
    std::vector<AdvertisementEvent> events;
};

std::vector<AdvertisementEvent>& Lines() {
    return PerRun<ConsoleLines>().events;
}

} // namespace

const std::vector<AdvertisementEvent>& AdvertisementConsole::Events() {
    return Lines();
}

void AdvertisementConsole::Describe(Fields<AdvertisementConsole>& fields) {
    using Self = AdvertisementConsole;
    fields.Add("m_Window", &Self::m_Window).Add("m_Content", &Self::m_Content);
    fields.Add("m_RowTemplate", &Self::m_RowTemplate).Add("m_ScrollView", &Self::m_ScrollView);
    fields.Add("m_LevelToggles", &Self::m_LevelToggles);
    fields.Add("m_ShowGUIConsole", &Self::m_ShowGUIConsole);
    fields.Method("Filter", &Self::Filter).Method("Clear", &Self::Clear);
    fields.Method("ToggleGUIConsole", &Self::ToggleGUIConsole);
}

void AdvertisementConsole::LogServiceResponse(AdvertisementLogLevel /*level*/, std::string_view message) {
    [[maybe_unused]] const std::string text = FormatText("|-> SDK response: {0}", message);
}

void AdvertisementConsole::LogMessage(std::string text, AdvertisementLogLevel level) {
    if (!m_DrawConsole)
        return;
    // The line starts without a row; MakeRows gives it one on a later frame in which the console
    // is shown.
    Lines().push_back({std::move(text), level, {}});
}

Color AdvertisementConsole::LevelColor(AdvertisementLogLevel level) {
    switch (level) {
    case AdvertisementLogLevel::SUCCESS: return Color{0.2f, 0.9f, 0.3f};
    case AdvertisementLogLevel::WARNING: return Color{1, 0.9f, 0.2f};
    case AdvertisementLogLevel::ERROR: return Color{1, 0.3f, 0.3f};
    case AdvertisementLogLevel::INFO: break;
    }
    return Color::White();
}

void AdvertisementConsole::OnCreate() {
    GUIWindow::OnCreate();
    if (!m_LevelToggles)
        return;
    // Only direct children of the group's object are looked at, and those without a Toggle are
    // passed over.
    for (const auto& child : m_LevelToggles->Object().Children())
        if (const auto toggle = child->GetComponent<canvas::Toggle>())
            m_LevelToggles->AddToggle(toggle);
    m_LevelToggles->ActiveToggleChanged.Add(this, &AdvertisementConsole::OnLevelToggled);
}

void AdvertisementConsole::OnDestroy() {
    if (m_LevelToggles)
        m_LevelToggles->ActiveToggleChanged.RemoveAll(this);
    GUIWindow::OnDestroy();
}

void AdvertisementConsole::OnLevelToggled(canvas::Toggle* toggle) {
    // With no active toggle every line is shown, as with "All".
    Filter(toggle ? std::string_view(toggle->Object().Name()) : ALL_FILTER);
}

void AdvertisementConsole::OnLateFrame() {
    // The window's state is set before the early return, so that closing the console also hides
    // the window. Lines logged meanwhile get their rows once it is shown again.
    if (m_Window)
        m_Window->Object().SetActive(m_ShowGUIConsole);
    if (!m_ShowGUIConsole)
        return;
    GUIWindow::OnLateFrame();
    MakeRows();
}

void AdvertisementConsole::DrawConsoleWindow(int id) {
    GUIWindow::DrawConsoleWindow(id);
    if (!m_Window)
        return;
    // The window's rectangle is in pixels from the top left; the canvas anchors count from the bottom left.
    const Vec2 screen(Screen::Size());
    // On a 1000 by 500 screen, an area at (100, 50) of 200 by 100 gives the anchors (0.1, 0.7) and
    // (0.3, 0.9).
    const Rect& area = WindowRect();
    m_Window->SetAnchors({area.x / screen.x, 1 - (area.y + area.height) / screen.y},
                         {(area.x + area.width) / screen.x, 1 - area.y / screen.y});
}

VUIImage* AdvertisementConsole::BackgroundImage() {
    return m_Window ? m_Window->Object().GetComponent<VUIImage>().Get() : nullptr;
}

void AdvertisementConsole::MakeRows() {
    // The 201st line empties the whole log, rows included, not just its oldest line.
    if (Lines().size() > MAX_EVENTS)
        Clear();
    bool added = false;
    for (AdvertisementEvent& event : Lines()) {
        if (event.display)
            continue;
        if (!m_RowTemplate || !m_Content) {
            Veltolog::LogError("Problem instantiating console logs");
            return;
        }
        const Ref<VUIText> row = Instantiate(*m_RowTemplate, m_Content.Get());
        row->SetValue(event.text);
        row->SetColor(LevelColor(event.level));
        event.display = &row->Object();
        // A new row must obey the filter already in force, as Filter only visits the lines present
        // when it is called.
        ApplyFilter(event);
        added = true;
    }
    // The view is moved only when rows were added, so a reader's scroll position is kept on other
    // frames.
    if (added && m_ScrollView)
        m_ScrollView->SetVerticalNormalizedPosition(0);
}

void AdvertisementConsole::Filter(std::string_view level) {
    // No value means no filter; a name that ParseEnum finds no level for therefore shows
    // everything too.
    m_Filter = level == ALL_FILTER ? std::nullopt : ParseEnum<AdvertisementLogLevel>(level);
    for (AdvertisementEvent& event : Lines())
        ApplyFilter(event);
}

void AdvertisementConsole::ApplyFilter(AdvertisementEvent& event) const {
    if (event.display)
        event.display->SetActive(!m_Filter || *m_Filter == event.level);
}

void AdvertisementConsole::Clear() {
    // The shared list is emptied first, and the loop walks the old one, which lives until the loop
    // ends. The filter stays as it was.
    for (const AdvertisementEvent& event : std::exchange(Lines(), {}))
        if (event.display)
            Destroy(event.display.Get());
}

} // namespace plumette
