/*
 * Builds questions that are answered by pressing a picture. Constructors choose the layout and
 * store telemetry; Reset then shuffles the pictures over the active keys, picks one key at random
 * and takes its picture's name as the answer. The same name selects the localized question, so
 * names, texts and pictures have to match. Without keys, Reset leaves the question as it was.
 */
#include "parents/gate/challenges/PictureChallenges.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/scene/Random.h"
#include "framework/extensions/Lookups.h"
#include "parents/gate/AgeGateParameterKeys.h"
#include "parents/gate/AgeGateTelemetry.h"

#include <array>

namespace plumette {

namespace {

using AgeGateTelemetry::AddProperty;
using AgeGateUtilities::GetLocalizedText;
using TexturePtr = std::shared_ptr<Texture>;

struct Shape {
    const char* name;
    const char* path;
};

struct Colour {
    const char* name;
    Color color;
};

// These names are joined with the colour names to form answers and text keys, so renaming one
// calls for a matching localized text.
constexpr std::array<Shape, 4> kShapes{{{"TRIANGLE", "Sprites/Triangle"},
                                        {"SQUARE", "Sprites/Square"},
                                        {"CIRCLE", "Sprites/Circle"},
                                        {"HEART", "Sprites/Heart"}}};
constexpr std::array<Colour, 3> kColours{
    {{"BLACK", Color::Black()}, {"GREY", Color::FromBytes(153, 153, 153)}, {"WHITE", Color::White()}}};

constexpr float kAnsweredAlpha = 0.3f;

void SetAnswerText(const VUIButton& key, const std::string& answer) {
    if (key.Text())
        key.Text()->SetValue(answer);
}

} // namespace

// A missing UI or keypad gives an empty list, which callers treat as nothing to show.
std::vector<Ref<VUIButton>> PictureChallenge::Keys() const {
    return m_UI && m_UI->Keypad() ? m_UI->Keypad()->ActiveButtons() : std::vector<Ref<VUIButton>>();
}

AppPicture PictureChallenge::ReadParameters(const ValueTable& parameters) {
    using Names = ChallengeParameterKeys;
    // A delay of -1 keeps the present one. A missing delay is an empty optional, which also
    // differs from -1, so it clears the value and the gate's usual time applies.
    if (const auto seconds = TryGetValue<float>(parameters, Names::MESSAGE_DISPLAY_DELAY_DURATION);
        seconds != -1)
        m_MessageDisplayDelayDuration = seconds;
    return {GetValueOrDefault<TexturePtr>(parameters, Names::IMAGE),
            GetValueOrDefault<TexturePtr>(parameters, Names::MASK)};
}

// Only this constructor sets the plain shape layout. ShapeImageChallenge goes through the other
// one, so that it can apply its own layout instead.
ShapeChallenge::ShapeChallenge(AgeGateViewUI* ui) : ShapeChallenge(ui, "") {
    if (ui)
        ui->UseShapeLayout();
}

ShapeChallenge::ShapeChallenge(AgeGateViewUI* ui, std::string questionSuffix)
    : PictureChallenge(ui), m_QuestionSuffix(std::move(questionSuffix)) {
    AddProperty("gate_type", "Shape");
}

void ShapeChallenge::Reset() {
    const auto keys = Keys();
    if (keys.empty())
        return;
    auto shapes = kShapes;
    auto colours = kColours;
    Random::Shuffle(shapes);
    Random::Shuffle(colours);
    const VUIButton* answerKey = Random::Pick(keys);

    for (std::size_t index = 0; index < keys.size(); ++index) {
        // The first four keys get different shapes, so their names differ whatever their colours.
        // Further keys repeat the last shape.
        const Shape& shape = shapes[std::min(index, shapes.size() - 1)];
        // The first three keys get different colours; from the fourth on the colour is drawn at
        // random, since there are only three.
        const Colour colour = index < colours.size() ? colours[index] : Random::Pick(colours);
        const std::string name = std::string(colour.name) + shape.name;
        SetAnswerText(*keys[index], name);
        if (const auto picture = keys[index]->TargetGraphic().As<VUIImage>()) {
            picture->SetTexture(Resources::Load<Texture>(shape.path));
            picture->SetColor(colour.color);
        }
        // The pick is matched by the key itself, so the answer is the name just placed on it.
        if (keys[index] == answerKey)
            m_Answer = name;
    }
    // For a black triangle the key is "AGEGATE_SHAPE_BLACKTRIANGLE", with "_2" at its end for
    // ShapeImageChallenge.
    m_Title = GetLocalizedText("AGEGATE_SHAPE_" + m_Answer + m_QuestionSuffix);
}

ShapeImageChallenge::ShapeImageChallenge(AgeGateViewUI* ui, const ValueTable& parameters)
    : ShapeChallenge(ui, "_2") {
    m_TopTitle = GetLocalizedText("AGEGATE_SHAPE_TITLE");
    m_MiddleTitle = GetLocalizedText("AGEGATE_SHAPE_TITLE_2");
    // Read even without a UI, because it also sets the message delay.
    const AppPicture picture = ReadParameters(parameters);
    if (ui)
        ui->UseShapeImageLayout(picture);
}

ExitGateChallenge::ExitGateChallenge(AgeGateViewUI* ui, const std::vector<std::string>& configuredImages)
    : ExitGateChallenge(ui, configuredImages, WithoutLayout{}) {
    if (ui)
        ui->UseExitGateLayout();
}

// The WithoutLayout tag lets ExitGateImageChallenge load the prints without the plain exit-gate
// layout being applied.
ExitGateChallenge::ExitGateChallenge(AgeGateViewUI* ui, const std::vector<std::string>& configuredImages,
                                     WithoutLayout)
    : PictureChallenge(ui) {
    for (const std::string& configured : configuredImages) {
        const std::string name = ToUpper(configured);
        // Names are compared in upper case, so "cat" and "CAT" would count as one print. Names
        // that are no ChallengeGraphic, and those whose texture does not load, are left out as
        // well.
        if (!ParseEnum<ChallengeGraphic>(name) || std::ranges::count(m_Prints, name, &Print::name) > 0)
            continue;
        if (const auto texture = Resources::Load<Texture>("Sprites/ExitGate/" + name))
            m_Prints.push_back({name, texture});
    }
}

void ExitGateChallenge::Reset() {
    const auto keys = Keys();
    if (keys.empty() || m_Prints.empty())
        return;
    Random::Shuffle(m_Prints);
    const VUIButton* answerKey = Random::Pick(keys);

    std::vector<std::string> shown;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        // With fewer prints than keys the last one repeats: for 4 keys and 3 prints, the keys at 2
        // and 3 both take print 2 and carry the same name.
        const Print& print = m_Prints[std::min(index, m_Prints.size() - 1)];
        SetAnswerText(*keys[index], print.name);
        if (const auto shirt = keys[index]->GetComponent<ExitGateShirtGraphic>()) {
            shirt->SetSprite(print.texture);
            shown.push_back(print.name);
        }
        if (keys[index] == answerKey)
            m_Answer = print.name;
    }
    // The images and the answer must be set before CollectQuestionTelemetry stores them.
    m_ImagesShown = Join(shown, ",");
    SetLocalizedChallengeGraphicQuestion(m_Answer);
    CollectQuestionTelemetry();
}

// Checks for a whole answer ahead of the base class, so that an unfinished one leaves the
// properties alone. They have to be stored before the base call, which logs the attempt.
AgeGateChallenge::eResponse ExitGateChallenge::Attempt(const std::string& value) {
    if (!IsComplete(value))
        return eResponse::NONE;
    if (!m_ImagesShown.empty())
        AddProperty("attempt_images", m_ImagesShown);
    AddProperty("attempt_correct_answer", m_Answer);
    return PictureChallenge::Attempt(value);
}

// More than a test: a wrong answer plays the fail feedback, and any answer fades the shirts. Call
// it once for each judged answer.
bool ExitGateChallenge::IsValidResponse(const std::string& input) {
    const bool isRight = PictureChallenge::IsValidResponse(input);
    if (!isRight && m_UI)
        m_UI->DoFailFeedback();
    for (const auto& key : Keys()) {
        if (const auto shirt = key->GetComponent<ExitGateShirtGraphic>())
            shirt->SetAlpha(kAnsweredAlpha);
    }
    return isRight;
}

void ExitGateChallenge::SetLocalizedChallengeGraphicQuestion(const std::string& graphic) {
    m_Title = GetLocalizedText("AGEGATE_TSHIRT_" + graphic);
}

// Runs as a question is drawn, before its own attempt is counted, so a count of 0 means the first
// question and 1 the second. The first also resets the second pair to "NoAttempt", which stays if
// no second question comes. Later questions change neither pair.
void ExitGateChallenge::CollectQuestionTelemetry() const {
    if (AttemptsCount() == 0) {
        AddProperty("attempt1_correct_answer", m_Answer);
        AddProperty("attempt1_images", m_ImagesShown);
        AddProperty("attempt2_correct_answer", "NoAttempt");
        AddProperty("attempt2_images", "NoAttempt");
    } else if (AttemptsCount() == 1) {
        AddProperty("attempt2_correct_answer", m_Answer);
        AddProperty("attempt2_images", m_ImagesShown);
    }
}

ExitGateImageChallenge::ExitGateImageChallenge(AgeGateViewUI* ui,
                                               const std::vector<std::string>& configuredImages,
                                               const ValueTable& parameters)
    : ExitGateChallenge(ui, configuredImages, WithoutLayout{}) {
    using Names = ChallengeParameterKeys;
    const AppPicture picture = ReadParameters(parameters);
    // The key's presence decides, even if its value is empty. It selects the wording and hides the
    // app image.
    const bool isLink = parameters.contains(Names::EXTERNAL_URL);
    m_AppName = GetValueOrDefault(parameters, Names::APP_NAME, "");
    m_TapAction = GetLocalizedText(isLink ? "AGEGATE_TOCONTINUE" : "EXIT_GATE_TO_DOWNLOAD");
    AddProperty("gate_type", "Images");
    if (!ui)
        return;

    // A canvas is drawn as a whole, on its own object's layer.
    // On that layer it is drawn, and touched, by the camera of the hub that it stands on.
    if (const auto canvas = canvas::Canvas::Holding(ui->Object());
        canvas && GetValueOrDefault<bool>(parameters, Names::SHOULD_CHANGE_LAYER)) {
        ChangeLayers(canvas->Object(), "VeltoNetworkHub");
        canvas->SetWorldCamera(nullptr);
    }
    if (isLink)
        ui->HideExitGateAppImage();
    ui->UseExitGateImageLayout(picture);
}

// An unknown layer has a negative index; the object then keeps its layers and an error is logged.
void ExitGateImageChallenge::ChangeLayers(SceneObject& object, std::string_view layer) {
    if (const int index = Layers::FromName(layer); index >= 0)
        object.SetLayerRecursively(index);
    else
        Log::Error("\"{}\" can't be found at the correct position in your list of layers. Please add it at "
                   "position 31.",
                   layer);
}

// Fills the UI's own title in parts and leaves m_Title unset. Reset calls this only after finding
// keys, which needs a UI, so m_UI is not null here.
void ExitGateImageChallenge::SetLocalizedChallengeGraphicQuestion(const std::string& graphic) {
    if (const auto title = m_UI->ExitGateTitle())
        title->SetText(m_TapAction, m_AppName, GetLocalizedText("EXIT_GATE_TAP_THE_BLURB"),
                       GetLocalizedText("EXIT_GATE_WITH") + GetLocalizedText("EXIT_GATE_" + graphic));
}

} // namespace plumette
