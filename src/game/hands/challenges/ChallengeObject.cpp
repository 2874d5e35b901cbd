/*
 * Writes a design record to compact JSON and reads it back, along with the nails, patterns and
 * stickers nested in it. Each Describe hands its fields to AddRecordMembers without naming a
 * member, so the BOOST_DESCRIBE_STRUCT lists are the one place in this code where the members are
 * named. Both Initialize overloads stamp the current version number.
 */
#include "game/hands/challenges/ChallengeObject.h"

#include "data/json/JsonConvert.h"

namespace plumette {

BOOST_DESCRIBE_STRUCT(ChallengePattern, (), (m_ID, m_Color, m_Scale, m_Type))
BOOST_DESCRIBE_STRUCT(ChallengeSticker, (), (m_Name, m_Position, m_Angle, m_Scale))
BOOST_DESCRIBE_STRUCT(ChallengeNail, (), (m_ID, m_Color, m_Pattern, m_Characters, m_Stickers, m_TopCoatID))
BOOST_DESCRIBE_STRUCT(ChallengeObject, (),
                      (m_ChallengeName, m_VersionNumber, m_ExtremityType, m_NailShapeIndex, m_BackgroundIndex,
                       m_Nails, m_ChallengeBuilder))

template <>
struct Codec<ChallengeObject::ChallengeJSON> : PlainCodec<ChallengeObject::ChallengeJSON> {
    // Whatever the text holds for this member is dropped, as ToJson writes an empty table for it.
    static void Read(ChallengeObject::ChallengeJSON&, const DataNode&, const ReadContext&) {}
};

void ChallengePattern::Describe(Fields<ChallengePattern>& fields) {
    AddRecordMembers(fields);
}

void ChallengeSticker::Describe(Fields<ChallengeSticker>& fields) {
    AddRecordMembers(fields);
}

void ChallengeNail::Describe(Fields<ChallengeNail>& fields) {
    AddRecordMembers(fields);
}

void ChallengeObject::Describe(Fields<ChallengeObject>& fields) {
    AddRecordMembers(fields);
}

Value ChallengeObject::ChallengeJSON::ToJson() const {
    return ValueTable{};
}

void ChallengeObject::Initialize(std::string name) {
    m_ChallengeName = std::move(name);
    m_VersionNumber = VERSION_NB;
}

void ChallengeObject::Initialize(std::string name, eExtremityType extremityType, int nailShapeIndex,
                                 int backgroundIndex, const std::vector<ChallengeNail>& nails) {
    Initialize(std::move(name));
    m_ExtremityType = extremityType;
    m_NailShapeIndex = nailShapeIndex;
    m_BackgroundIndex = backgroundIndex;
    // The nails are appended, so a second call on the same record adds to those it has, while the
    // other members are overwritten.
    m_Nails.insert(m_Nails.end(), nails.begin(), nails.end());
}

std::string ChallengeObject::ToJson() const {
    return JsonConvert::Serialize(*this, JsonConvert::Layout::Compact);
}

void ChallengeObject::FromJson(std::string_view json) {
    // Parsing comes before any member is touched, so text that is not JSON leaves the record as it
    // was.
    JsonConvert::FromValue(JsonConvert::Parse(json), *this);
}

} // namespace plumette
