/*
 * Trades every odd sample for the one held back earlier; a block of a new size passes unchanged
 * and is held whole.
 */
#include "media/audio/SimulatedStereoAudio.h"

namespace plumette {

void SimulatedStereoAudio::Filter(std::span<float> block, int /*channels*/) {
    if (!m_IsEnabled)
        return;
    if (m_Buffer.size() != block.size()) {
        m_Buffer.assign(block.begin(), block.end());
        return;
    }
    for (size_t i = 1; i < block.size(); i += 2)
        std::swap(block[i], m_Buffer[i]);
}

} // namespace plumette
