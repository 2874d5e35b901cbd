#pragma once

#include "framework/flow/View.h"

namespace plumette {

/// The album's first page, with a picture of every design.
class GalleryThumbnailsView : public View {
public:
    // Counted over one visit, however often it goes to and fro between this page and a design.
    static inline int NbPhotosAccessed = 0;
    static inline int NbPhotosDownloaded = 0;

    void OnViewLoaded(const ValueTable& parameters) override;
    void CloseView(const ValueTable& parameters) override;

protected:
    void StartOpeningSequence() override;

private:
    bool m_IsFirstOpening = false;
};

} // namespace plumette
