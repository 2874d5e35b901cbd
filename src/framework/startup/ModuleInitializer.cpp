/*
 * Runs the steps of start-up and reports each outcome through the Succeeded and Failed events. For
 * a module step, Initialize wraps Attempt, which checks the dependencies and then either reports
 * success or starts the module's own set-up, which reports for itself. The game step instead
 * counts as done once InitializeGame returns.
 */
#include "framework/startup/ModuleInitializer.h"

#include "base/Log.h"

namespace plumette {

void ScriptableInitializer::Describe(Fields<ScriptableInitializer>& fields) {
    fields.Add("m_HaltOnFailure", &ScriptableInitializer::m_HaltOnFailure);
}

void ScriptableInitializer::OnSuccess() {
    m_IsInitialized = true;
    Succeeded.Raise(*this);
}

void ScriptableInitializer::OnFailure() {
    m_IsInitialized = false;
    Failed.Raise(*this);
}

void ModuleInitializer<>::Describe(Fields<ModuleInitializer>& fields) {
    fields.Inherit<ScriptableInitializer>().Add("m_Dependencies", &ModuleInitializer::m_Dependencies);
}

void ModuleInitializer<>::Initialize() {
    try {
        Attempt();
    } catch (const std::exception& error) {
        Log::Write(HaltOnFailure() ? LogLevel::Exception : LogLevel::Warning, error.what());
        OnFailure();
    }
}

// Needs both the flag that OnSuccess sets and the module's own answer, so a step whose set-up is
// still running does not satisfy the steps that depend on it.
bool ModuleInitializer<>::IsInitialized() const {
    return ScriptableInitializer::IsInitialized() && IsModuleInitialized();
}

void ModuleInitializer<>::Fail(std::string_view reason) const {
    const std::string name = TypeName(typeid(*this));
    throw std::runtime_error(reason.empty() ? name : fmt::format("{}: {}", name, reason));
}

void ModuleInitializer<>::Attempt() {
    std::vector<std::string> missing;
    for (const auto& dependency : m_Dependencies) {
        if (const ModuleInitializer* step = dependency.get(); step && !step->IsInitialized())
            missing.push_back(TypeName(typeid(*step)));
    }
    if (!missing.empty())
        Fail(fmt::format("Uninitialized dependencies ({}).", fmt::join(missing, ", ")));

    // Calling Initialize on a step that is already up raises Succeeded again without a second
    // set-up.
    if (IsInitialized())
        OnSuccess();
    else if (IsEnabled())
        InitializeModule();
    else
        Log::Warning("Module is disabled.");
}

void GameInitializer::Initialize() {
    try {
        InitializeGame();
        OnSuccess();
    } catch (...) {
        OnFailure();
        throw;
    }
}

} // namespace plumette
