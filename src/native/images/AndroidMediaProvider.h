#pragma once

#include "base/Event.h"

#include <filesystem>

namespace plumette {

/// Hands pictures to the media store, which needs no permission. Answers that are still due end with it.
class AndroidMediaProvider : public Tracked {
public:
    /// From API level 29 on.
    static bool IsSupported();

    void AddImageToMediaStore(const std::filesystem::path& filePath);

    Event<> AddImageSucceeded;
    Event<> AddImageFailed;

private:
    void OnAddImageSucceeded() { AddImageSucceeded(); }
    void OnAddImageFailed() { AddImageFailed(); }
};

} // namespace plumette
