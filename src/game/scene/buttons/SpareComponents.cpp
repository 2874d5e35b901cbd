/*
 * Fills a list row with a voice line's name and the time at which Setup runs, such as 09:05:07; a
 * label that is not set is skipped.
 */
#include "game/scene/buttons/SpareComponents.h"

#include "engine/canvas/graphics/Label.h"
#include "platform/device/Clock.h"

namespace plumette {

void HistoryElement::Describe(Fields<HistoryElement>& fields) {
    fields.Add("m_VOName", &HistoryElement::m_VOName).Add("m_TimeStamp", &HistoryElement::m_TimeStamp);
}

void HistoryElement::Setup(const VoiceoverResource& voiceover) {
    if (m_VOName)
        m_VOName->SetText(voiceover.Name());
    if (m_TimeStamp)
        m_TimeStamp->SetText(Clock::Now().ToString("HH:mm:ss"));
}

} // namespace plumette
