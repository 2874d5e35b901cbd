/*
 * Drives a sticker screen through notifications: tabs choose what the tray offers, and buttons
 * save, load or clear the stage. The controller gathers its tabs at creation in a list whose first
 * entry is the selected one; the tabs' depth and the tray's content both follow from that list.
 * The module keeps no creation of its own but works on StickerGameCreationData::Current, and
 * clears its pictures when it is destroyed.
 */
#include "game/trays/creations/StickerScreen.h"

#include "engine/render/Texture.h"
#include "engine/scene/Random.h"
#include "game/trays/creations/CreationPersistencyManager.h"
#include "game/trays/stickers/StickerGameManager.h"
#include "game/trays/stickers/StickerOnStageManager.h"

namespace plumette {

void StickerTab::Describe(Fields<StickerTab>& fields) {
    fields.Inherit<UIButton>().Add("m_ScrollData", &StickerTab::m_ScrollData);
}

void StickerTabController::Describe(Fields<StickerTabController>& fields) {
    fields.Inherit<UIPanel>();
    fields.Add("m_ScrollItemController", &StickerTabController::m_ScrollItemController);
    fields.Add("m_DepthBetweenStickerTabs", &StickerTabController::m_DepthBetweenStickerTabs);
}

void StickerTabController::OnCreate() {
    for (const auto& subject : m_SubjectsList) {
        if (const auto tab = subject.As<StickerTab>()) {
            // The depths that ReorderStickerTabs sets are local, so the tabs need their parent
            // first.
            tab->Object().SetParent(&Object());
            m_StickerTabs.push_back(tab);
        }
    }
    ReorderStickerTabs();
}

void StickerTabController::OnStart() {
    UIPanel::OnStart();
    SetScrollData();
}

void StickerTabController::OnNotify(ISubject& subject, const Value& args) {
    auto* tab = dynamic_cast<StickerTab*>(&subject);
    if (!IsFired(tab, subject, args))
        return;
    if (!m_StickerTabs.empty() && m_StickerTabs.front() == tab)
        Toggle(IsHidden());
    else
        SelectTab(*tab);
}

void StickerTabController::SelectTab(StickerTab& tab) {
    // Taken out before it goes in at the front, so the list holds it once and the others keep
    // their order: choosing C in A, B, C gives C, A, B, at depths 0, 1 and 2 with the default
    // step.
    std::erase(m_StickerTabs, &tab);
    m_StickerTabs.emplace(m_StickerTabs.begin(), &tab);
    ReorderStickerTabs();
    SetScrollData();
    Show();
}

void StickerTabController::ReorderStickerTabs() {
    float depth = 0;
    for (const auto& tab : m_StickerTabs) {
        tab->GetTransform().SetLocalPosition({Vec2(tab->GetTransform().LocalPosition()), depth});
        depth += m_DepthBetweenStickerTabs;
    }
}

void StickerTabController::SetScrollData() {
    if (m_ScrollItemController && !m_StickerTabs.empty())
        m_ScrollItemController->SetScrollData(m_StickerTabs.front()->m_ScrollData);
}

void StickerGameModuleExample::Describe(Fields<StickerGameModuleExample>& fields) {
    fields.Inherit<Observer>().Add("m_Textures", &StickerGameModuleExample::m_Textures);
}

void StickerGameModuleExample::OnStart() {
    Observer::OnStart();
    StickerGameManager::Instance()->LoadScene();
}

void StickerGameModuleExample::OnDestroy() {
    StickerGameCreationData::Current().Clear();
}

void StickerGameModuleExample::OnNotify(ISubject& subject, const Value& args) {
    const auto* button = dynamic_cast<UIButton*>(&subject);
    if (!IsFired(button, subject, args))
        return;
    StickerGameManager& screen = *StickerGameManager::Instance();
    StickerGameCreationData& creation = StickerGameCreationData::Current();
    // The button ids follow the enum's order, from 0 for SaveStickers to 3 for ChooseTexture; an
    // id outside it matches no branch.
    const auto id = static_cast<ButtonId>(button->m_UIButtonID);

    if (id == ButtonId::SaveStickers) {
        screen.SaveScene();
        creation.SaveDataInFirstEmptyCreationSlot(true);
    } else if (id == ButtonId::LoadStickers || id == ButtonId::DeleteStickers) {
        // Loading and deleting both empty the stage first. Deleting removes no slot here, and with
        // nothing to load no stickers are put back. LoadBackground comes last, once the creation
        // has its new background or none.
        creation.Clear();
        StickerOnStageManager::Instance()->RemoveAllStickers();
        if (id == ButtonId::LoadStickers && creation.LoadDataFromLastCreationSlot())
            screen.LoadCreationFromXML();
        screen.LoadBackground();
    } else if (id == ButtonId::ChooseTexture && !m_Textures.empty()) {
        creation.BackgroundTexture = Random::Pick(m_Textures);
        screen.LoadBackground();
    }
}

} // namespace plumette
