/*
 * Instantiates scene objects from resource templates found by key, and puts them under a parent.
 * The key table is a list that can be read from or written to an XML file; on creation a loader
 * optionally reads that file, then builds the map that its lookups use. A second component drives
 * the loader on its own object, at start or on request, and announces what was loaded. Errors in
 * reading or saving the table come back as text, empty for success, while a missing template is
 * logged and yields null.
 */
#include "content/assets/loader/ResourceAssetLoader.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "base/Xml.h"
#include "engine/assets/AssetRequest.h"
#include "engine/scene/SceneObject.h"
#include "platform/storage/Folders.h"

namespace plumette::ResourceAssetLoader {
namespace fs = std::filesystem;

namespace {

// "Props/Lamp.old.prefab" becomes "Props/Lamp". Without a dot, find returns npos and the whole
// path is kept. The first dot counts even when it stands in a folder name.
std::string UpToFirstDot(std::string_view path) {
    return std::string(path.substr(0, path.find('.')));
}

std::string WithoutClone(std::string name) {
    return Replace(name, "(Clone)", "");
}

// Works one character at a time, so the ampersands it writes are not escaped again. Quotes stay as
// they are, which element text allows; an attribute value would need more.
std::string EscapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Reading and saving both build the file name here, so they must agree on it. An object "Lamp"
// with the id "7" gives "Lamp_7", and renaming the object makes it look for another file.
std::string FileStem(const SceneObject& object, std::string_view uniqueId) {
    return object.Name() + "_" + std::string(uniqueId);
}

} // namespace

void sAssetKeyValuePair::Describe(Fields<sAssetKeyValuePair>& fields) {
    fields.Add("key", &sAssetKeyValuePair::key).Add("AssetPath", &sAssetKeyValuePair::AssetPath);
    fields.Add("PrefixAssetPath", &sAssetKeyValuePair::PrefixAssetPath);
}

void PathHandler::Describe(Fields<PathHandler>& fields) {
    fields.Add("AssetPathList", &PathHandler::AssetPathList).Add("UniqueID", &PathHandler::UniqueID);
}

// An empty path means that the name could not be resolved under the base folder; SavePaths turns
// that into an error.
fs::path PathHandler::GeneratePath(const SceneObject& object) const {
    return Folders::Resolve(fs::path(XML_PATH_BASE), FileStem(object, UniqueID) + ".xml")
        .value_or(fs::path());
}

// Writes the entries in list order, with one indent for each depth and no line break after the
// closing root element. The element names must match those that FromXml looks up.
std::string PathHandler::ToXml(const std::vector<sAssetKeyValuePair>& list, std::string_view uniqueId) {
    constexpr std::string_view kIndent = "\t ";
    constexpr std::string_view kLine = "\r\n";
    const auto line = [&](int depth, std::string_view content) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += kIndent;
        return text + std::string(content) + std::string(kLine);
    };
    const auto element = [&](int depth, std::string_view name, std::string_view value) {
        return line(depth, "<" + std::string(name) + ">" + EscapeXml(value) + "</" + std::string(name) + ">");
    };
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + std::string(kLine);
    xml += line(0, "<PathHandler>");
    xml += line(1, "<AssetPathList>");
    for (const sAssetKeyValuePair& entry : list) {
        xml += line(2, "<sAssetKeyValuePair>");
        xml += element(3, "key", entry.key);
        xml += element(3, "AssetPath", entry.AssetPath);
        xml += element(3, "PrefixAssetPath", entry.PrefixAssetPath);
        xml += line(2, "</sAssetKeyValuePair>");
    }
    xml += line(1, "</AssetPathList>");
    xml += element(1, "UniqueID", uniqueId);
    xml += "</PathHandler>";
    return xml;
}

// Throws XmlError for a wrong root element. A missing list gives no entries, and a missing field
// gives an empty string. The UniqueID element is not read back. The entry pointers lead into root,
// so the strings are copied out before it goes.
std::vector<sAssetKeyValuePair> PathHandler::FromXml(std::string_view text) {
    const XmlElement root = XmlElement::Parse(text);
    if (root.name != "PathHandler")
        throw XmlError("The root element is <" + root.name + ">, not <PathHandler>");
    std::vector<sAssetKeyValuePair> list;
    const XmlElement* entries = root.Child("AssetPathList");
    for (const XmlElement* entry :
         entries ? entries->Children("sAssetKeyValuePair") : std::vector<const XmlElement*>{}) {
        const auto textOf = [entry](std::string_view name) {
            const XmlElement* child = entry->Child(name);
            return child ? child->text : std::string();
        };
        list.push_back({textOf("key"), textOf("AssetPath"), textOf("PrefixAssetPath")});
    }
    return list;
}

// A repeated key keeps its last path: the entries (lamp, A) and (lamp, B) give lamp the path B.
AssetPathDictionary ConvertLoaderAssetKeyValuePairToDictionary(std::span<const sAssetKeyValuePair> list) {
    AssetPathDictionary paths;
    for (const sAssetKeyValuePair& entry : list)
        paths[entry.key] = entry.AssetPath;
    return paths;
}

AssetPathDictionary
ConvertLoaderAssetKeyValuePairToPrefixDictionary(std::span<const sAssetKeyValuePair> list) {
    AssetPathDictionary paths;
    for (const sAssetKeyValuePair& entry : list)
        paths[entry.key] = entry.PrefixAssetPath;
    return paths;
}

// Needs the same object name and UniqueID that the table was saved under.
std::string PathHandler::LoadPaths(const SceneObject& object) {
    const std::string resource = "XML/ResourceAssetLoader/" + FileStem(object, UniqueID);
    const auto text = Resources::LoadText(resource);
    if (!text)
        return "There is no key table at " + resource;
    try {
        // FromXml throws before the assignment, so a malformed table leaves the old list
        // untouched.
        AssetPathList = FromXml(*text);
        return "";
    } catch (const XmlError& error) {
        return resource + ": " + error.what();
    }
}

std::string PathHandler::SavePaths(const SceneObject& object) {
    const fs::path path = GeneratePath(object);
    if (path.empty())
        return "The name \"" + FileStem(object, UniqueID) + "\" leads out of " + std::string(XML_PATH_BASE);
    try {
        // A renamed object would otherwise leave its earlier table behind: after "Lamp_7.xml" is
        // saved and the object becomes "Torch", that file is removed and "Torch_7.xml" is written.
        // This covers only a file that this handler saved itself, since loading does not set
        // m_CurrentPath.
        if (!m_CurrentPath.empty() && m_CurrentPath != path)
            Files::Remove(m_CurrentPath);
        Files::Write(path, ToXml(AssetPathList, UniqueID));
        m_CurrentPath = path;
        return "";
    } catch (const std::system_error& error) {
        return error.what();
    }
}

// m_AssetPaths is not among the fields, because OnCreate derives it from the list.
void Loader::Describe(Fields<Loader>& fields) {
    fields.Add("m_AssetPathList", &Loader::m_AssetPathList).Add("m_SaveToXML", &Loader::m_SaveToXML);
    fields.Add("m_PathHandler", &Loader::m_PathHandler);
    fields.Add("m_DeactivateGeneratedObjectOnLoad", &Loader::m_DeactivateGeneratedObjectOnLoad);
}

void Loader::OnCreate() {
    if (m_SaveToXML) {
        if (const std::string error = LoadPaths(); !error.empty())
            Log::Error("{}: {}", Object().Path(), error);
    }
    // Must come after LoadPaths, which may replace the list. If reading fails, the list that the
    // component already had is used. The map is a snapshot, so entries added to the list later are
    // not found by key.
    m_AssetPaths = ConvertLoaderAssetKeyValuePairToDictionary(m_AssetPathList);
}

// An empty result is ambiguous: the key may be unknown, or its path may be empty. The loading
// methods therefore ask m_AssetPaths itself whether the key exists.
std::string Loader::GetAssetPath(std::string_view key) const {
    const auto found = m_AssetPaths.find(key);
    return found == m_AssetPaths.end() ? "" : UpToFirstDot(found->second);
}

Ref<SceneObject> Loader::LoadCopy(std::string_view assetPath) {
    const auto source = AnyAsset::LoadTemplate(assetPath).As<SceneObject>();
    if (!source) {
        Log::Error("Resource doesn't exist in this path {}", assetPath);
        return nullptr;
    }
    return Instantiate(*source);
}

// Takes a path rather than a key. The name is cleaned so that a copy called "Lamp(Clone)" is found
// as "Lamp".
Ref<SceneObject> Loader::LoadAsset(std::string_view assetPath) {
    const Ref<SceneObject> copy = LoadCopy(assetPath);
    if (copy)
        copy->SetName(WithoutClone(copy->Name()));
    return copy;
}

// The order matters: the layer and position steps need the parent to be set, and force comes last
// so that it overrides isLocalPosition.
void Loader::Attach(const Ref<SceneObject>& copy, SceneObject* parent, bool force, bool isLocalPosition,
                    bool setLayerRecursive) {
    if (!copy)
        return;
    // Read before SetParent, while the position does not yet depend on the new parent.
    const Vec3 worldPosition = copy->GetTransform().Position();
    copy->SetParent(parent);
    // A copy without a parent is not kept, so a null parent amounts to loading nothing.
    if (!parent) {
        Destroy(copy.Get());
        return;
    }
    if (setLayerRecursive)
        SetLayerRecursive(*copy, parent->Layer());
    // With isLocalPosition, the position from before parenting becomes the offset from the parent.
    // A copy at (1, 0, 0) under an unrotated, unscaled parent at (5, 0, 0) ends at (6, 0, 0) in
    // the world.
    Transform& transform = copy->GetTransform();
    if (isLocalPosition)
        transform.SetLocalPosition(worldPosition);
    if (force) {
        transform.SetLocalPosition({});
        transform.SetLocalScale(Vec3(1));
        transform.SetLocalEulerAngles({});
    }
}

Ref<SceneObject> Loader::LoadAndAssignAssetAsChildren(std::string_view key, SceneObject* parent,
                                                      bool forceTemplateToParentScaleAndPosition,
                                                      bool isLocalPosition, bool setLayerRecursive) {
    if (key.empty())
        return nullptr;
    const std::string path = GetAssetPath(key);
    // An unknown key gives null without a log entry; only a known key whose template is missing is
    // logged.
    const Ref<SceneObject> copy = m_AssetPaths.contains(key) ? LoadAsset(path) : nullptr;
    Attach(copy, parent, forceTemplateToParentScaleAndPosition, isLocalPosition, setLayerRecursive);
    if (copy && m_DeactivateGeneratedObjectOnLoad)
        copy->SetActive(false);
    return copy;
}

// Only the key is taken from the first entry. The path comes from the map, so if a later entry
// repeats that key, the later path is loaded.
Ref<SceneObject> Loader::LoadAndAssignAssetAsChildren(SceneObject* parent,
                                                      bool forceTemplateToParentScaleAndPosition,
                                                      bool isLocalPosition, bool setLayerRecursive) {
    if (m_AssetPathList.empty())
        return nullptr;
    return LoadAndAssignAssetAsChildren(m_AssetPathList.front().key, parent,
                                        forceTemplateToParentScaleAndPosition, isLocalPosition,
                                        setLayerRecursive);
}

Ref<SceneObject> Loader::LoadAndAssignAssetAsChildren2(std::string_view key, SceneObject* parent,
                                                       bool forceToParentPosition, bool forceToParentRotation,
                                                       bool forceToParentScale, bool isLocalPosition,
                                                       bool setLayerRecursive) {
    if (key.empty())
        return nullptr;
    // Three equal flags mean all or nothing, which the single force flag of the other method can
    // express. A mix such as true, true, false goes on below, where each part is reset by itself.
    if (forceToParentPosition == forceToParentRotation && forceToParentRotation == forceToParentScale)
        return LoadAndAssignAssetAsChildren(key, parent, forceToParentPosition, isLocalPosition,
                                            setLayerRecursive);
    const Ref<SceneObject> copy = m_AssetPaths.contains(key) ? LoadAsset(GetAssetPath(key)) : nullptr;
    if (copy) {
        const Vec3 worldPosition = copy->GetTransform().Position();
        copy->SetParent(parent);
        if (setLayerRecursive) {
            if (!parent)
                throw std::invalid_argument("The layer of a missing parent cannot be copied");
            SetLayerRecursive(*copy, parent->Layer());
        }
        Transform& transform = copy->GetTransform();
        if (isLocalPosition)
            transform.SetLocalPosition(worldPosition);
        // Comes after the isLocalPosition step, so a forced position wins over it.
        if (forceToParentPosition)
            transform.SetLocalPosition({});
        if (forceToParentRotation)
            transform.SetLocalEulerAngles({});
        if (forceToParentScale)
            transform.SetLocalScale(Vec3(1));
        if (m_DeactivateGeneratedObjectOnLoad)
            copy->SetActive(false);
    }
    return copy;
}

// The key, parent and callback are taken by value because the routine outlives the call that
// started it. Past the first check the callback gets an answer for a missing key or template too,
// with a null copy, so a caller can count on it to end its wait.
Routine Loader::LoadAndAssignAssetAsChildrenAsync(std::string key, Ref<SceneObject> parent,
                                                  AssetLoadedCallback onAssetLoaded,
                                                  bool forceTemplateToParentScaleAndPosition,
                                                  bool isLocalPosition, bool setLayerRecursive) {
    // Without a key or a callback the routine ends quietly and loads nothing.
    if (key.empty() || !onAssetLoaded)
        co_return;
    if (!m_AssetPaths.contains(key)) {
        onAssetLoaded(key, nullptr);
        co_return;
    }
    const std::string path = GetAssetPath(key);
    const auto request = AssetRequest::ForResource(path, AssetTypeOf<SceneObject>());
    // Waits at least one frame even if the request is already done, so the callback for a known
    // key does not run in the frame that started the load.
    do {
        co_await NextFrame{};
    } while (!request->IsDone());

    Ref<SceneObject> copy;
    if (const auto source = request->Result.As<SceneObject>()) {
        copy = Instantiate(*source);
        copy->SetName(WithoutClone(copy->Name()));
    } else {
        Log::Error("Resource doesn't exist in this path {}", path);
    }
    Attach(copy, parent.Get(), forceTemplateToParentScaleAndPosition, isLocalPosition, setLayerRecursive);
    if (copy && m_DeactivateGeneratedObjectOnLoad)
        copy->SetActive(false);
    // Called last, so the callback sees the copy already parented, placed and, if so set,
    // inactive.
    onAssetLoaded(key, copy);
}

void Loader::SetLayerRecursive(SceneObject& object, int layer) {
    object.SetLayerRecursively(layer);
}

// On an error the loader keeps its current list. The lookup map is not rebuilt here; OnCreate does
// that after its own call.
std::string Loader::LoadPaths() {
    std::string error = m_PathHandler.LoadPaths(Object());
    if (error.empty())
        m_AssetPathList = m_PathHandler.AssetPathList;
    return error;
}

std::string Loader::SavePaths() {
    // The handler writes its own list, so the loader's entries must be copied into it first.
    m_PathHandler.AssetPathList = m_AssetPathList;
    return m_PathHandler.SavePaths(Object());
}

std::string Loader::CleanOldXML() {
    try {
        // An empty path leaves nothing to remove and counts as success.
        if (const fs::path path = XMLPath(); !path.empty())
            Files::Remove(path);
        return "";
    } catch (const std::system_error& error) {
        return error.what();
    }
}

void AutoLoader::Describe(Fields<AutoLoader>& fields) {
    using Self = AutoLoader;
    fields.Add("ResourceToLoad", &Self::ResourceToLoad).Add("NbToLoad", &Self::NbToLoad);
    fields.Add("ForceTemplateToParentScaleAndPosition", &Self::ForceTemplateToParentScaleAndPosition);
    fields.Add("ForceLayerToParentLayer", &Self::ForceLayerToParentLayer);
    fields.Add("ForcePosition", &Self::ForcePosition).Add("ForceRotation", &Self::ForceRotation);
    fields.Add("ForceScale", &Self::ForceScale).Add("LoadAsync", &Self::LoadAsync);
    // This name lacks the m_ of the member, unlike the loader's field for the same setting.
    fields.Add("DeactivateGeneratedObjectOnLoad", &Self::m_DeactivateGeneratedObjectOnLoad);
}

// Loads NbToLoad copies under this object in one of three ways, chosen by the flags. A count of 0
// or less loads nothing but still marks loading as started. Without a Loader on the object nothing
// is marked.
void AutoLoader::OnStart() {
    // TriggerAutoLoad may have run before the start; this keeps the copies from being loaded
    // twice.
    if (m_LoadingStarted)
        return;
    const Ref<Loader> loader = GetComponent<Loader>();
    if (!loader)
        return;
    // Overwrites the loader's own setting, which also holds for its later loads.
    loader->SetDeactivateGeneratedObjectOnLoad(m_DeactivateGeneratedObjectOnLoad);
    SceneObject* parent = &Object();
    for (int i = 0; i < NbToLoad; ++i) {
        // Both flags are needed. With LoadAsync set but CanAutoLoadAsync off, the load falls
        // through to the synchronous calls below.
        if (CanAutoLoadAsync && LoadAsync) {
            StartRoutine(loader->LoadAndAssignAssetAsChildrenAsync(
                ResourceToLoad, parent, {this, &AutoLoader::DummyMethod},
                ForceTemplateToParentScaleAndPosition, false, ForceLayerToParentLayer));
            continue;
        }
        // The separate position, rotation and scale flags count only when the overall flag is set
        // and LoadAsync is not. With both set, this branch resets all three whatever the separate
        // flags say.
        if (!ForceTemplateToParentScaleAndPosition || LoadAsync)
            m_GeneratedObject = loader->LoadAndAssignAssetAsChildren(ResourceToLoad, parent,
                                                                     ForceTemplateToParentScaleAndPosition,
                                                                     false, ForceLayerToParentLayer);
        else
            m_GeneratedObject =
                loader->LoadAndAssignAssetAsChildren2(ResourceToLoad, parent, ForcePosition, ForceRotation,
                                                      ForceScale, false, ForceLayerToParentLayer);
        StartRoutine(Announce());
    }
    m_LoadingStarted = true;
}

// The completion callback of the asynchronous load. A failed load arrives with a null copy and is
// announced like any other.
void AutoLoader::DummyMethod(std::string /*key*/, Ref<SceneObject> copy) {
    m_GeneratedObject = std::move(copy);
    StartRoutine(Announce());
}

// Puts the announcement off to the end of a frame, and further while the application is paused.
// Observers are notified before ItemLoaded is raised, and both read m_GeneratedObject after the
// wait, not when the routine starts.
Routine AutoLoader::Announce() {
    do {
        co_await EndOfFrame{};
    } while (m_IsApplicationPaused);
    NotifyObservers(
        Value::Of(sNotification(std::string(AUTO_LOAD_COMPLETE_KEY), {Value::Of(m_GeneratedObject)})));
    ItemLoaded(m_GeneratedObject);
}

// Loads at once whatever LoadAsync says, using the separate force flags. It does not check
// m_LoadingStarted, so each call loads another set. ItemLoaded is raised directly, without
// Announce and its notification to observers.
void AutoLoader::TriggerAutoLoad() {
    const Ref<Loader> loader = GetComponent<Loader>();
    if (!loader)
        return;
    // Set so that a later OnStart does not load again.
    m_LoadingStarted = true;
    loader->SetDeactivateGeneratedObjectOnLoad(m_DeactivateGeneratedObjectOnLoad);
    for (int i = 0; i < NbToLoad; ++i)
        m_GeneratedObject =
            loader->LoadAndAssignAssetAsChildren2(ResourceToLoad, &Object(), ForcePosition, ForceRotation,
                                                  ForceScale, false, ForceLayerToParentLayer);
    // Raised once for the whole set: with NbToLoad at 3, it passes the third copy.
    ItemLoaded(m_GeneratedObject);
}

} // namespace plumette::ResourceAssetLoader
