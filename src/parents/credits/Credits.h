#pragma once

#include "base/Enum.h"
#include "base/Event.h"
#include "engine/scene/Component.h"
#include "toolkit/touch/TouchComponents.h"

#include <deque>

namespace plumette {

class Shader;

/// A roll of text lines and pictures that rises, and that a finger can drag or flick. Only a window of
/// lines exists at a time. The template Parents/CreditsRoll is a whole one; its host calls StartCredits.
class Credits : public Component, public ITouchable {
public:
    enum class TextType { SectionTitle, Heading, Name, Copyright, Image };
    BOOST_DESCRIBE_NESTED_ENUM(TextType, SectionTitle, Heading, Name, Copyright, Image)

    struct CreditsInfo {
        TextType m_TextType = TextType::Name;
        std::string m_Text;
        int m_ImageIndex = 0;
    };

    static void Describe(Fields<Credits>& fields);

    /// Calls back each time the last line has left. Throws for a malformed document.
    void StartCredits(Callback<> creditsOverCallBack);
    void MoveWithDelta(float delta);
    /// Stops, and removes every line.
    void FlushCredits();
    void ConsoleLog() const;

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { m_TouchableComponent.reset(); }

private:
    struct Line {
        Ref<SceneObject> object;
        float height;

        float Y() const;
        void SetY(float y) const;
    };

    void LoadCredits();
    void AddEntry(TextType type, const std::string& content);
    void InitCreditsComponents();
    /// Of the next entry, below the others in the list.
    const Line& InstantiateCreditsComponent();
    float TextSizeOf(TextType type) const;
    bool HasMoreEntries() const { return m_CreditsInfoNextIndex < m_CreditsInfoList.size(); }
    void Scroll();
    void ReplaceTopLine();
    void Finish();
    void Coast();

    std::string m_FileName;
    Ref<SceneObject> m_CreditsTextLineObj;
    std::vector<Ref<SceneObject>> m_ImageObjects;
    /// A line above this is removed.
    Ref<Transform> m_TopLimitTransform;
    /// Where an automatic roll starts.
    Ref<Transform> m_BottomLimitTransform;
    Ref<Transform> m_TopClipLimitTransform;
    Ref<Transform> m_BottomClipLimitTransform;
    std::shared_ptr<Shader> m_ClippingTextMeshShader;
    std::shared_ptr<Shader> m_ClippingImageShader;
    /// In units a second.
    float m_ScrollSpeed = 50;
    float m_SectionNameTextSize = 10;
    float m_HeadingTextSize = 10;
    float m_NameTextSize = 10;
    float m_CopyrightTextSize = 10;
    Color m_TextColor;
    bool m_IsAutoScroll = false;
    bool m_IsLooping = false;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Interface6;

    bool m_IsLoaded = false;
    std::vector<CreditsInfo> m_CreditsInfoList;
    std::size_t m_CreditsInfoNextIndex = 0;
    /// The highest first.
    std::deque<Line> m_CreditsComponents;
    Callback<> m_OnCreditsOver;
    /// From StartCredits until the last line has left.
    bool m_IsRolling = false;

    std::optional<TouchableComponent> m_TouchableComponent;
    bool m_IsHeld = false;
    bool m_IsDragging = false;
    bool m_IsAutoMoving = false;
    float m_DragSpeed = 0;
    float m_LastTouchY = 0;
    double m_LastTouchTime = 0;
};

} // namespace plumette
