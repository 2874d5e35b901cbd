#pragma once

#include "base/Value.h"
#include "game/GameEnums.h"

namespace plumette {

class ISubject;

/// One change to a nail, which the preview window weighs against the club design.
/// Observers get it as `Value::Of(FeedbackData{...})`.
struct FeedbackData {
    std::string ItemID;
    eNailViewActivity NailActivity = eNailViewActivity::SHAPES;
    eNailActivityChange ActivityChanges = eNailActivityChange::ITEM_ID;
    /// The slider's value or the pattern's colour id; null for the other changes.
    Value ChangeValue{};
};

/// Makes the preview window an observer of `subject`. False when there is no window.
bool RegisterPreviewWindow(ISubject& subject);

} // namespace plumette
