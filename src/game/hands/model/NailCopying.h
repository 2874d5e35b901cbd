#pragma once

namespace plumette {

class Nail;
struct NailData;

/// Gives `target` the whole design of `source`: polish, pattern, figures, stickers and top coat. With
/// `progress`, the target also counts as worked on and complete.
void CopyNail(Nail& target, const Nail& source, NailData* progress);

} // namespace plumette
