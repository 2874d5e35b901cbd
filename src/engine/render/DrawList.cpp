/*
 * Collects meshes and quads as world-space triangles and draws them in the order they came, with
 * as few OpenGL calls as their states allow. Each Add appends to one shared geometry and hands
 * over to Commit, which transforms the new vertices, extends the last batch or opens another, and
 * feeds the digest, boxes and textures of the current item. An item runs from BeginItem to
 * EndItem, and BreakItem divides it into parts. Batches are ranges of the shared indices, so
 * geometry and batches are emptied together. Draw uploads the geometry once and issues the
 * batches, box by box where only parts of the target are wanted; Stage and StageMissing ready the
 * textures instead and draw nothing.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/ShaderProgram.h"

#include <GLES3/gl3.h>

namespace plumette {
namespace {

// Both materials must be set, as they are compared by value when the pointers differ; Commit fills
// in the default one before it asks.
bool DrawsAlike(const DrawState& a, const DrawState& b) {
    return a.texture == b.texture && a.clip == b.clip && a.mask == b.mask && a.maskDepth == b.maskDepth &&
           (a.material == b.material || *a.material == *b.material);
}

// Makes the buffer on first use, so a GL context must be current. glBufferData replaces the whole
// store each time, so draws already issued keep their old data. The buffer stays bound, which
// Upload and glDrawElements rely on.
void StreamInto(GpuObject& buffer, GLenum kind, std::span<const std::byte> bytes) {
    if (!buffer) {
        GLuint id = 0;
        glGenBuffers(1, &id);
        buffer = GpuObject(id, [](GLuint old) { glDeleteBuffers(1, &old); });
    }
    glBindBuffer(kind, buffer.Id());
    glBufferData(kind, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STREAM_DRAW);
}

/// The pictures that the batch shows.
template <class Visit>
void ForEachTexture(const DrawState& state, const Visit& visit) {
    // The state's own texture takes the place of the material's main texture, so that property is
    // passed over below and the hidden picture is not visited.
    if (state.texture)
        visit(*state.texture);
    const Material& material = *state.material;
    for (const Shader::Property& property : material.GetShader()->Properties()) {
        if (property.type != Shader::PropertyType::Texture ||
            (state.texture && property.name == Material::kMainTexture))
            continue;
        if (const auto& texture = material.GetTexture(property.name))
            visit(*texture);
    }
}

/// Starts to decode, on other threads, the pictures that the batch shows for the first time.
void StartDecoding(const DrawState& state) {
    ForEachTexture(state, [](const Texture& texture) { texture.Preload(); });
}

void Upload(const Mesh& mesh) {
    // One pair of buffers serves all lists, so an upload replaces what the previous list put
    // there: each Draw must upload before its first draw call.
    static GpuObject vertices, indices;
    StreamInto(vertices, GL_ARRAY_BUFFER, std::as_bytes(std::span(mesh.vertices)));
    StreamInto(indices, GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(mesh.triangles)));

    const auto attribute = [](GLuint index, GLint size, GLenum type, size_t offset) {
        glEnableVertexAttribArray(index);
        // The attribute is tied to the array buffer bound at this moment, so the vertices must be
        // streamed first. Anything but floats is normalized: a colour byte of 255 reaches the
        // shader as 1.0.
        glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

/// The pixels of the target that the clip leaves, or none for all of them.
std::optional<PixelBox> ClipPixels(const std::optional<Rect>& clip, const Rect& viewport,
                                   const Mat4& worldToClip) {
    if (!clip)
        return std::nullopt;
    // A clip whose maximum lies below its minimum is flattened to no extent, so it lets nothing
    // through instead of turning into a mirrored box.
    const Bounds box = Bounds::FromMinMax({clip->Min(), 0}, {glm::max(clip->Min(), clip->Max()), 0})
                           .Transformed(worldToClip);
    // Clamping to -1..1 keeps the box within the viewport; a clip wholly outside collapses onto
    // its edge and comes out empty. With a viewport from 0 to 800, clip-space -0.5..0.5 becomes
    // pixels 200..600.
    const auto toPixels = [&](Vec2 point) {
        return IVec2(
            glm::round(viewport.Min() + (glm::clamp(point, -1.0f, 1.0f) + 1.0f) / 2.0f * viewport.Size()));
    };
    return PixelBox{toPixels(box.Min()), toPixels(box.Max())};
}

void SetScissor(const std::optional<PixelBox>& box) {
    if (!box) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Size is never negative, which glScissor would reject. An empty box gives a scissor of no
    // area, so nothing is drawn, whereas no box at all lifts the limit.
    const IVec2 size = box->Size();
    glEnable(GL_SCISSOR_TEST);
    glScissor(box->min.x, box->min.y, size.x, size.y);
}

void AddState(Digest& digest, const DrawState& state) {
    state.material->AddTo(digest);
    digest.AddTexture(state.texture);
    // Whether there is a clip is added apart from its value, since a missing clip is digested as
    // the same rectangle as a default one.
    digest.Add(state.clip.has_value());
    digest.AddValue(state.clip.value_or(Rect{}));
    // The mask use fills the upper half of the word and the depth the lower. Going through 32
    // unsigned bits keeps a negative depth from spilling into the upper half.
    digest.Add(static_cast<std::uint64_t>(state.mask) << 32 | static_cast<std::uint32_t>(state.maskDepth));
}

bool UsesMasks(const DrawState& state) {
    return state.mask != MaskUse::Draw || state.maskDepth > 0;
}

// Nested masks are counted in the stencil. A Push at depth 0 raises 0 to 1 inside its shape,
// batches at depth 1 then draw where the stencil equals 1, and the Pop at depth 0 tests for 1 and
// lowers it back to 0. Push and Pop write no colour, so the shape itself does not show.
void SetMask(const DrawState& state) {
    const bool draws = state.mask == MaskUse::Draw;
    glColorMask(draws, draws, draws, draws);
    (UsesMasks(state) ? glEnable : glDisable)(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, state.maskDepth + (state.mask == MaskUse::Pop ? 1 : 0), 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, draws ? GL_KEEP : state.mask == MaskUse::Push ? GL_INCR : GL_DECR);
}

// These formats have no alpha channel, so their pixels cannot let anything through.
bool IsOpaque(TextureFormat format) {
    return format == TextureFormat::Rgb24 || format == TextureFormat::Rgb565;
}

/// How a batch is drawn: the program, and whether it blends.
struct Variant {
    const ShaderProgram* program = nullptr;
    bool blends = true;
};

/// `opaqueColors` and `whiteColors`: whether all the batch's vertex colours are opaque, and white.
Variant VariantFor(const DrawState& state, bool opaqueColors, bool whiteColors) {
    const Material& material = *state.material;
    std::vector<std::string> keywords = material.Keywords();
    if (state.mask != MaskUse::Draw)
        keywords.emplace_back(ShaderProgram::kMaskKeyword);
    // The default shader draws an opaque picture under an opaque colour opaque, and blending it over what
    // is there would change nothing: software GL then need not read the target. Under white it needs no
    // multiplication either.
    const Color color = material.GetColor();
    // The keywords must be tested before the untinted one is added below, or a white batch would
    // count as special and blend. Push and Pop batches already carry the mask keyword here, so
    // they are not treated as opaque.
    const bool opaque = material.GetShader() == Shader::Default() && keywords.empty() &&
                        (!state.texture || IsOpaque(state.texture->Format)) && opaqueColors && color.a >= 1;
    if (opaque && whiteColors && color == Color::White())
        keywords.emplace_back(ShaderProgram::kUntintedKeyword);
    return {&material.GetShader()->Program(keywords), !opaque};
}

// Twice the area of the triangle, from the cross product of two sides: (0,0), (4,0), (0,3) gives
// 12 for an area of 6. Ratios of two results need no halving; Covers halves its sum itself.
float Area(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

/// Whether the batch writes each pixel that it covers whatever was there: its blending keeps nothing of what
/// is under it, and no mask or stencil leaves any of its pixels out.
bool Overwrites(const DrawState& state) {
    // One and Zero make the result source * 1 + target * 0. A blend that names a property is
    // turned down whatever its factor says. A clip is turned down too, because Covers looks at the
    // geometry alone and would overrate what gets written.
    const Shader& shader = *state.material->GetShader();
    return !UsesMasks(state) && !state.clip && shader.SourceBlend().property.empty() &&
           shader.SourceBlend().factor == BlendFactor::One && shader.DestinationBlend().property.empty() &&
           shader.DestinationBlend().factor == BlendFactor::Zero;
}

} // namespace

PixelBox DrawList::PixelsOf(const Bounds& box, const Rect& viewport, const Mat4& worldToClip) {
    const Bounds clip = box.Transformed(worldToClip);
    const auto toPixels = [&](Vec2 point) {
        return viewport.Min() + (point + 1.0f) / 2.0f * viewport.Size();
    };
    // The extra pixel on each side leaves room for rounding at the edges. The box is not held to
    // the viewport: with a viewport from 0 to 800, clip-space 0..0.5 gives 400..600, grown to
    // 399..601.
    return PixelBox::Around(toPixels(clip.Min()), toPixels(clip.Max())).Grown(1);
}

void DrawList::Add(const DrawState& state, const Mesh& mesh, const Mat4& toWorld) {
    const size_t firstVertex = m_Geometry.vertices.size(), firstIndex = m_Geometry.triangles.size();
    m_Geometry.vertices.insert(m_Geometry.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    // A mesh counts its indices from its own first vertex; after 100 vertices already in the list,
    // its index 2 becomes 102.
    for (const std::uint32_t index : mesh.triangles)
        m_Geometry.triangles.push_back(static_cast<std::uint32_t>(firstVertex) + index);
    Commit(state, firstVertex, firstIndex, toWorld);
}

void DrawList::Add(const DrawState& state, const Quad& quad, const Mat4& toWorld) {
    const size_t firstVertex = m_Geometry.vertices.size(), firstIndex = m_Geometry.triangles.size();
    m_Geometry.AddQuad(quad);
    Commit(state, firstVertex, firstIndex, toWorld);
}

// Turns what an Add has just appended into a batch and into part of the current item. The new data
// must be the tail of the geometry, from `firstVertex` and `firstIndex` to the end. Without new
// indices there is nothing to draw, and neither batches nor digest change.
void DrawList::Commit(const DrawState& state, size_t firstVertex, size_t firstIndex, const Mat4& toWorld) {
    if (firstIndex == m_Geometry.triangles.size())
        return;
    // A view into the shared vertices, so nothing may be appended to them for the rest of this
    // call.
    const std::span added = std::span(m_Geometry.vertices).subspan(firstVertex);
    Vec3 least(std::numeric_limits<float>::infinity()), most(-std::numeric_limits<float>::infinity());
    for (Vertex& vertex : added) {
        // Positions are made world-space here, so objects with different transforms can share a
        // batch. The fourth component is dropped, so `toWorld` must be affine.
        vertex.position = toWorld * Vec4(vertex.position, 1);
        least = glm::min(least, vertex.position);
        most = glm::max(most, vertex.position);
    }
    // Nothing is drawn outside the clip, so that the pixels that the geometry may touch lie within it too.
    if (state.clip) {
        // Geometry beyond the clip shrinks to a box without area on its edge: with a clip of
        // 0..100, a span of -20..40 becomes 0..40 and one of 120..150 becomes 100..100. The upper
        // bounds are held at or above `low` so that the box never turns inside out.
        const Vec2 low = glm::clamp(Vec2(least), state.clip->Min(), state.clip->Max());
        const Vec2 high = glm::clamp(Vec2(most), low, glm::max(low, state.clip->Max()));
        least = {low, least.z};
        most = {high, most.z};
    }
    const Bounds box = Bounds::FromMinMax(least, most);

    // Defaults are filled in before comparing, so that a batch naming the material's main texture
    // and one leaving it out can be joined. The state holds plain pointers: material and texture
    // must live until the list is drawn or cleared, and a change to the material before then shows
    // in the drawing.
    DrawState resolved = state;
    if (!resolved.material)
        resolved.material = Material::Default().get();
    if (!resolved.texture)
        resolved.texture = resolved.material->MainTexture().get();
    // Only the last batch may be extended. Joining an earlier one would move this geometry beneath
    // whatever was added in between.
    if (m_Batches.empty() || !DrawsAlike(m_Batches.back().state, resolved))
        m_Batches.push_back({resolved, firstIndex, 0, box});
    Batch& batch = m_Batches.back();
    batch.indexCount = m_Geometry.triangles.size() - batch.firstIndex;
    batch.box.Encapsulate(box);
    for (const Vertex& vertex : added) {
        // A single vertex that is not opaque, or not white, settles it for the whole batch,
        // including what other objects put there.
        batch.opaqueColors &= vertex.color.a == 255;
        batch.whiteColors &= vertex.color == Color32();
    }

    std::vector<const Texture*> inPlace;
    FollowInPlace(resolved, firstIndex, inPlace);
    // BeginItem replaces the digest, and with it this setting, so it is made again here.
    m_ItemDigest.ListTexturesIn(&m_Textures);
    m_ItemDigest.LeaveOutPixelsOf(inPlace);
    AddState(m_ItemDigest, resolved);
    // The digest keeps a span of `inPlace`, which ends with this call, so it must let go of it
    // here.
    m_ItemDigest.LeaveOutPixelsOf({});
    m_ItemDigest.AddBytes(added.data(), added.size_bytes());
    // Taken relative to the first new vertex, so that the digest stays the same when earlier items
    // grow or shrink: index 102 after 100 vertices counts as 2.
    for (const std::uint32_t index : std::span(m_Geometry.triangles).subspan(firstIndex))
        m_ItemDigest.Add(index - firstVertex);
    for (std::optional<Bounds>* whole : {&m_ItemBox, &m_PartBox}) {
        if (*whole)
            (*whole)->Encapsulate(box);
        else
            *whole = box;
    }
}

// Lists in `leftOut` the textures whose pixel changes can be traced to places on the target, and
// notes in m_ItemInPlace which triangles read them. Their versions then stay out of the digest, so
// a change in one corner need not redraw the whole item. Positions must already be in world space.
void DrawList::FollowInPlace(const DrawState& state, size_t firstIndex,
                             std::vector<const Texture*>& leftOut) {
    // Beyond this many, a change anywhere in the texture redraws all that the item covers.
    constexpr size_t kMostTriangles = 32;
    const Material& material = *state.material;
    const Shader& shader = *material.GetShader();
    // Each texture that it reads, with its scale and offset, and whether every read is in place.
    struct Read {
        const Texture* texture;
        Vec2 scale, offset;
        bool inPlace;
    };
    std::vector<Read> reads;
    for (const Shader::Property& property : shader.Properties()) {
        if (property.type != Shader::PropertyType::Texture)
            continue;
        const Texture* texture = property.name == Material::kMainTexture && state.texture
                                     ? state.texture
                                     : material.GetTexture(property.name).get();
        if (texture)
            reads.push_back({texture, material.GetTextureScale(property.name),
                             material.GetTextureOffset(property.name), shader.SamplesInPlace(property.name)});
    }
    for (const Read& read : reads) {
        const Texture* texture = read.texture;
        // Mipmaps and wrapping let a texel show away from its own coordinates. Two reads of one
        // texture must agree on scale and offset, since a single set of coordinates is kept per
        // triangle. A texture that fails here stays in the digest with its version.
        if (!read.inPlace || texture->AllowsMipmaps || texture->Wrap != TextureWrap::Clamp ||
            std::ranges::count(leftOut, read.texture) > 0 ||
            std::ranges::any_of(reads, [&](const Read& other) {
                return other.texture == read.texture &&
                       (!other.inPlace || other.scale != read.scale || other.offset != read.offset);
            }))
            continue;
        leftOut.push_back(texture);
        // One entry serves a texture for the whole item, so triangles from several Adds gather in
        // it.
        auto followed = std::ranges::find(m_ItemInPlace, texture, &TextureInPlace::texture);
        if (followed == m_ItemInPlace.end())
            followed = m_ItemInPlace.insert(followed, {texture, texture->Version()});
        for (size_t i = firstIndex; i + 2 < m_Geometry.triangles.size() && followed->followed; i += 3) {
            TexturedTriangle triangle;
            for (int corner = 0; corner < 3; ++corner) {
                const Vertex& vertex = m_Geometry.vertices[m_Geometry.triangles[i + corner]];
                triangle.positions[corner] = vertex.position;
                // Scale and offset are applied now, so the stored coordinates are those at which
                // the texture is read.
                triangle.uvs[corner] = vertex.uv * read.scale + read.offset;
            }
            followed->triangles.push_back(triangle);
            // The 33rd triangle drops the list and ends the following, for later Adds of the item
            // too. The texture and its version remain, so a change is still noticed.
            if (followed->triangles.size() > kMostTriangles) {
                followed->triangles.clear();
                followed->followed = false;
            }
        }
    }
}

// Batches are left alone: an item may well continue the last batch of the item before it.
void DrawList::BeginItem() {
    m_ItemDigest = {};
    m_ItemBox.reset();
    m_PartBox.reset();
    m_ItemParts.clear();
    m_ItemInPlace.clear();
    m_ItemFirstVertex = m_Geometry.vertices.size();
}

// Closes the part drawn since the last break. With nothing drawn since then no part is added, so
// repeated breaks do no harm.
void DrawList::BreakItem() {
    if (m_PartBox)
        m_ItemParts.push_back(*std::exchange(m_PartBox, std::nullopt));
}

DrawList::Item DrawList::EndItem() {
    // The last part is closed only if there was a break before it; an item never broken reports no
    // parts, and its box alone speaks for it.
    if (!m_ItemParts.empty())
        BreakItem();
    return {m_ItemDigest.Value(), std::exchange(m_ItemBox, std::nullopt), std::exchange(m_ItemParts, {}),
            std::exchange(m_ItemInPlace, {}), m_Geometry.vertices.size() - m_ItemFirstVertex};
}

// The largest ratio of texture area to world area in the batch, so the part where the picture is
// shrunk most decides. A 100 by 100 unit quad showing a whole texture gives 1 / 10000 = 0.0001.
// Triangles without area are skipped, as they would divide by zero.
float DrawList::UvDensity(const Batch& batch) const {
    float density = 0;
    // The two triangles of a quad tell the same story.
    for (size_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 6) {
        const Vertex& a = m_Geometry.vertices[m_Geometry.triangles[i]];
        const Vertex& b = m_Geometry.vertices[m_Geometry.triangles[i + 1]];
        const Vertex& c = m_Geometry.vertices[m_Geometry.triangles[i + 2]];
        if (const float area = Area(a.position, b.position, c.position); area > 0)
            density = std::max(density, Area(a.uv, b.uv, c.uv) / area);
    }
    return density;
}

void DrawList::Stage(float pixelsPerUnit) {
    StagePictures(pixelsPerUnit, false);
}

void DrawList::StageMissing(float pixelsPerUnit) {
    StagePictures(pixelsPerUnit, true);
}

// Walks the batches as Draw would bind their textures, then empties the list, so it must be filled
// again before drawing. `pixelsPerUnit` must be above zero.
void DrawList::StagePictures(float pixelsPerUnit, bool missingOnly) {
    const auto stage = [&](const Texture& texture, bool drawnSmall) {
        if (!missingOnly || !texture.IsResident())
            texture.Stage(drawnSmall);
    };
    for (const Batch& batch : m_Batches) {
        const Material& material = *batch.state.material;
        const Shader& shader = *material.GetShader();
        // A screen may open with its parts growing into place: what is drawn nearly small enough counts.
        constexpr float kMargin = 1.5f;
        // Density is a ratio of areas, so both the margin and the scale count squared: 0.0001 at 2
        // pixels per unit is 0.000025 per pixel, and the margin's 2.25 raises it to 0.00005625.
        const float uvPerPixel = UvDensity(batch) * kMargin * kMargin / (pixelsPerUnit * pixelsPerUnit);
        bool stagedMain = false;
        for (const Shader::Property& property : shader.Properties()) {
            if (property.type != Shader::PropertyType::Texture)
                continue;
            const bool isMain = property.name == Material::kMainTexture;
            const Texture* texture = isMain && batch.state.texture ? batch.state.texture
                                                                   : material.GetTexture(property.name).get();
            if (!texture)
                continue;
            stagedMain |= texture == batch.state.texture;
            stage(*texture, ShaderProgram::ReadsShrunk(shader, property.name, *texture,
                                                       material.GetTextureScale(property.name), uvPerPixel));
        }
        // The shader may declare no property that takes the batch's texture; it is then staged
        // here, at full size.
        if (batch.state.texture && !stagedMain)
            stage(*batch.state.texture, false);
    }
    Clear();
}

void DrawList::Flush(const RenderTexture& target, const Rect& viewport, const Mat4& worldToClip) {
    Draw(target, viewport, worldToClip);
    Clear();
}

// Not to be called inside an item: EndItem subtracts the vertex count noted by BeginItem, which
// would then exceed what is left.
void DrawList::Clear() {
    m_Geometry.Clear();
    m_Batches.clear();
    m_Textures.clear();
}

// Whether the batch certainly fills `box`. A wrong yes would make Draw leave out batches that
// still show, so anything but a plain upright rectangle gets a no.
bool DrawList::Covers(const Batch& batch, const Rect& viewport, const Mat4& worldToClip,
                      const PixelBox& box) const {
    // One quad, square to the target: as a backdrop is drawn.
    if (batch.indexCount != 6)
        return false;
    std::array<Vec2, 6> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec4 clip =
            worldToClip * Vec4(m_Geometry.vertices[m_Geometry.triangles[batch.firstIndex + i]].position, 1);
        if (clip.w <= 0)
            return false;
        corners[i] = viewport.Min() + (Vec2(clip) / clip.w + 1.0f) / 2.0f * viewport.Size();
    }
    Vec2 least = corners[0], most = corners[0];
    for (const Vec2 corner : corners) {
        least = glm::min(least, corner);
        most = glm::max(most, corner);
    }
    // Within a thousandth of a pixel, every corner lies on a corner of the box around them, and the two
    // triangles fill that box between them.
    constexpr float kSlack = 1e-3f;
    const auto onEdge = [&](float value, float low, float high) {
        return std::abs(value - low) < kSlack || std::abs(value - high) < kSlack;
    };
    for (const Vec2 corner : corners) {
        if (!onEdge(corner.x, least.x, most.x) || !onEdge(corner.y, least.y, most.y))
            return false;
    }
    // For a 4 by 3 rectangle each triangle gives 12, and half their sum is the full 12. If one had
    // collapsed to a line, half the sum would be 6 and the batch is refused. The tolerance grows
    // with the sides, as a small shift of an edge changes the area by its length.
    const float filled = Area(corners[0], corners[1], corners[2]) + Area(corners[3], corners[4], corners[5]);
    const Vec2 size = most - least;
    if (std::abs(filled / 2 - size.x * size.y) > kSlack * (size.x + size.y))
        return false;
    return least.x <= static_cast<float>(box.min.x) && least.y <= static_cast<float>(box.min.y) &&
           most.x >= static_cast<float>(box.max.x) && most.y >= static_cast<float>(box.max.y);
}

void DrawList::Draw(const RenderTexture& target, const Rect& viewport, const Mat4& worldToClip,
                    std::span<const PixelBox> within) {
    if (Graphics::IsAvailable() && !m_Batches.empty()) {
        target.MarkChanged();
        target.BindAsTarget();
        const IVec2 corner(viewport.Min()), size(viewport.Size());
        glViewport(corner.x, corner.y, size.x, size.y);
        // The stencil must start at zero for the mask depths to hold. glClear obeys the scissor,
        // so one left from an earlier draw would leave old counts outside it.
        if (std::ranges::any_of(m_Batches, UsesMasks, &Batch::state)) {
            target.AttachStencil();
            glDisable(GL_SCISSOR_TEST);
            glClear(GL_STENCIL_BUFFER_BIT);
        }
        Upload(m_Geometry);
        // Pictures new to the screen then decode side by side, not one after the other as they are bound.
        for (const Batch& batch : m_Batches)
            StartDecoding(batch.state);

        // Column 1 is where one world unit upwards goes in clip space, which is 2 across, hence
        // the halving. With a view of half height 384 on 768 pixels: 1/384 * 768 / 2 = 1 pixel per
        // unit.
        const float pixelsPerUnit = glm::length(Vec2(worldToClip[1]) * viewport.Size()) / 2;
        // A backdrop drawn over the whole of a box hides all that came before it there.
        const auto parts = std::max<size_t>(within.size(), 1);
        std::vector<size_t> firstShown(parts, 0);
        for (size_t part = 0; part < parts; ++part) {
            const PixelBox box = within.empty() ? PixelBox::Of(viewport) : within[part];
            // Searches from the top down, so the last full backdrop wins. Batch 0 is not tested,
            // as nothing lies beneath it to leave out.
            for (size_t i = m_Batches.size(); i-- > 1;) {
                if (Overwrites(m_Batches[i].state) && Covers(m_Batches[i], viewport, worldToClip, box)) {
                    firstShown[part] = i;
                    break;
                }
            }
        }
        // Stands for no clip in the intersection below. Half the range of int keeps its width at
        // 2147483647, which still fits an int.
        const PixelBox everywhere{IVec2(std::numeric_limits<int>::min() / 2),
                                  IVec2(std::numeric_limits<int>::max() / 2)};
        for (size_t index = 0; index < m_Batches.size(); ++index) {
            const Batch& batch = m_Batches[index];
            const std::optional<PixelBox> clip = ClipPixels(batch.state.clip, viewport, worldToClip);
            // Masks are made and undone everywhere, so that each pop meets its push.
            const std::optional<PixelBox> touched =
                batch.state.mask == MaskUse::Draw
                    ? std::optional(DrawList::PixelsOf(batch.box, viewport, worldToClip))
                    : std::nullopt;
            // Chosen at the first box that really needs the batch, so a batch outside all of them
            // costs no program change, and one in several boxes sets its state once.
            const ShaderProgram* program = nullptr;
            for (size_t part = 0; part < parts; ++part) {
                // Masks are kept, as later batches test what they leave.
                if (index < firstShown[part] && !UsesMasks(batch.state))
                    continue;
                std::optional<PixelBox> scissor = clip;
                if (!within.empty()) {
                    if (touched && !touched->Overlaps(within[part]))
                        continue;
                    scissor = within[part].Intersection(clip.value_or(everywhere));
                    if (scissor->IsEmpty())
                        continue;
                }
                if (!program) {
                    const Variant variant = VariantFor(batch.state, batch.opaqueColors, batch.whiteColors);
                    program = variant.program;
                    // A program that did not compile drops the batch from all the boxes, not just
                    // this one.
                    if (!program->IsCompiled())
                        break;
                    program->Use(*batch.state.material, batch.state.texture,
                                 UvDensity(batch) / (pixelsPerUnit * pixelsPerUnit), worldToClip,
                                 variant.blends);
                    SetMask(batch.state);
                }
                SetScissor(scissor);
                // The offset counts bytes into the bound index buffer: a batch starting at index 6
                // begins at byte 24. The figures below rise once per box, so a batch drawn in
                // three boxes counts as three calls.
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(batch.firstIndex * sizeof(std::uint32_t)));
                ++Graphics::Stats().drawCalls;
                Graphics::Stats().triangles += static_cast<int>(batch.indexCount / 3);
            }
        }
        // Colour writes and the stencil test would otherwise carry over from the last batch into
        // whatever is drawn or cleared next.
        SetMask({});
    }
}

} // namespace plumette
