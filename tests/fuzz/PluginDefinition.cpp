// No definition file crashes the reader of the plugins' Android needs: each is read or refused with an
// exception, and what it read can be written into the build script and sorted.
// Sources: native/buildtools/Plugin.cpp native/buildtools/PluginRecords.cpp base/Xml.cpp base/Files.cpp
// Sources: base/Format.cpp base/Log.cpp base/Text.cpp base/Value.cpp

#include "Sandbox.h"
#include "native/buildtools/Plugin.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

using namespace plumette;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const auto file = fuzz::Sandbox() / "Gallery.plugin";
    std::ofstream(file, std::ios::binary).write(data, static_cast<std::streamsize>(size));
    android::Plugin plugin(file);
    try {
        plugin.Load();
    } catch (const std::runtime_error&) {
    }
    for (const auto& repository : plugin.ManifestRepositories)
        repository.ToString();
    for (const auto& dependency : plugin.ManifestDependencies)
        dependency.ToString();
    for (const auto& dependency : plugin.CompileFileDependencies)
        dependency.ToString();
    std::ranges::stable_sort(plugin.Receivers, std::less<>());
    return 0;
}
