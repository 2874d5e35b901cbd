#pragma once

#include "drive/Driver.h"

#include <benchmark/benchmark.h>

namespace plumette {

/// Times whole frames of the driver's game as it stands, each drawn to the end.
/// `eachFrame` may move a finger.
void MeasureFrames(benchmark::State& state, Driver& driver, const std::function<void()>& eachFrame = {});

/// Lists a case. Each runs in a process of its own, so each may start a Driver.
bool AddCase(std::string name, void (*run)(benchmark::State&));

} // namespace plumette
