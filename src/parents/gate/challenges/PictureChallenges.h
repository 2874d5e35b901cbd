#pragma once

// The challenges that are answered by tapping a picture. Each key hides its answer in its label.
// Without a view UI there are no keys, and so no question.

#include "base/Value.h"
#include "parents/gate/challenges/AgeGateChallenge.h"
#include "parents/gate/ui/AgeGateViewUI.h"

namespace plumette {

/// What they share: every tap is an answer, and the second wrong one ends the gate.
class PictureChallenge : public AgeGateChallenge {
public:
    int MaxRetryCount() const override { return kDefaultMaxRetryCount; }

protected:
    explicit PictureChallenge(AgeGateViewUI* ui) : m_UI(ui) {}

    bool IsComplete(const std::string& value) const override { return !value.empty() && !m_Answer.empty(); }
    /// Those that the layout shows.
    std::vector<Ref<VUIButton>> Keys() const;
    /// Also takes the message time from them.
    AppPicture ReadParameters(const ValueTable& parameters);

    Ref<AgeGateViewUI> m_UI;
};

/// Names one of several coloured shapes.
class ShapeChallenge : public PictureChallenge {
public:
    explicit ShapeChallenge(AgeGateViewUI* ui);

    void Reset() override;

protected:
    /// Leaves the layout to the subclass.
    ShapeChallenge(AgeGateViewUI* ui, std::string questionSuffix);

private:
    std::string m_QuestionSuffix;
};

/// The same, under the picture of an app.
class ShapeImageChallenge : public ShapeChallenge {
public:
    ShapeImageChallenge(AgeGateViewUI* ui, const ValueTable& parameters);
};

/// Names the print on one of several T-shirts.
class ExitGateChallenge : public PictureChallenge {
public:
    enum class ChallengeGraphic { APPLE, CLOUD, FLOWER, HEART, HOUSE, LEAF, AIRPLANE, STAR, SUN };
    BOOST_DESCRIBE_NESTED_ENUM(ChallengeGraphic, APPLE, CLOUD, FLOWER, HEART, HOUSE, LEAF, AIRPLANE, STAR,
                               SUN)

    /// Names that are no ChallengeGraphic, in any letter case, or that have no texture are left out.
    ExitGateChallenge(AgeGateViewUI* ui, const std::vector<std::string>& configuredImages);

    void Reset() override;
    eResponse Attempt(const std::string& value) override;
    bool IsValidResponse(const std::string& input) override;

protected:
    struct WithoutLayout {};
    ExitGateChallenge(AgeGateViewUI* ui, const std::vector<std::string>& configuredImages, WithoutLayout);

    virtual void SetLocalizedChallengeGraphicQuestion(const std::string& graphic);

private:
    struct Print {
        std::string name;
        std::shared_ptr<Texture> texture;
    };

    void CollectQuestionTelemetry() const;

    std::vector<Print> m_Prints;
    /// Joined by commas.
    std::string m_ImagesShown;
};

/// The same, with the picture and the name of the app that the gate leads to.
class ExitGateImageChallenge : public ExitGateChallenge {
public:
    ExitGateImageChallenge(AgeGateViewUI* ui, const std::vector<std::string>& configuredImages,
                           const ValueTable& parameters);

    /// Of the object and all under it. An unknown layer is an error, and changes nothing.
    static void ChangeLayers(SceneObject& object, std::string_view layer);

private:
    void SetLocalizedChallengeGraphicQuestion(const std::string& graphic) override;

    std::string m_AppName;
    std::string m_TapAction;
};

} // namespace plumette
