// A window that changes size while a screen opens: the screen ends laid out as one that opened at that size.
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace plumette {
namespace {

/// The middles, in screen pixels, of what the first-time hub shows once the hand first points at the club
/// card: its counter, Plumette behind it, the card, and the hand; and the size of the sheet that dims the
/// rest.
struct HubLayout {
    Vec2 desk, plumette, card, hand, dimming;
};

std::ostream& operator<<(std::ostream& out, const HubLayout& layout) {
    for (const Vec2 pair : {layout.desk, layout.plumette, layout.card, layout.hand, layout.dimming})
        out << pair.x << ' ' << pair.y << ' ';
    return out;
}

std::istream& operator>>(std::istream& in, HubLayout& layout) {
    for (Vec2* pair : {&layout.desk, &layout.plumette, &layout.card, &layout.hand, &layout.dimming})
        in >> pair->x >> pair->y;
    return in;
}

Rect Box(Driver& game, const Target& target) {
    const auto box = Sight::ScreenBox(*game.Find(target));
    if (!box)
        throw DriveFailure(target.text + " is not on the screen");
    return *box;
}

Vec2 Middle(Driver& game, const Target& target) {
    return Box(game, target).Center();
}

HubLayout MeasureOnceTheHandPoints(Driver& game) {
    game.WaitFor("ClubHint/Puppet", 60);
    game.ExpectDrawn("ClubHint/Puppet");
    return {Middle(game, "Hub/Front/Desk"), Middle(game, "Hub/Front/Plumette"),
            Middle(game, "ClubDesign/Card"), Middle(game, "ClubHint/Puppet"),
            Box(game, "Overlay/Sheet").Size()};
}

float HubX() {
    const Ref<SceneObject> hub = Scenes::FindObject("Salon/Hub");
    return hub ? hub->GetTransform().Position().x : 0;
}

/// When the window changes size, from a fresh save's tap on the landing page's button on.
enum class Moment { AsTheMenuIsAskedFor, HalfWayToTheCounter, OnceTheHubStandsStill };

void WaitFor(Driver& game, Moment moment) {
    switch (moment) {
    case Moment::AsTheMenuIsAskedFor: break;
    case Moment::HalfWayToTheCounter: {
        // The menu opens at its front door, beside the hub, and walks in to it.
        float farthest = 0;
        game.WaitUntil(
            [&] {
                farthest = std::max(farthest, HubX());
                return farthest > 0 && HubX() < farthest / 2;
            },
            "the walk in to the counter");
        break;
    }
    case Moment::OnceTheHubStandsStill:
        // While the hand rests between two showings, so that the next is measured from its start.
        game.WaitFor("ClubHint/Puppet", 60);
        game.WaitGone("ClubHint/Puppet");
        break;
    }
}

struct Change {
    IVec2 from, to;
    Moment moment;
};

class ResizedHub : public testing::TestWithParam<Change> {
protected:
    /// Plays a launch in a process of its own, which writes the layout that it measured.
    HubLayout Launch(IVec2 size, const std::function<void(Driver&)>& play) {
        const std::filesystem::path file = folder / "layout.txt";
        std::filesystem::remove(file);
        const int status = InFreshProcess([&] {
            Driver game({.size = size});
            play(game);
            std::ofstream(file) << MeasureOnceTheHandPoints(game);
            game.Finish();
            return 0;
        });
        EXPECT_EQ(status, 0);
        HubLayout layout{};
        std::ifstream(file) >> layout;
        return layout;
    }

    const TempFolder folder;
};

TEST_P(ResizedHub, EndsLaidOutAsOneThatOpenedAtItsSizeWithTheHandOnTheCard) {
    const auto [from, to, moment] = GetParam();
    const HubLayout expected = Launch(to, [](Driver& game) {
        game.WaitView("LANDING_PAGE");
        game.Tap("LandingPage/Continue");
    });
    ASSERT_NEAR(expected.desk.x, to.x / 2.0f, 1) << "the counter stands in the middle";

    const HubLayout resized = Launch(from, [&](Driver& game) {
        game.WaitView("LANDING_PAGE");
        game.Tap("LandingPage/Continue");
        WaitFor(game, moment);
        game.Resize(to);
    });
    const auto expectNear = [](Vec2 seen, Vec2 wanted, std::string_view what) {
        EXPECT_NEAR(seen.x, wanted.x, 1.5f) << what;
        EXPECT_NEAR(seen.y, wanted.y, 1.5f) << what;
    };
    expectNear(resized.desk, expected.desk, "the counter");
    expectNear(resized.plumette, expected.plumette, "Plumette");
    expectNear(resized.card, expected.card, "the club card");
    expectNear(resized.hand, expected.hand, "the hand");
    expectNear(resized.dimming, expected.dimming, "the dimming");
}

const Change kChanges[] = {
    {{1024, 768}, {1920, 1080}, Moment::AsTheMenuIsAskedFor},
    {{1024, 768}, {1920, 1080}, Moment::HalfWayToTheCounter},
    {{1920, 1080}, {1024, 768}, Moment::HalfWayToTheCounter},
    {{1024, 768}, {1920, 1080}, Moment::OnceTheHubStandsStill},
};

std::string Name(const testing::TestParamInfo<Change>& info) {
    constexpr const char* kMoments[] = {"AsTheMenuIsAskedFor", "HalfWayToTheCounter",
                                        "OnceTheHubStandsStill"};
    const Change& change = info.param;
    return fmt::format("From{}x{}To{}x{}{}", change.from.x, change.from.y, change.to.x, change.to.y,
                       kMoments[static_cast<int>(change.moment)]);
}

void PrintTo(const Change& change, std::ostream* out) {
    *out << Name({change, 0});
}

INSTANTIATE_TEST_SUITE_P(, ResizedHub, testing::ValuesIn(kChanges), Name);

} // namespace
} // namespace plumette
