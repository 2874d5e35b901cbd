/*
 * Checks, over every scene and template, that animation components refer only to clips and targets
 * that exist.
 */
#include "app/ContentCheck.h"
#include "toolkit/animation/VeltoAnimator.h"

namespace plumette {

TEST_F(ContentCheck, EveryClipFindsWhatItDrives) {
    ForEachComponent<ClipDriver>([](ClipDriver& driver) {
        // Caught here for each driver, so one broken driver does not hide the others in the same
        // file.
        try {
            driver.CheckClips();
        } catch (const DataError& error) {
            ADD_FAILURE() << error.what();
        }
    });
}

TEST_F(ContentCheck, EveryAnimatorHasTheClipsThatItStartsWith) {
    ForEachComponent<VeltoAnimator>([](VeltoAnimator& animator) {
        for (const std::string& name : animator.DefaultAnimations())
            EXPECT_TRUE(animator.AnimationExists(name)) << name;
        // An empty name means that no clip starts on enabling.
        const std::string& first = animator.OnEnabledAnimation;
        EXPECT_TRUE(first.empty() || animator.AnimationExists(first)) << first;
    });
}

} // namespace plumette
