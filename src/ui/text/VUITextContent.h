#pragma once

#include "engine/render/Sprite.h"
#include "ui/utilities/Pools.h"

namespace plumette {

class CanvasElementEvents;

/// A block of rich text, for a Column to lay out: each line becomes a pooled label or, when it holds
/// `<img src="Picture/Path"/>`, a pooled picture.
class VUITextContent : public Component {
public:
    static void Describe(Fields<VUITextContent>& fields);
    /// Any extension of the path is ignored. Null when there is no such picture.
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path);

    void SetValue(const std::string& value);
    void SetFontData(canvas::FontData fontData);
    void ClearExistingContent();

    Event<> LayoutCompleted;

protected:
    void OnCreate() override;

private:
    void AddChildImage(const std::shared_ptr<Sprite>& sprite);
    void AddChildText(const std::string& textValue);
    SceneObject& AddChild(SceneObjectPool& pool);
    void OnLayoutCompleted();

    TextAnchor m_TextAlignment = TextAnchor::MiddleCenter;
    canvas::FontData m_FontData;
    Ref<VUIImagePool> m_ImagePool;
    Ref<VUITextPool> m_TextPool;
    Ref<CanvasElementEvents> m_CanvasElementEvents;
};

} // namespace plumette
