/*
 * Labels a tray entry with a design's name and paints each nail in its row from the challenge
 * found under that name.
 */
#include "game/hands/views/HandScrollDataItem.h"

#include "game/hands/challenges/ChallengeManager.h"
#include "game/nails/Nail.h"

namespace plumette {

void HandScrollDataItem::Describe(Fields<HandScrollDataItem>& fields) {
    fields.Inherit<ScrollDataItem>().Add("m_Nails", &HandScrollDataItem::m_Nails);
}

void HandScrollDataItem::Initialize(const std::string& challengeName) {
    Object().SetName(challengeName);
    SetItemId(challengeName);
    const std::shared_ptr<Challenge> challenge = ChallengeManager::Instance().GetChallenge(challengeName);
    // With no challenge under that name the entry keeps its name and id, but its nails are not
    // even initialized.
    if (!challenge)
        return;
    for (const Ref<Nail>& nail : m_Nails) {
        if (!nail)
            continue;
        nail->Initialize();
        challenge->ApplyChallengeOnNail(*nail, nullptr, nail->NailType(), false, true);
    }
}

} // namespace plumette
