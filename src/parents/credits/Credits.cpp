/*
 * Rolls a credits document up the screen using a limited number of text and image objects.
 * StartCredits reads the document once into a list of entries and builds the first lines. OnFrame
 * then moves them, and a line that passes the top limit is destroyed while the next entry joins at
 * the bottom. m_CreditsComponents must stay in order from top to bottom, since its front is what
 * leaves and its back is where new lines attach. A touch holds the roll, a drag moves it by hand,
 * and a fast release lets it coast.
 */
#include "parents/credits/Credits.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Xml.h"
#include "engine/input/Collider.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"
#include "native/device/HardwareManager.h"

namespace plumette {

namespace {

// With 250 entries, 100 lines are built at the start and the other 150 follow one by one as lines
// leave the top.
constexpr std::size_t kNumLinesToScroll = 100;
constexpr float kImageSpacing = 1.2f;
constexpr float kAppendedLineSpacing = 1.5f;

// In units a second.
constexpr float kMaxSpeed = 300;
constexpr float kAutoMoveSpeedTrigger = 50;
// A release at the top speed of 300 coasts for 300 / 400 = 0.75 seconds.
constexpr float kSlowingPerSecond = 400;
/// How far a finger moves before it drags.
constexpr float kMouvementTrigger = 10;

Credits::TextType TypeNamed(const std::string& name) {
    using enum Credits::TextType;
    static const OrderedMap<std::string, Credits::TextType> kTypes{
        {"sectionTitle", SectionTitle}, {"heading", Heading}, {"copyright", Copyright}, {"image", Image}};
    // An unknown or missing type is treated as a plain name, so its text still appears.
    return kTypes.contains(name) ? *kTypes.Find(name) : Name;
}

float HeightOf(const Transform* limit) {
    // A limit that is not set counts as height 0.
    return limit ? limit->Position().y : 0;
}

} // namespace

float Credits::Line::Y() const {
    return object->GetTransform().Position().y;
}

void Credits::Line::SetY(float y) const {
    const Vec3 position = object->GetTransform().Position();
    object->GetTransform().SetPosition({position.x, y, position.z});
}

void Credits::Describe(Fields<Credits>& fields) {
    fields.Add("m_FileName", &Credits::m_FileName)
        .Add("m_CreditsTextLineObj", &Credits::m_CreditsTextLineObj);
    fields.Add("m_ImageObjects", &Credits::m_ImageObjects);
    fields.Add("m_TopLimitTransform", &Credits::m_TopLimitTransform);
    fields.Add("m_BottomLimitTransform", &Credits::m_BottomLimitTransform);
    fields.Add("m_TopClipLimitTransform", &Credits::m_TopClipLimitTransform);
    fields.Add("m_BottomClipLimitTransform", &Credits::m_BottomClipLimitTransform);
    fields.Add("m_ClippingTextMeshShader", &Credits::m_ClippingTextMeshShader);
    fields.Add("m_ClippingImageShader", &Credits::m_ClippingImageShader);
    fields.Add("m_ScrollSpeed", &Credits::m_ScrollSpeed).Add("m_TextColor", &Credits::m_TextColor);
    fields.Add("m_SectionNameTextSize", &Credits::m_SectionNameTextSize);
    fields.Add("m_HeadingTextSize", &Credits::m_HeadingTextSize)
        .Add("m_NameTextSize", &Credits::m_NameTextSize);
    fields.Add("m_CopyrightTextSize", &Credits::m_CopyrightTextSize);
    fields.Add("m_IsAutoScroll", &Credits::m_IsAutoScroll).Add("m_IsLooping", &Credits::m_IsLooping);
    fields.Add("m_TouchPriority", &Credits::m_TouchPriority);
}

void Credits::StartCredits(Callback<> creditsOverCallBack) {
    // The flag is set before loading, so a document that could not be found is not tried again.
    // The old lines are flushed before new ones are built, or a restart would show both.
    if (!std::exchange(m_IsLoaded, true))
        LoadCredits();
    FlushCredits();
    m_OnCreditsOver = std::move(creditsOverCallBack);
    InitCreditsComponents();
    m_IsRolling = true;
}

void Credits::MoveWithDelta(float delta) {
    for (const Line& line : m_CreditsComponents) {
        Transform& transform = line.object->GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() + Vec3(0, delta, 0));
    }
}

void Credits::FlushCredits() {
    m_IsRolling = m_IsAutoMoving = false;
    for (const Line& line : std::exchange(m_CreditsComponents, {}))
        DestroyNow(line.object);
}

void Credits::ConsoleLog() const {
    constexpr std::string_view kRule = "-----------------------------------------------";
    for (const CreditsInfo& entry : m_CreditsInfoList)
        Log::Message("{0}\n|----- Type: {1}\n|------- Text : {2}\n{0}", kRule, EnumName(entry.m_TextType),
                     entry.m_Text);
}

bool Credits::OnTouchBegan(const TouchEvent& touch) {
    m_IsHeld = true;
    // Touching also stops a coast, and clearing the speed means that a plain tap does not start a
    // new one.
    m_IsDragging = m_IsAutoMoving = false;
    m_DragSpeed = 0;
    m_LastTouchY = touch.position.y;
    return true;
}

void Credits::OnTouchMoved(const TouchEvent& touch) {
    // On 4x screens the distance is halved, so 40 of touch movement count as 20.
    const float delta =
        (touch.position.y - m_LastTouchY) / (HardwareManager::Instance().IsRunning4xResolution() ? 2 : 1);
    if (m_IsDragging) {
        // A move within the same frame is as fast as a drag goes; no move at all has no speed.
        const auto seconds = static_cast<float>(Time::Now() - m_LastTouchTime);
        // A move of 5 in 0.01 seconds would give 500 and is held to 300.
        if (seconds > 0)
            m_DragSpeed = std::clamp(delta / seconds, -kMaxSpeed, kMaxSpeed);
        else
            m_DragSpeed = delta == 0 ? 0 : std::copysign(kMaxSpeed, delta);
        MoveWithDelta(delta);
    } else if (std::abs(delta) <= kMouvementTrigger) {
        // The last position is left alone here, so small moves add up: two of 6 make 12 and start
        // the drag. The move that starts it only resets the position, which keeps the lines from
        // jumping by the distance already covered.
        return;
    }
    m_IsDragging = true;
    m_LastTouchY = touch.position.y;
    m_LastTouchTime = Time::Now();
}

void Credits::OnTouchEnded(const TouchEvent&) {
    m_IsHeld = m_IsDragging = false;
    // A release at 60 coasts, while one at 50 or less stops at once.
    m_IsAutoMoving = std::abs(m_DragSpeed) > kAutoMoveSpeedTrigger;
}

void Credits::OnStart() {
    m_TouchableComponent.emplace(*this, false).RegisterTouchComponent(m_TouchPriority);
}

void Credits::OnFrame() {
    // Coasting comes before the automatic roll, which takes over again when the coast has run out.
    if (m_IsAutoMoving)
        Coast();
    else if (m_IsRolling && m_IsAutoScroll && !m_IsHeld)
        Scroll();
}

void Credits::LoadCredits() {
    // Every language rolls the English document.
    const auto document = Resources::LoadText("XML/Credits/EN/" + m_FileName);
    if (!document)
        return;
    const XmlElement root = XmlElement::Parse(*document);
    std::vector<const XmlElement*> sections = root.Children("section");
    // A document without sections has its texts directly under the root, which then serves as the
    // one section.
    if (sections.empty())
        sections.push_back(&root);
    for (const XmlElement* section : sections) {
        for (const XmlElement* entry : section->Children("text"))
            AddEntry(TypeNamed(entry->Attribute("type").value_or("")), entry->text);
    }
}

void Credits::AddEntry(TextType type, const std::string& content) {
    if (type != TextType::Image) {
        m_CreditsInfoList.push_back({type, content});
        return;
    }
    // A bad picture entry costs that entry alone, not the lines after it.
    const std::optional<int> index = ParseInt(content, NumberStyle::Any);
    if (!index)
        Log::Warning("The credits' image \"{}\" is not a number", content);
    else if (*index >= 0 && *index < std::ssize(m_ImageObjects))
        m_CreditsInfoList.push_back({type, "", *index});
    else
        Log::Warning("The credits have no image {}", *index);
}

void Credits::InitCreditsComponents() {
    m_CreditsInfoNextIndex = 0;
    // An automatic roll starts at the bottom limit and rises into view. Without it the lines start
    // at the top limit, ready to be read.
    float y = HeightOf(m_IsAutoScroll ? m_BottomLimitTransform : m_TopLimitTransform);
    while (HasMoreEntries() && m_CreditsComponents.size() < kNumLinesToScroll) {
        // A heading that is not the first entry gets a gap of its own height above it. After a
        // line of height 10 at 0, a heading of height 20 goes to -30, and the next line to -50.
        // This is checked before the line is made, because making it advances the index.
        const bool hasGap = m_CreditsInfoNextIndex > 0 &&
                            m_CreditsInfoList[m_CreditsInfoNextIndex].m_TextType == TextType::Heading;
        const Line& line = InstantiateCreditsComponent();
        y -= hasGap ? line.height : 0;
        line.SetY(y);
        y -= line.height;
    }
}

const Credits::Line& Credits::InstantiateCreditsComponent() {
    // The entry is read without a range check, so callers ask HasMoreEntries first.
    const CreditsInfo& entry = m_CreditsInfoList[m_CreditsInfoNextIndex++];
    const bool isImage = entry.m_TextType == TextType::Image;
    const Ref<SceneObject> line =
        Instantiate(isImage ? *m_ImageObjects[entry.m_ImageIndex] : *m_CreditsTextLineObj, &Object());
    line->GetTransform().SetLocalPosition({});
    line->SetLayer(Object().Layer());

    Renderer& renderer = *line->GetComponent<Renderer>();
    Material& material = *renderer.GetMaterial();
    material.SetShader(isImage ? m_ClippingImageShader : m_ClippingTextMeshShader);
    // The clip heights are copied into the material now, so moving a limit later does not affect
    // lines that already exist.
    material.SetFloat("_PositionTop", HeightOf(m_TopClipLimitTransform));
    material.SetFloat("_PositionBottom", HeightOf(m_BottomClipLimitTransform));
    if (!isImage) {
        TextMesh& text = *line->GetComponent<TextMesh>();
        text.CharacterSize = TextSizeOf(entry.m_TextType);
        text.Text = entry.m_Text;
        material.SetColor(m_TextColor);
    }
    // The height is measured last, because the text and its size determine the bounds. An image 50
    // high counts as 60, which leaves space below it.
    return m_CreditsComponents.emplace_back(
        Line{line, renderer.WorldBounds().size.y * (isImage ? kImageSpacing : 1)});
}

float Credits::TextSizeOf(TextType type) const {
    switch (type) {
    case TextType::SectionTitle: return m_SectionNameTextSize;
    case TextType::Heading: return m_HeadingTextSize;
    case TextType::Copyright: return m_CopyrightTextSize;
    default: return m_NameTextSize;
    }
}

void Credits::Scroll() {
    if (m_CreditsComponents.empty())
        return Finish();
    // At most one line is replaced in a frame, and this happens before the move, so that the new
    // line moves along with the rest.
    if (m_CreditsComponents.front().Y() > HeightOf(m_TopLimitTransform))
        ReplaceTopLine();
    MoveWithDelta(m_ScrollSpeed * Time::Delta());
}

void Credits::ReplaceTopLine() {
    // Read before the removal, because the top line may also be the last one. With the bottom at
    // -100, a new line of height 20 goes to -130.
    const float bottom = m_CreditsComponents.back().Y();
    DestroyNow(m_CreditsComponents.front().object);
    m_CreditsComponents.pop_front();
    if (HasMoreEntries()) {
        const Line& line = InstantiateCreditsComponent();
        line.SetY(bottom - kAppendedLineSpacing * line.height);
    }
}

void Credits::Finish() {
    m_IsRolling = false;
    // The callback is taken out of the member but kept here, so that a looping roll can start
    // again with the same one.
    const Callback<> onOver = std::exchange(m_OnCreditsOver, nullptr);
    onOver();
    if (m_IsLooping)
        StartCredits(onOver);
}

void Credits::Coast() {
    // At speed 300 a frame of 0.1 seconds leaves 260 and moves the lines by 26. A result of zero
    // or less ends the coast instead of reversing it.
    const float speed = std::abs(m_DragSpeed) - kSlowingPerSecond * Time::Delta();
    m_IsAutoMoving = speed > 0;
    m_DragSpeed = m_IsAutoMoving ? std::copysign(speed, m_DragSpeed) : 0;
    MoveWithDelta(m_DragSpeed * Time::Delta());
}

} // namespace plumette
