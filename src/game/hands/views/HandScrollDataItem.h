#pragma once

#include "game/trays/ScrollData.h"

namespace plumette {

class Nail;

/// A tray entry that shows a club design on its own row of nails.
class HandScrollDataItem : public ScrollDataItem {
public:
    static void Describe(Fields<HandScrollDataItem>& fields);

    /// Takes the design's name and dresses each nail of the row as the design wants its finger.
    void Initialize(const std::string& challengeName);

    std::vector<Ref<Nail>> m_Nails;
};

} // namespace plumette
