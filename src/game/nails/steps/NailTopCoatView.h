#pragma once

#include "game/nails/steps/NailView.h"

namespace plumette {

class ScrollDataItem;

/// The last step of free style: a tap in the tray puts that top coat on the nail.
class NailTopCoatView : public NailView {
public:
    void OnViewLoaded(const ValueTable& parameters) override;
    void OnNotify(ISubject& subject, const Value& args) override;

private:
    void OnSelection(const ScrollDataItem& scrollDataItem);
};

} // namespace plumette
