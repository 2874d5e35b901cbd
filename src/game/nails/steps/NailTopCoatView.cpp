/*
 * Starts the tray at the top coat the nail already wears and puts a tapped one in its place. A tap
 * reaches OnNotify as a reference to the tapped ItemContainer, and that container's data item goes
 * on to OnSelection.
 */
#include "game/nails/steps/NailTopCoatView.h"

#include "game/hands/model/HandController.h"
#include "game/nails/Nail.h"
#include "game/nails/steps/trays/VazaZevodScrollData.h"
#include "game/scene/hints/ZQVHint.h"
#include "game/trays/ItemContainer.h"

namespace plumette {

void NailTopCoatView::OnViewLoaded(const ValueTable& parameters) {
    NailView::OnViewLoaded(parameters);
    const std::string topCoat = HandController::Current().CurrentNailInstance()->GetActiveTopCoatId();
    m_ScrollData->HighlightItem(topCoat);
    SnapToItem(topCoat, 0);
}

void NailTopCoatView::OnNotify(ISubject& subject, const Value& args) {
    NailView::OnNotify(subject, args);
    if (const auto* slot = args.TryGet<Ref<ItemContainer>>())
        OnSelection(*(*slot)->GetScrollDataItem());
}

void NailTopCoatView::OnSelection(const ScrollDataItem& scrollDataItem) {
    HandController::Current().CurrentNailInstance()->SetTopCoat(scrollDataItem.ItemId());
    // Assigned rather than appended, so the telemetry of the step names just the last top coat
    // picked.
    m_AddedItems = {scrollDataItem.ItemId()};
    m_TrayDragHint->EndHint();
}

} // namespace plumette
