#pragma once

#include "pack/Voice.h"
#include "pack/Wave.h"

namespace plumette::pack {

/// Runs the programs that make sound: abc2midi and FluidSynth, SoX, and Festival.
class Studio {
public:
    /// Everything it returns has this many channels.
    explicit Studio(int channels);

    Wave Play(const std::string& abc);

    /// Runs a chain of SoX effects that starts from nothing, usually with `synth`.
    Wave Synthesise(const std::string& effects);

    Wave Speak(const std::string& words, const Voice& voice);

    Wave Process(const Wave& wave, const std::string& effects);

private:
    Wave Sox(const std::string& input, const std::string& effects);
    std::string File(std::string_view name) const { return m_Folder.Path() / name; }

    int m_Channels;
    ScratchFolder m_Folder;
};

} // namespace plumette::pack
