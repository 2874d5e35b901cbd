#pragma once

#include "data/saving/SaveManager.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace plumette {

/// A device on which the game can be launched again and again.
class DataTest : public testing::Test {
protected:
    ~DataTest() override { DestroyObjects(); }

    static SaveManager& Store() { return SaveManager::Instance(); }

    void Quit() {
        World::NotifyQuit();
        Kill();
    }

    /// Ends the run without the flush of a quit. The next use of a singleton starts the next run.
    void Kill() {
        DestroyObjects();
        m_Platform.Restart();
    }

    TestPlatform m_Platform;
    LogCapture m_Log;

private:
    static void DestroyObjects() {
        for (const auto& root : Scenes::AllRoots())
            DestroyNow(root);
    }
};

} // namespace plumette
