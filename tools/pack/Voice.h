#pragma once

#include <string>
#include <vector>

namespace plumette::pack {

/// How Festival's speaker is made to talk.
struct Voice {
    /// 1 is her own speed.
    double Pace = 1;
    /// Raises her pitch without changing her vowels.
    double Semitones = 0;
    /// Multiplies how far her pitch rises and falls.
    double Liveliness = 1;
    /// Festival entries for the words that she gets wrong.
    std::vector<std::string> Lexicon;

    /// The installed speaker's model, tuned to this pitch and liveliness. Festival has no option for either.
    std::string TunedModel() const;
};

} // namespace plumette::pack
