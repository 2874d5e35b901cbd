#pragma once

#include "drive/Driver.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace plumette {

/// The wall and processor times of frames, in milliseconds. Processor time counts every thread, so the
/// rasteriser's too.
struct FrameTimes {
    std::vector<double> wall;
    std::vector<double> processor;
    /// The view on top as each frame began.
    std::vector<std::string> views;
    /// What was alive as the process held the most memory, in MiB: the pixels of the textures, in main
    /// memory and on the GPU, the heap, and the largest textures.
    double peakResident = 0, peakTextures = 0, peakHeap = 0;
    int peakTextureCount = 0;
    /// The frame that held the most, and the view on top then.
    std::size_t peakFrame = 0;
    std::string peakView;
    std::string peakLargest;

    /// Reports the median and the longest frame, and the median processor time, and prints the longest
    /// few with their views.
    void Report(benchmark::State& state) const;
};

/// Times whole frames of the driver's game as it stands, each drawn to the end.
/// `eachFrame` may move a finger.
void MeasureFrames(benchmark::State& state, Driver& driver, const std::function<void()>& eachFrame = {});

/// Times every frame that the driver steps while it lives, from the start of one to the start of the next,
/// each drawn to the end, whatever gestures and waits step them.
class FrameRecorder {
public:
    FrameRecorder();
    ~FrameRecorder();
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    /// The frames so far, the last one ended.
    const FrameTimes& Times();
};

/// Resident memory in MiB: now, and the most since the process began.
double ResidentMiB();
double PeakResidentMiB();
/// The heap's blocks in use, in MiB, in every arena and mapped on their own: what the process holds in
/// `malloc`, however much of the freed memory the allocator keeps.
double HeapMiB();
/// Processor time of the whole process, all threads, in seconds.
double ProcessorSeconds();

/// How a case is run.
enum class CaseKind {
    /// Runs its screen for a number of frames with MeasureFrames. It is also run without rasterising, as
    /// NAME/unrasterised, where the frame is the game's own work and the driver's.
    Frames,
    /// Plays once and reports what it measured in counters.
    Once,
};

/// Lists a case. Each runs in a process of its own, so each may start a Driver. `frames` is for Frames.
bool AddCase(std::string name, void (*run)(benchmark::State&), CaseKind kind = CaseKind::Frames,
             int frames = 300);

/// Plays a player of the hub: every first-time step and the album are behind her.
void ReachHub(Driver& driver);

} // namespace plumette
