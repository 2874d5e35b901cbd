/*
 * Writes a value into a text mesh, with one UpdateView for each kind of value. Each passes its
 * value through the FormatData of the same type, so a derived view changes the wording by
 * overriding that alone. The mesh must be set before the first update.
 */
#pragma once

#include "base/Format.h"
#include "engine/text/TextMesh.h"

namespace plumette {

/// The base of a view that shows one number or text in a text mesh.
class DataInfoTextView : public Component {
public:
    static void Describe(Fields<DataInfoTextView>& fields) {
        fields.Add("m_TextMesh", &DataInfoTextView::m_TextMesh);
    }

    virtual void UpdateView(int value) { m_TextMesh->Text = FormatData(value); }
    virtual void UpdateView(float value) { m_TextMesh->Text = FormatData(value); }
    virtual void UpdateView(const std::string& value) { m_TextMesh->Text = FormatData(value); }

protected:
    // Protected, as nothing here is pure virtual and the class would otherwise be creatable by
    // itself.
    DataInfoTextView() = default;

    virtual std::string FormatData(int value) const { return std::to_string(value); }
    virtual std::string FormatData(float value) const { return FormatFloat(value); }
    virtual std::string FormatData(const std::string& value) const { return value; }

    Ref<TextMesh> m_TextMesh;
};

} // namespace plumette
