#pragma once

#include "engine/assets/SettingsAsset.h"
#include "game/GameEnums.h"

namespace plumette {

/// A pattern or a tip of a recorded nail.
struct ChallengePattern {
    static void Describe(Fields<ChallengePattern>& fields);

    std::string m_ID;
    /// Empty for none.
    std::string m_Color;
    /// The slider's value; -1 without a pattern.
    float m_Scale = 0;
    ePatternType m_Type = ePatternType::PATTERN;
};

/// A figure or a sticker of a recorded nail, in the space of its layer.
struct ChallengeSticker {
    static void Describe(Fields<ChallengeSticker>& fields);

    std::string m_Name;
    Vec2 m_Position{};
    float m_Angle = 0;
    float m_Scale = 0;
};

/// A top coat as a record of its own. A recorded nail holds its top coat as the text m_TopCoatID instead.
struct ChallengeTopCoat {
    const std::string& ID() const { return m_ID; }

    std::string m_ID;
};

/// All that lies on one recorded nail.
struct ChallengeNail {
    static void Describe(Fields<ChallengeNail>& fields);

    /// The name of an eFingerType.
    std::string m_ID;
    std::string m_Color;
    ChallengePattern m_Pattern{};
    std::vector<ChallengeSticker> m_Characters{};
    std::vector<ChallengeSticker> m_Stickers{};
    /// Empty for none.
    std::string m_TopCoatID{};
};

/// The record in which every design travels: the club's (settings/Challenges/), the album's, and a nail that
/// is being copied. Its JSON form is the album's file format.
class ChallengeObject : public SettingsAsset {
public:
    static constexpr int VERSION_NB = 1;

    /// Stored records have this member, and it is always empty.
    struct ChallengeJSON {
        Value ToJson() const;
        void FromJson(const Value&) {}
    };

    static void Describe(Fields<ChallengeObject>& fields);

    void Initialize(std::string name);
    void Initialize(std::string name, eExtremityType extremityType, int nailShapeIndex, int backgroundIndex,
                    const std::vector<ChallengeNail>& nails);

    std::string ToJson() const;
    /// Members that the text lacks keep their values. Throws JsonError.
    void FromJson(std::string_view json);

    std::string m_ChallengeName;
    int m_VersionNumber = 0;
    eExtremityType m_ExtremityType = eExtremityType::HAND;
    int m_NailShapeIndex = 0;
    int m_BackgroundIndex = 0;
    std::vector<ChallengeNail> m_Nails;
    ChallengeJSON m_ChallengeBuilder;
};

} // namespace plumette
