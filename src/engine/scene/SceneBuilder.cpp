/*
 * Builds objects from parsed YAML in two passes. The first walks the nodes, makes objects and
 * components, and notes in m_Fillings which node fills which component; templates are expanded on
 * the way, before the node that uses them is applied. The second, FinishSome, hands down layers,
 * reads the noted fields in order and then runs the loading hooks. Since later writes win in both
 * passes, the order of the fillings is what lets an instance override its template.
 */
#include "engine/scene/SceneBuilder.h"

#include "base/Text.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/TypeRegistry.h"

namespace plumette {
namespace {

/// A parsed template file, kept because one screen nests the same template many times.
struct TemplateDocument {
    static std::shared_ptr<TemplateDocument> LoadResource(std::string_view path) {
        const auto file = Resources::FindFile("templates", path, {".yaml"});
        return file ? std::make_shared<TemplateDocument>(TemplateDocument{DataNode::ParseFile(*file)})
                    : nullptr;
    }

    DataNode root;
};

// Only keys that are present touch the transform, so what a template has set stays unless the
// instance names it. Position is read over the present value, while scale starts again from 1.
void ApplyPose(const DataNode& node, Transform& transform) {
    if (const DataNode* given = node.Find("position")) {
        Vec3 position = transform.LocalPosition();
        ReadPlain(position, *given);
        transform.SetLocalPosition(position);
    }
    // A single number is a turn about the z axis.
    if (const DataNode* given = node.Find("rotation"))
        transform.SetLocalEulerAngles(given->IsScalar() ? Vec3(0, 0, given->Float()) : ReadAs<Vec3>(*given));
    if (const DataNode* given = node.Find("scale")) {
        // One number leaves depth alone, so that a scaled group keeps its place in the drawing order.
        Vec3 scale(1);
        if (given->IsScalar())
            scale = Vec3(Vec2(given->Float()), 1);
        else
            ReadPlain(scale, *given);
        transform.SetLocalScale(scale);
    }
}

} // namespace

void SceneBuilder::BuildScene(const DataNode& objects) {
    BeginScene(objects);
    Finish();
}

void SceneBuilder::BeginScene(const DataNode& objects) {
    for (const DataNode& node : objects.Items())
        AddObject(node, nullptr, nullptr);
}

SceneObject& SceneBuilder::BuildTemplate(std::string_view name, const DataNode& root) {
    SceneObject& object = Lifecycle::AddObject(std::string(name), nullptr, m_Scene);
    // The object is its own template root, which is later passed along when the fields of its
    // components are read.
    Apply(root, object, &object);
    Finish();
    return object;
}

void SceneBuilder::AddObject(const DataNode& node, SceneObject* parent, SceneObject* templateRoot) {
    // An object made from a template starts with the last part of the path as its name: `ui/Panel`
    // gives `Panel`. A `name` key in the template or the node replaces it in Apply.
    const DataNode* path = node.Find("template");
    const std::string name =
        path ? std::filesystem::path(path->Text()).filename().string() : node["name"].Text();
    Apply(node, Lifecycle::AddObject(name, parent, m_Scene), templateRoot);
}

void SceneBuilder::Apply(const DataNode& node, SceneObject& object, SceneObject* templateRoot) {
    node.AllowKeys({"name", "template", "position", "rotation", "scale", "layer", "active", "components",
                    "children", "overrides"});
    // Must come before the other keys, since whatever is applied later wins.
    if (const DataNode* path = node.Find("template"))
        ApplyTemplate(*path, object);
    if (const DataNode* name = node.Find("name"))
        object.SetName(name->Text());
    if (const DataNode* active = node.Find("active"))
        object.SetActive(active->Bool());
    if (const DataNode* layer = node.Find("layer")) {
        object.SetLayer(ReadLayer(*layer));
        // Noted so that InheritLayers does not replace this layer with the parent's.
        m_WithOwnLayer.insert(&object);
    }
    ApplyPose(node, object.GetTransform());

    if (const DataNode* components = node.Find("components")) {
        for (const DataNode& entry : components->Entries())
            ApplyComponent(entry, object, templateRoot);
    }
    if (const DataNode* children = node.Find("children")) {
        for (const DataNode& child : children->Items())
            AddObject(child, &object, templateRoot);
    }
    // Comes after the template and the children, so that the path can reach objects that either of
    // them made. Each entry is applied like a node of its own, and may hold overrides in turn.
    if (const DataNode* overrides = node.Find("overrides")) {
        for (const DataNode& entry : overrides->Entries()) {
            const Ref<SceneObject> target = object.Find(entry.Key());
            if (!target)
                entry.Fail("there is no object '" + entry.Key() + "' under " + object.Path());
            Apply(entry, *target, templateRoot);
        }
    }
}

void SceneBuilder::ApplyTemplate(const DataNode& path, SceneObject& object) {
    // The list holds only the templates being expanded at the moment. Using one twice side by side
    // is fine, while meeting it again inside itself would never end.
    if (std::ranges::count(m_OpenTemplates, path.Text()))
        path.Fail("the template '" + path.Text() + "' contains itself");
    const auto document = Resources::Load<TemplateDocument>(path.Text());
    if (!document)
        path.Fail("there is no template '" + path.Text() + "'");
    // The fillings point into this document until FinishSome has read them, so it is kept for as
    // long as the builder. The stored pointer leads to the root but shares ownership of the whole
    // document.
    m_Documents.emplace_back(document, &document->root);
    m_OpenTemplates.push_back(path.Text());
    Apply(document->root, object, &object);
    m_OpenTemplates.pop_back();
}

void SceneBuilder::ApplyComponent(const DataNode& entry, SceneObject& object, SceneObject* templateRoot) {
    // "Throb#2" is the object's second Throb.
    const auto [typeName, ordinal] = SplitOnce(entry.Key(), "#");
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    if (!type)
        entry.Fail("no component type '" + std::string(typeName) + "' is registered");

    auto present = object.GetComponents<Component>();
    std::erase_if(present,
                  [type](const Ref<Component>& component) { return &component->GetTypeInfo() != type; });
    // With one Throb present, `Throb` gives index 0 and refers to that one, `Throb#2` gives 1 and
    // adds a second, and `Throb#3` gives 2 and fails.
    const std::size_t index = ordinal.empty() ? 0 : ordinal.front() - '1';
    if (index > present.size())
        entry.Fail("'" + entry.Key() + "' does not follow the one numbered before it");
    try {
        Component& component =
            index < present.size() ? *present[index] : Lifecycle::AddComponent(object, *type);
        // A component named by both template and instance gets two fillings, the template's first.
        m_Fillings.push_back({&component, &entry, templateRoot});
    } catch (const std::invalid_argument& error) {
        // Turns a refusal to add the component into an error at the entry that asked for it.
        entry.Fail(error.what());
    }
}

// Works from the top down, so a parent's layer is settled before its children take it. An object
// with a layer of its own keeps it and hands that one on.
void SceneBuilder::InheritLayers(SceneObject& object) {
    for (const auto& child : object.Children()) {
        if (!m_WithOwnLayer.contains(child))
            child->SetLayer(object.Layer());
        InheritLayers(*child);
    }
}

void SceneBuilder::Finish() {
    FinishSome([] { return true; });
}

bool SceneBuilder::FinishSome(const std::function<bool()>& goOn) {
    // Done once, and only now, because an override may still set a layer while the objects are
    // being made.
    if (!std::exchange(m_LayersInherited, true)) {
        for (const auto& root : m_Scene.Roots())
            InheritLayers(*root);
    }
    bool first = true;
    // The first test passes without asking `goOn`, so each call gets something done. With three
    // fillings and a `goOn` that is always false, three calls read, three more load, and the sixth
    // returns true.
    const auto more = [&] { return std::exchange(first, false) || goOn(); };
    // Every field is read before the first hook runs, so that a hook finds all its references filled.
    for (; m_Read < m_Fillings.size() && more(); ++m_Read) {
        const auto& [component, fields, templateRoot] = m_Fillings[m_Read];
        // The cast to void gives the address of the complete object, whatever base the pointer
        // has.
        component->GetTypeInfo().fields.Read(dynamic_cast<void*>(component), *fields,
                                             {&component->Object(), templateRoot}, {"enabled"});
        if (const DataNode* enabled = fields->Find("enabled"))
            component->SetEnabled(enabled->Bool());
    }
    if (m_Read < m_Fillings.size())
        return false;
    for (; m_Loaded < m_Fillings.size() && more(); ++m_Loaded) {
        // A component with several fillings is still loaded only once.
        if (Component* component = m_Fillings[m_Loaded].component; m_Finished.insert(component).second)
            Lifecycle::FinishLoading(*component);
    }
    return m_Loaded == m_Fillings.size();
}

} // namespace plumette
