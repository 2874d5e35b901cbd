#pragma once

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Templates.h"

namespace plumette {

/// A template, or a component of one, that settings name ("@Flow/LoadingScreen"), built when it is first
/// asked for: reading the settings then builds no template and loads none of its pictures. A template
/// that does not exist is an error as the settings are read.
template <class T>
class TemplateRef {
public:
    /// Null when none is named. The first call builds the template, and throws a DataError that names
    /// the settings' file and line when it has no T.
    Ref<T> Get() const {
        if (m_Written) {
            m_Target = ReadAs<Ref<T>>(*m_Written);
            m_Written.reset();
        }
        return m_Target;
    }

private:
    friend struct Codec<TemplateRef>;

    mutable std::shared_ptr<const DataNode> m_Written;
    mutable Ref<T> m_Target;
};

template <class T>
struct Codec<TemplateRef<T>> : PlainCodec<TemplateRef<T>> {
    static void Read(TemplateRef<T>& value, const DataNode& node, const ReadContext&) {
        value = {};
        if (node.IsNull())
            return;
        const std::string& text = node.Text();
        if (!text.starts_with('@'))
            node.Fail("expected a template, as \"@Folder/Name\"");
        if (const auto path = SplitOnce(std::string_view(text).substr(1), ":").first;
            !Templates::Exists(path))
            node.Fail(fmt::format("there is no template '{}'", path));
        value.m_Written = std::make_shared<const DataNode>(node);
    }
};

} // namespace plumette
