/*
 * Lays a grid of world-space checkpoints over colliders, renderers or the visible pixels of a
 * texture, and works out how much of it each id holds. Every generating method calls OnGenerating
 * first and adds points through Append, which asks CreateCheckpoint for the point and then applies
 * the forced id. IsHit and PointID are separate state: Reset clears only the first, while
 * GetPointValues reads only the second.
 */
#include "game/nails/drawing/CheckpointGrid.h"

#include "engine/input/Collider.h"
#include "engine/render/Renderer.h"
#include "game/nails/drawing/DrawingHelper.h"

namespace plumette {
namespace {

constexpr float kMinDistanceBetweenCheckpoints = 6;

} // namespace

void CanvasEvaluationCheckpoint::SetHit(std::optional<std::string> pointID, bool isHit) {
    IsHit = isHit;
    PointID = std::move(pointID);
}

bool CanvasEvaluationCheckpoint::IsWithin(Vec2 position, float squaredRadius) const {
    const float x = Position.x - position.x, y = Position.y - position.y;
    return x * x + y * y <= squaredRadius;
}

// Inside the radius the id is replaced by the new one, even when that is null; outside it, both
// fields stay as they are.
bool CanvasEvaluationCheckpoint::TestHit(Vec2 position, float squaredRadius,
                                         const std::optional<std::string>& pointID) {
    if (IsWithin(position, squaredRadius)) {
        IsHit = true;
        PointID = pointID;
    }
    return IsHit;
}

void CheckpointGrid::Describe(Fields<CheckpointGrid>& fields) {
    fields.Add("m_Interval", &CheckpointGrid::m_Interval).Add("m_Canvas", &CheckpointGrid::m_Canvas);
    fields.Add("m_BrushWidthApproximation", &CheckpointGrid::m_BrushWidthApproximation);
}

// Walks up from the lower corner, column by column, and reaches the upper edge only when a step
// lands on it: bounds from 0 to 25 with a spacing of 10 give 0, 10 and 20 on that axis.
std::vector<Vec2> CheckpointGrid::GridOver(const Bounds& bounds) const {
    const Vec3 min = bounds.Min(), max = bounds.Max();
    // A spacing of 0 or less would never leave the bounds.
    const float step = m_Interval > 0 ? m_Interval : 1;
    std::vector<Vec2> points;
    for (float x = min.x; x <= max.x; x += step)
        for (float y = min.y; y <= max.y; y += step)
            points.emplace_back(x, y);
    return points;
}

CheckpointGrid::Checkpoint CheckpointGrid::CreateCheckpoint(Vec2 worldPosition, Vec2) {
    Checkpoint checkpoint;
    checkpoint.Position = worldPosition;
    return checkpoint;
}

void CheckpointGrid::Append(Vec2 worldPosition, Vec2 textureCoord) {
    m_Checkpoints.push_back(CreateCheckpoint(worldPosition, textureCoord));
    if (!m_ForcedEvaluationCheckpointPointID.empty())
        m_Checkpoints.back().SetHit(m_ForcedEvaluationCheckpointPointID);
}

void CheckpointGrid::GenerateCheckpoints() {
    OnGenerating();
    m_Checkpoints.clear();
    for (const Ref<BoxCollider>& box : GetComponentsInChildren<BoxCollider>())
        for (const Vec2 point : GridOver(box->WorldBounds()))
            Append(point);
}

// Kept points are moved in order and hold on to their marks; new ones are appended once the old
// run out. A missing texture returns before the resize, so kept points then stay where they were.
void CheckpointGrid::GenerateReadableTextureCheckpoints(Renderer& objectRenderer,
                                                        std::string_view textureName, bool ignoreTiling,
                                                        bool deleteOldPoints) {
    OnGenerating();
    if (deleteOldPoints)
        m_Checkpoints.clear();
    const Material& material = *objectRenderer.SharedMaterial();
    const std::shared_ptr<Texture> texture =
        DrawingHelper::TextureToTexture2D(material.GetTexture(textureName));
    if (!texture)
        return;
    // Read once: kept, a mask's pixels would stay in main memory beside the GPU's copy for the nail's life.
    const Image pixels = texture->CopyPixels();
    // Tiling can be left out only for the main texture; any other texture's scale applies
    // regardless.
    const bool isTiled = !ignoreTiling || textureName != Material::kMainTexture;
    const Vec2 pixelsAcross =
        Vec2(pixels.Size()) * (isTiled ? material.GetTextureScale(textureName) : Vec2(1));

    size_t count = 0;
    for (const Vec2 point : GridOver(objectRenderer.WorldBounds())) {
        bool isInside = false;
        const IVec2 at =
            DrawingHelper::WorldPositionToTexturePosition({point, 0}, isInside, pixelsAcross, objectRenderer);
        if (!IsValidTexturePixel(pixels.GetPixel(at.x, at.y)))
            continue;
        if (count < m_Checkpoints.size())
            m_Checkpoints[count].Position = point;
        else
            Append(point, at);
        ++count;
    }
    // Drops the old points that found no new place: 50 kept and 30 needed leave 30.
    m_Checkpoints.resize(count);
}

void CheckpointGrid::GenerateDynamicCheckpoints(const SceneObject& source, int layer) {
    OnGenerating();
    m_Checkpoints.clear();
    for (const Ref<Renderer>& renderer : source.GetComponentsInChildren<Renderer>()) {
        if (layer != -1 && renderer->Object().Layer() != layer)
            continue;
        for (const Vec2 point : GridOver(renderer->WorldBounds())) {
            // Overlapping renderers would stack their points, so one within 6 units of an existing
            // checkpoint is skipped. This also thins a renderer's own grid when m_Interval is 6 or
            // less.
            const auto isNear = [point](const Checkpoint& checkpoint) {
                return checkpoint.IsWithin(point,
                                           kMinDistanceBetweenCheckpoints * kMinDistanceBetweenCheckpoints);
            };
            if (std::ranges::none_of(m_Checkpoints, isNear))
                Append(point);
        }
    }
}

// An empty id stops the marking of new points but leaves earlier marks in place; ClearMarks
// removes those.
void CheckpointGrid::SetForcedEvaluationCheckpointPointID(std::string pointID) {
    m_ForcedEvaluationCheckpointPointID = std::move(pointID);
    if (!m_ForcedEvaluationCheckpointPointID.empty())
        for (Checkpoint& checkpoint : m_Checkpoints)
            checkpoint.SetHit(m_ForcedEvaluationCheckpointPointID);
}

OrderedMap<std::string, float> CheckpointGrid::GetPointValues() const {
    OrderedMap<std::string, float> shares;
    for (const Checkpoint& checkpoint : m_Checkpoints)
        if (checkpoint.PointID)
            ++shares[*checkpoint.PointID];
    // Unmarked points count in the divisor, so the shares can add up to less than 1: 5 of 20
    // points give 0.25. Without points the map is empty here and nothing is divided.
    for (auto& [id, share] : shares)
        share /= static_cast<float>(m_Checkpoints.size());
    if (m_Checkpoints.empty())
        shares[m_ForcedEvaluationCheckpointPointID] = 1;
    return shares;
}

CheckpointGrid::PointValue CheckpointGrid::GetHighestPointValue() const {
    PointValue highest;
    for (const auto& [id, share] : GetPointValues())
        if (share > highest.share)
            highest = {id, share};
    return highest;
}

// Mapping two pixel positions brings in the canvas's scale in the world. Without a canvas or brush
// texture the width is 0, and so is the radius.
float CheckpointGrid::CalculateBrushWidth() const {
    if (!m_Canvas || !m_Canvas->BrushTexture())
        return 0;
    const float pixels = m_Canvas->BrushScale() * static_cast<float>(m_Canvas->BrushTexture()->Width());
    return glm::distance(m_Canvas->TexturePositionToWorldPosition({0, 0}),
                         m_Canvas->TexturePositionToWorldPosition({pixels, 0}));
}

// A width of 40 with an approximation of 0.5 gives a radius of 10 and returns 100, ready for
// IsWithin.
float CheckpointGrid::SquaredBrushRadius() const {
    const float radius = CalculateBrushWidth() / 2 * m_BrushWidthApproximation;
    return radius * radius;
}

void CheckpointGrid::ClearMarks() {
    // The forced id has to go too, or Append would mark later points with it again.
    m_ForcedEvaluationCheckpointPointID.clear();
    for (Checkpoint& checkpoint : m_Checkpoints)
        checkpoint.SetHit(std::nullopt, false);
}

void CheckpointGrid::Reset() {
    for (Checkpoint& checkpoint : m_Checkpoints)
        checkpoint.IsHit = false;
}

} // namespace plumette
