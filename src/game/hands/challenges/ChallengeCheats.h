#pragma once

#include "engine/scene/Component.h"

namespace plumette {

class Challenge;

/// For developers: put it beside a HandView to finish the club design without playing it.
class ChallengeCheats : public Component {
public:
    static void Describe(Fields<ChallengeCheats>& fields);

    void LoadChallenge();

protected:
    void OnStart() override;

private:
    std::shared_ptr<Challenge> m_Challenge;
};

} // namespace plumette
