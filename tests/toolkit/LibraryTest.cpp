/*
 * Covers an equation evaluator, Bezier paths, timed markers and an unzipper that works across
 * frames. The evaluator and path tests compare results with known numbers, and a path has to be
 * recalculated after each change before its points are read. The marker and unzipper tests step
 * the world, since those classes do their work over several frames.
 */
#include "base/Files.h"
#include "framework/pause/PauseManager.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"
#include "toolkit/helpers/Gizmo.h"
#include "toolkit/helpers/VeltoUnzipper.h"
#include "toolkit/maths/BezierPath.h"
#include "toolkit/maths/MathEvaluator.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace plumette {
namespace {

// Operators of equal rank are taken from the left, powers too: 2 ^ 3 ^ 2 is 8 ^ 2 = 64. Spaces
// vanish, so "2 3" reads as 23, and a comma serves as the decimal point. Division by zero logs an
// error and yields -1, an open bracket is closed at the end of the text, but a missing operand
// throws.
TEST(MathEvaluator, FollowsPrecedenceSignsAndBrackets) {
    const LogCapture log;
    const std::pair<const char*, float> cases[] = {
        {"2 * (3 + 4) ^ 2", 98}, {"10 - 4 - 3", 3}, {"2 * -3", -6}, {"1,5 + 1", 2.5f}, {"2 ^ 3 ^ 2", 64},
        {"(1 + 2) - 3", 0},      {"2 3", 23},       {"8 / 0", -1},  {"(2 + 1", 3}};
    for (const auto& [equation, value] : cases)
        EXPECT_FLOAT_EQ(MathEvaluator::EvaluateEquation(equation), value) << equation;
    EXPECT_THAT(log.errors, testing::ElementsAre("Divide by Zero!!! Common!"));
    EXPECT_THROW(MathEvaluator::EvaluateEquation("2 +"), std::invalid_argument);
}

// The 51 points lie 0.02 apart along the path's ratio, so the nearest one can be off by 0.01,
// which the tolerance of 0.011 allows. Splitting turns one cubic segment into two that share a
// point, so there are 2 * 3 + 1 = 7 control points, and the place at ratio 0.7 must hardly move.
TEST(BezierPath, KeepsItsShapeWhenASegmentIsSplit) {
    const auto path = Spawn<BezierPath>();
    path->PreCalculatePoints();
    EXPECT_EQ(path->PathPoints().size(), 51u);
    EXPECT_NEAR(path->GetNearestPoint({0.5f, 2, 0}), 0.5f, 0.011f);
    EXPECT_THROW(path->GetPointDistance(1, 0), std::invalid_argument);

    const Vec3 before = path->GetPointOnPath(0.7f);
    path->Add({0.3f, 0.7f, 0});
    path->PreCalculatePoints();
    EXPECT_EQ(path->Points.size(), 7u);
    EXPECT_LT(glm::distance(path->GetPointOnPath(0.7f), before), 0.005f);
}

// Twenty segments need 21 points. Equal steps of a curve's parameter would generally give unequal
// distances, so each gap is compared with a twentieth of the length.
TEST(BezierPath, DividesItsLengthIntoEqualParts) {
    LoadTestScene(
        "[{name: Path, components: {BezierPath: {m_CurveDefinition: SEGMENT, m_SegmentCount: 20}}}]");
    BezierPath& path = ComponentAt<BezierPath>("Path");
    path.PreCalculatePoints();
    ASSERT_EQ(path.PathPoints().size(), 21u);
    for (int i = 0; i < 20; ++i)
        EXPECT_NEAR(glm::distance(path.PathPoints()[i], path.PathPoints()[i + 1]), path.Length() / 20,
                    0.002f);
    // The equal part is the spacing that a later switch to spacing by distance starts from.
    EXPECT_FLOAT_EQ(path.PointDistance(), path.Length() / 20);
}

TEST(BezierPath, LeavesOutOnlyAPointWithinATinyDistanceOfItsEnd) {
    // A straight path 1000 units long, cut into four parts and a little: the last cut lies before the end.
    const struct {
        float shortOfTheEnd;
        std::size_t points;
    } cases[] = {{0.005f, 6}, {0.0f, 5}};
    // With 0.005 missing, the spacing is 249.99875 and the fourth cut falls at 999.995; it is kept
    // beside the end, which makes 6 points. With a spacing of exactly 250 the fourth cut coincides
    // with the end, and one of the two is left out. The inner control points lie at the thirds, so
    // the curve runs evenly along its line.
    for (const auto& [shortOfTheEnd, points] : cases) {
        const std::string name = fmt::format("Path{}", points);
        LoadTestScene(fmt::format("[{{name: {}, components: {{BezierPath: {{m_CurveDefinition: DISTANCE, "
                                  "m_PointDistance: {}, m_Points: [[0, 0, 0], [333.3333, 0, 0], "
                                  "[666.6667, 0, 0], [1000, 0, 0]]}}}}}}]",
                                  name, (1000 - shortOfTheEnd) / 4));
        BezierPath& path = ComponentAt<BezierPath>(name);
        path.PreCalculatePoints();
        EXPECT_EQ(path.PathPoints().size(), points) << shortOfTheEnd;
    }
}

// Two paused seconds change nothing, although that is longer than the marker's whole life. After
// the pause it shows itself again within 0.6 seconds and is gone by 1.1.
TEST(Gizmo, CountsItsTimesOnlyWhileTheGameRuns) {
    const auto marker = Spawn<GizmoDot>();
    marker->Hide();
    PauseManager::Instance().Pause();
    StepSeconds(2);
    EXPECT_TRUE(marker->IsHidden());
    PauseManager::Instance().Resume();
    StepSeconds(0.6f);
    EXPECT_FALSE(marker->IsHidden());
    StepSeconds(0.5f);
    EXPECT_FALSE(marker);

    // Only a marker that starts as one destroys itself.
    const auto kept = Spawn<GizmoLine>();
    kept->IsAutoDestroy = false;
    // This frame lets the marker start while the flag is off. Switching the flag on afterwards has
    // no effect.
    StepFrames(1);
    kept->IsAutoDestroy = true;
    StepSeconds(2);
    EXPECT_TRUE(kept);
}

// The archive lies in a hidden folder and unpacks next to itself. The work is spread over frames:
// after 8 nothing is reported, after 18 the id given to Unzip() has arrived.
TEST(Unzipper, WritesOnlyInsideItsFolderAlsoBelowAHiddenOne) {
    const TempFolder temp;
    const auto archive = temp / ".hidden/A.zip";
    Files::Copy("tests/toolkit/fixtures/A.zip", archive);
    std::vector<std::string> done;
    // Owner of the subscription below.
    const Tracked listener;
    VeltoUnzipper::onUnzipComplete.Add(&listener,
                                       [&done](const auto&, const std::string& id) { done.push_back(id); });

    VeltoUnzipper::Instance().Unzip(archive, "pack");
    StepFrames(8);
    EXPECT_TRUE(done.empty());
    StepFrames(10);
    EXPECT_THAT(done, testing::ElementsAre("pack"));

    std::vector<std::string> files;
    // Searches the whole temporary folder, so a file written beside .hidden would show up too. The
    // archive is missing from the expected list because it is removed once it has been unpacked.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.Path())) {
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(temp / ".hidden"));
    }
    EXPECT_THAT(files, testing::UnorderedElementsAre("A/big.txt", "A/deep/small.txt"));
    EXPECT_EQ(Files::Read(temp / ".hidden/A/big.txt"), std::string(50000, 'x'));
    // An entry with an absolute path must not be written to that path.
    EXPECT_FALSE(Files::Exists("/rooted/escaped.txt"));
}

// The text begins with the letters of a zip signature but has no archive behind them. The failure
// is logged, and the file stays on disk, unlike after a successful run.
TEST(Unzipper, KeepsAnArchiveThatItCannotRead) {
    const TempFolder temp;
    const LogCapture log;
    Files::Write(temp / "B.zip", "PK but no more");
    VeltoUnzipper::Instance().Unzip(temp / "B.zip", "");
    StepFrames(3);
    EXPECT_TRUE(log.Contains("not a readable zip archive"));
    EXPECT_TRUE(Files::Exists(temp / "B.zip"));
}

} // namespace
} // namespace plumette
