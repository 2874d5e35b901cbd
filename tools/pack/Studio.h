#pragma once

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

    /// `pace` 1 is the voice's own speed. `lexicon` holds Festival entries for words that it gets wrong.
    Wave Speak(const std::string& words, double pace, const std::vector<std::string>& lexicon);

    Wave Process(const Wave& wave, const std::string& effects);

private:
    Wave Sox(const std::string& input, const std::string& effects);
    std::string File(std::string_view name) const { return m_Folder.Path() / name; }

    int m_Channels;
    ScratchFolder m_Folder;
};

} // namespace plumette::pack
