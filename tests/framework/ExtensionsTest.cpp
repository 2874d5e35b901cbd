/*
 * Checks two sets of helpers at their edges: which rotations count as valid, and how vectors are
 * read from text and written to it.
 */
#include "framework/extensions/SceneExtensions.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

#include <limits>

namespace plumette {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(QuaternionExtensions, RefuseARotationOfZerosOrOneWhoseSumIsNotANumber) {
    struct Case {
        glm::quat rotation;
        bool isValid;
    };
    for (const auto& [rotation, isValid] : {
             // The constructor takes w first. Validity depends on the plain sum, not on the
             // length: 1e-30 passes although its square would vanish in a float, and one infinity
             // passes, but two of opposite sign add up to no number.
             Case{glm::quat(1, 0, 0, 0), true},
             Case{glm::quat(0, 0, 0, 0), false},
             Case{glm::quat(0, 0, -0.0f, 0), false},
             Case{glm::quat(0, 0, 1e-30f, 0), true},
             Case{glm::quat(0, kNaN, 0, 0), false},
             Case{glm::quat(0, kInfinity, 0, 0), true},
             Case{glm::quat(0, kInfinity, -kInfinity, 0), false},
         }) {
        EXPECT_EQ(QuaternionExtensions::IsValid(rotation), isValid)
            << rotation.x << ", " << rotation.y << ", " << rotation.z << ", " << rotation.w;
    }
}

TEST(VectorExtensions, ParseWhatTheyWriteAndQuoteWhatTheyCannot) {
    const LogCapture log;
    EXPECT_EQ(ParseVector3("(1, 2, 3)"), Vec3(1, 2, 3));
    // Brackets are optional, blanks and exponents are allowed, and a fourth number is ignored.
    EXPECT_EQ(ParseVector3(" 1, -2.5e1, 3 , 4"), Vec3(1, -25, 3));
    EXPECT_EQ(ParseVector3(ToInvariantString(Vec3(0.25f, -8, 1e6f))), Vec3(0.25f, -8, 1e6f));
    // Too few numbers give the zero vector and a line in the log, not an exception.
    EXPECT_EQ(ParseVector3("(1,2)"), Vec3(0));
    EXPECT_EQ(ParseVector2Int("(4, -5)"), IVec2(4, -5));
    // The whole number form is stricter and refuses a number too many. Its log line shows the text
    // with the brackets already taken off.
    EXPECT_EQ(ParseVector2Int("(4, 5, 6)"), IVec2(0));
    EXPECT_EQ(ParseVector2Int("(4, x)"), IVec2(0));
    EXPECT_THAT(log.lines,
                testing::ElementsAre("Cannot parse vectorString: (1,2)", "Cannot parse vectorString: 4, 5, 6",
                                     "Cannot parse vectorString: 4, x"));
}

} // namespace
} // namespace plumette
