/*
 * Checks how hand data is written to and read from the save store as JSON, and which values stand
 * in for unusable input.
 */
#include "game/hands/model/HandData.h"

#include "data/json/VeltoJson.h"
#include "data/saving/SaveManager.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

struct HandRecord : testing::Test {
    TestPlatform platform;
    SaveManager& saves = SaveManager::Instance();
    HandData data;
};

TEST_F(HandRecord, IsStoredUnderItsExtremityWithoutTheTone) {
    // The tone of 12 is set so that its absence from the stored JSON shows; the key is the
    // extremity's name followed by "Data".
    data = {.ShapeIndex = 3, .ColorTone = 12, .IsFriendHand = true, .ExtremityType = eExtremityType::FOOT};
    data.Save();
    EXPECT_EQ(VeltoJson::jsonDecode(saves.Load("FOOTData", "")),
              VeltoJson::jsonDecode(R"({"IS_LEFT": false, "IS_FRIEND_HAND": true, "IS_PHOTO_TAKEN": false,
                                        "IS_PHOTO_HAND": true, "IS_HAND": false, "SHAPE_ID": 3})"));
    EXPECT_FALSE(saves.ContainsKey("HANDData"));
}

TEST_F(HandRecord, WhatIsMissingOrDamagedReadsAsALeftModel) {
    for (const auto& [text, shape] : {std::pair{R"({"SHAPE_ID": 3})", 3},
                                      {R"({"IS_LEFT": [], "SHAPE_ID": "x"})", 1},
                                      {"]", 1},
                                      {"", 1}}) {
        SCOPED_TRACE(text);
        saves.Save("HANDData", text);
        // Starting from 7, a value no case expects, shows that loading replaces the old shape: 3
        // when readable, otherwise 1.
        data = {.ShapeIndex = 7};
        data.Load(eExtremityType::HAND);
        EXPECT_TRUE(data.IsLeft);
        EXPECT_EQ(data.VisualType, eExtremityVisualType::MODEL);
        EXPECT_EQ(data.ShapeIndex, shape);
    }
}

} // namespace
} // namespace plumette
