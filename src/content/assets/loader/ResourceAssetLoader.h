#pragma once

#include "engine/assets/AnyAsset.h"
#include "engine/scene/Routine.h"
#include "framework/core/Observer.h"

#include <filesystem>
#include <map>

namespace plumette {

class SceneObject;

/// Components that scene data places to fill an object with copies of templates, chosen by short keys.
namespace ResourceAssetLoader {

/// A key and the template's resource path; everything from the first "." of the path on is ignored.
struct sAssetKeyValuePair {
    static void Describe(Fields<sAssetKeyValuePair>& fields);
    bool operator==(const sAssetKeyValuePair&) const = default;

    std::string key;
    std::string AssetPath;
    /// Kept and carried through the XML form; loading does not use it.
    std::string PrefixAssetPath;
};

using AssetPathDictionary = std::map<std::string, std::string, std::less<>>;

// By key, in the list's order, so a later record of a key replaces the earlier one.
AssetPathDictionary ConvertLoaderAssetKeyValuePairToDictionary(std::span<const sAssetKeyValuePair> list);
AssetPathDictionary
ConvertLoaderAssetKeyValuePairToPrefixDictionary(std::span<const sAssetKeyValuePair> list);

/// The XML form of a key table: configs/XML/ResourceAssetLoader/OBJECT_UNIQUEID.xml.
class PathHandler {
public:
    /// The authoring folder, below the project's root.
    static constexpr std::string_view XML_PATH_BASE = "assets/configs/XML/ResourceAssetLoader";

    static void Describe(Fields<PathHandler>& fields);

    /// The file that SavePaths writes for the object; empty when the name would lead out of the folder.
    std::filesystem::path GeneratePath(const SceneObject& object) const;
    /// Each returns an error text, or empty on success; the list stays as it was on an error.
    std::string LoadPaths(const SceneObject& object);
    std::string SavePaths(const SceneObject& object);

    static std::string ToXml(const std::vector<sAssetKeyValuePair>& list, std::string_view uniqueId);
    /// Throws XmlError.
    static std::vector<sAssetKeyValuePair> FromXml(std::string_view text);

    std::vector<sAssetKeyValuePair> AssetPathList;
    std::string UniqueID;

private:
    std::filesystem::path m_CurrentPath;
};

using AssetLoadedCallback = Callback<std::string, Ref<SceneObject>>;

/// A table of keys to template paths, and the loads that copy a template under a parent.
class Loader : public Component {
public:
    static void Describe(Fields<Loader>& fields);

    /// The key's path up to its first ".", or empty when the key is not in the table.
    std::string GetAssetPath(std::string_view key) const;
    /// The packed resource itself, not a copy; null when the key is not in the table.
    template <class T>
    std::shared_ptr<T> GetAsset(std::string_view key) const {
        const std::string path = GetAssetPath(key);
        return path.empty() ? nullptr : AssetTypeOf<T>().load(path).template As<T>();
    }

    Ref<SceneObject> LoadAndAssignAssetAsChildren(std::string_view key, SceneObject* parent,
                                                  bool forceTemplateToParentScaleAndPosition,
                                                  bool isLocalPosition, bool setLayerRecursive);
    /// With the key of the list's first entry.
    Ref<SceneObject> LoadAndAssignAssetAsChildren(SceneObject* parent,
                                                  bool forceTemplateToParentScaleAndPosition,
                                                  bool isLocalPosition, bool setLayerRecursive);
    /// With a rule for each of position, rotation and scale. Without a parent the copy stays at the top, and
    /// then the layer rule must not be asked for.
    Ref<SceneObject> LoadAndAssignAssetAsChildren2(std::string_view key, SceneObject* parent,
                                                   bool forceToParentPosition, bool forceToParentRotation,
                                                   bool forceToParentScale, bool isLocalPosition,
                                                   bool setLayerRecursive);
    /// Over several frames; start it on a component. Calls back with an empty copy when there is none.
    Routine LoadAndAssignAssetAsChildrenAsync(std::string key, Ref<SceneObject> parent,
                                              AssetLoadedCallback onAssetLoaded,
                                              bool forceTemplateToParentScaleAndPosition,
                                              bool isLocalPosition, bool setLayerRecursive);

    static void SetLayerRecursive(SceneObject& object, int layer);

    /// A copy of the template at the path, named without "(Clone)"; empty, with an error, when there is none.
    virtual Ref<SceneObject> LoadAsset(std::string_view assetPath);
    /// A component of a new copy, whose name keeps "(Clone)". Throws InvalidCast when the copy lacks one.
    template <class T>
    Ref<T> LoadAsset(std::string_view assetPath) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return LoadAsset(assetPath);
        } else {
            const Ref<SceneObject> copy = LoadCopy(assetPath);
            const Ref<T> component = copy ? copy->GetComponent<T>() : nullptr;
            if (copy && !component)
                throw InvalidCast("The copy of " + std::string(assetPath) + " has no " + TypeName<T>());
            return component;
        }
    }

    bool DeactivateGeneratedObjectOnLoad() const { return m_DeactivateGeneratedObjectOnLoad; }
    void SetDeactivateGeneratedObjectOnLoad(bool deactivate) {
        m_DeactivateGeneratedObjectOnLoad = deactivate;
    }
    const std::vector<sAssetKeyValuePair>& AssetPathList() const { return m_AssetPathList; }

    // Authoring: each returns an error text, or empty on success.
    std::string LoadPaths();
    std::string SavePaths();
    std::string CleanOldXML();
    std::filesystem::path XMLPath() const { return m_PathHandler.GeneratePath(Object()); }

protected:
    void OnCreate() override;

private:
    Ref<SceneObject> LoadCopy(std::string_view assetPath);
    void Attach(const Ref<SceneObject>& copy, SceneObject* parent, bool force, bool isLocalPosition,
                bool setLayerRecursive);

    std::vector<sAssetKeyValuePair> m_AssetPathList;
    bool m_SaveToXML = false;
    PathHandler m_PathHandler;
    AssetPathDictionary m_AssetPaths;
    bool m_DeactivateGeneratedObjectOnLoad = false;
};

/// Loads copies of a key of the Loader beside it when the object starts, and announces the last of them to
/// its observers as "AUTO_LOAD_COMPLETE" at the end of a frame in which the app is in front.
class AutoLoader : public Subject {
public:
    static constexpr std::string_view AUTO_LOAD_COMPLETE_KEY = "AUTO_LOAD_COMPLETE";
    /// Allows the loads over several frames, for every auto-loader.
    static inline bool CanAutoLoadAsync = true;

    static void Describe(Fields<AutoLoader>& fields);

    /// Loads at once, and raises ItemLoaded without waiting or notifying.
    virtual void TriggerAutoLoad();
    void DummyMethod(std::string key, Ref<SceneObject> copy);

    const Ref<SceneObject>& GeneratedObject() const { return m_GeneratedObject; }
    bool DeactivateGeneratedObjectOnLoad() const { return m_DeactivateGeneratedObjectOnLoad; }
    void SetDeactivateGeneratedObjectOnLoad(bool deactivate) {
        m_DeactivateGeneratedObjectOnLoad = deactivate;
    }

    Event<Ref<SceneObject>> ItemLoaded;

    std::string ResourceToLoad;
    int NbToLoad = 1;
    bool ForceTemplateToParentScaleAndPosition = false;
    bool ForceLayerToParentLayer = true;
    bool ForcePosition = true;
    bool ForceRotation = true;
    bool ForceScale = true;
    bool LoadAsync = false;

protected:
    void OnStart() override;
    void OnAppPause(bool paused) override { m_IsApplicationPaused = paused; }
    void OnAppFocus(bool focused) override { m_IsApplicationPaused = !focused; }

private:
    Routine Announce();

    Ref<SceneObject> m_GeneratedObject;
    bool m_DeactivateGeneratedObjectOnLoad = false;
    bool m_LoadingStarted = false;
    bool m_IsApplicationPaused = false;
};

} // namespace ResourceAssetLoader
} // namespace plumette
