/*
 * Turns shader text into code for the GPU and answers, from that text, how its textures are
 * sampled. The constructor runs Read, which collects properties, blend terms and keywords while it
 * fills m_Code; the sampling answers are then worked out once, or once for each keyword list, and
 * kept. Program builds a variant of m_Code when it is first asked for, and ReleaseIdlePrograms
 * drops those that have gone unused. The sampling tests match text rather than parse it, so a call
 * spelled in an unfamiliar way gives false.
 */
#include "engine/render/Shader.h"

#include "base/Files.h"
#include "engine/assets/Resources.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/scene/Time.h"

#include <sstream>

namespace plumette {
namespace {

using Type = Shader::PropertyType;

const std::map<std::string, Type> kPropertyTypes = {
    {"float", Type::Float},  {"vec2", Type::Vector2}, {"vec3", Type::Vector3},
    {"vec4", Type::Vector4}, {"mat4", Type::Matrix},  {"sampler2D", Type::Texture},
};

/// In the order of `BlendFactor`.
constexpr std::string_view kBlendFactorNames[] = {"Zero",
                                                  "One",
                                                  "DstColor",
                                                  "SrcColor",
                                                  "OneMinusDstColor",
                                                  "SrcAlpha",
                                                  "OneMinusSrcColor",
                                                  "DstAlpha",
                                                  "OneMinusDstAlpha",
                                                  "SrcAlphaSaturate",
                                                  "OneMinusSrcAlpha"};

bool IsWordCharacter(char c) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char may
    // hold.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string_view TrimmedEnd(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::string_view TrimmedStart(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    return text;
}

/// Whether the text ends with the word.
bool EndsWithWord(std::string_view text, std::string_view word) {
    // For the word `texture`, `= texture` passes and `mytexture` does not.
    return text.ends_with(word) &&
           (text.size() == word.size() || !IsWordCharacter(text[text.size() - word.size() - 1]));
}

/// Where the code names the texture as a word of its own, other than in its declaration: the place, and the
/// start of its line.
struct Use {
    size_t at = 0, lineStart = 0;
};

std::vector<Use> UsesOf(std::string_view code, const std::string& name) {
    // Must match what ReadUniform writes, character for character from the start of the line, or
    // the declaration itself would count as a use.
    const std::string declaration = fmt::format("uniform sampler2D {};", name);
    std::vector<Use> uses;
    for (size_t at = code.find(name); at != std::string_view::npos; at = code.find(name, at + 1)) {
        const size_t end = at + name.size();
        // A search for `_MainTex` also finds the front of `_MainTexUv`; the `U` that follows is a
        // word character, so that hit is passed over.
        if ((at > 0 && IsWordCharacter(code[at - 1])) || (end < code.size() && IsWordCharacter(code[end])))
            continue;
        const size_t newline = code.rfind('\n', at);
        const size_t lineStart = newline == std::string_view::npos ? 0 : newline + 1;
        if (!code.substr(lineStart).starts_with(declaration))
            uses.push_back({at, lineStart});
    }
    return uses;
}

/// Whether every use of the texture in the code, other than its declaration, is `texture(NAME, UV)` with one
/// of the coordinates.
bool IsSampledAt(std::string_view code, const std::string& name,
                 std::initializer_list<std::string_view> coordinates) {
    for (const auto [at, lineStart] : UsesOf(code, name)) {
        const size_t end = at + name.size();
        std::string_view before = TrimmedEnd(code.substr(0, at));
        // In `texture(_MainTex, _MainTexUv)` the text before the name ends with `texture(`. In
        // `textureLod(` the word before the bracket is another, so the answer is false.
        if (!before.ends_with('(') ||
            !EndsWithWord(TrimmedEnd(before.substr(0, before.size() - 1)), "texture"))
            return false;
        std::string_view after = TrimmedStart(code.substr(end));
        if (!after.starts_with(','))
            return false;
        after = TrimmedStart(after.substr(1));
        if (std::ranges::none_of(coordinates, [after](std::string_view uv) {
                // The closing bracket must come straight after the coordinates, so `_MainTexUv *
                // 2.0` and a third argument are both refused.
                return after.starts_with(uv) &&
                       (after.size() == uv.size() || !IsWordCharacter(after[uv.size()])) &&
                       TrimmedStart(after.substr(uv.size())).starts_with(')');
            }))
            return false;
    }
    return true;
}

bool IsSampledInPlace(std::string_view code, const std::string& name) {
    return IsSampledAt(code, name, {name + "Uv"});
}

/// Whether every use of the texture in the code, other than its declaration and comments, reads its first
/// level alone, as `textureLod(NAME, UV, 0.0)` or `texelFetch(NAME, TEXEL, 0)` do.
bool IsReadAtFirstLevelOnly(std::string_view code, const std::string& name) {
    // Unlike in IsSampledAt, a texture without any uses gives false.
    bool isRead = false;
    for (const auto [at, lineStart] : UsesOf(code, name)) {
        const size_t end = at + name.size();
        if (code.substr(lineStart, at - lineStart).find("//") != std::string_view::npos)
            continue;
        const std::string_view before = TrimmedEnd(code.substr(0, at));
        const std::string_view call = TrimmedEnd(before.substr(0, before.size() - 1));
        if (!before.ends_with('(') || !(EndsWithWord(call, "textureLod") || EndsWithWord(call, "texelFetch")))
            return false;
        // The last argument runs from the last comma outside brackets to the call's closing one.
        const std::string_view arguments = code.substr(end);
        size_t last = std::string_view::npos, close = 0;
        // After the name in `textureLod(_MainTex, uv * vec2(1.0, 2.0), 0.0)`, the comma inside
        // vec2 is at depth 1 and ignored, `last` ends on the comma before `0.0`, and the bracket
        // at depth 0 stops the loop.
        for (int depth = 0; close < arguments.size(); ++close) {
            const char c = arguments[close];
            if (c == ')' && depth == 0)
                break;
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
            if (c == ',' && depth == 0)
                last = close;
        }
        if (last == std::string_view::npos || close == arguments.size())
            return false;
        const std::string_view level = TrimmedEnd(TrimmedStart(arguments.substr(last + 1, close - last - 1)));
        if (level != "0" && level != "0.0" && level != "0.")
            return false;
        isRead = true;
    }
    return isRead;
}

/// The lines of the code that the keywords switch on, without their comments; lines under a test of anything
/// else count as on.
std::string SwitchedOn(std::string_view code, const std::vector<std::string>& keywords) {
    enum class Branch { On, Off, Unknown };
    std::string kept;
    std::vector<Branch> open;
    std::istringstream lines{std::string(code)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string first, keyword;
        words >> first >> keyword;
        const bool isDefined = std::ranges::count(keywords, keyword) > 0;
        if (first == "#ifdef" || first == "#ifndef") {
            // On for a listed keyword under #ifdef and for an unlisted one under #ifndef.
            open.push_back(isDefined == (first == "#ifdef") ? Branch::On : Branch::Off);
        } else if (first.starts_with("#if")) {
            open.push_back(Branch::Unknown);
        } else if (first == "#elif" || first == "#else" || first == "#endif") {
            if (open.empty())
                continue;
            // A plain #else flips its branch: without UNTINTED, `#ifdef UNTINTED` is Off and its
            // #else is On. After #elif the branch stays Unknown until #endif, so code of several
            // branches may be kept together.
            if (first == "#endif")
                open.pop_back();
            else if (first == "#elif" || open.back() == Branch::Unknown)
                open.back() = Branch::Unknown;
            else
                open.back() = open.back() == Branch::On ? Branch::Off : Branch::On;
        } else if (std::ranges::count(open, Branch::Off) == 0) {
            // One Off at any depth hides the line, so a test nested in a hidden branch cannot
            // bring its lines back.
            kept += line.substr(0, line.find("//"));
        }
        kept += '\n';
    }
    return kept;
}

/// Every shader alive, whose programs ReleaseIdlePrograms looks through. Only the game's thread makes
/// shaders. Never destroyed, as shaders kept in statics outlive other statics.
std::vector<const Shader*>& LiveShaders() {
    static auto* shaders = new std::vector<const Shader*>;
    return *shaders;
}

std::optional<std::string> ReadShaderFile(std::string_view name) {
    const auto file = Resources::FindFile("shaders", name);
    return file ? Files::Read(*file) : std::nullopt;
}

} // namespace

Shader::Shader(std::string name, std::string_view source, const IncludeReader& readInclude)
    : m_Name(std::move(name)) {
    Read(source, m_Name + ".glsl", readInclude);
    // Only after Read, which may throw: a constructor that throws runs no destructor, so an
    // earlier entry would be left dangling.
    LiveShaders().push_back(this);
    // Here m_Code holds the branches of every keyword, so these answers cover all variants at
    // once, while SamplesOnlyAt judges a single one.
    for (const Property& property : m_Properties)
        if (property.type == Type::Texture && IsSampledInPlace(m_Code, property.name))
            m_SampledInPlace.push_back(property.name);
    for (const Property& property : m_Properties)
        if (property.type == Type::Texture && IsReadAtFirstLevelOnly(m_Code, property.name))
            m_ReadAtFirstLevelOnly.push_back(property.name);
}

bool Shader::SamplesInPlace(std::string_view texture) const {
    return std::ranges::find(m_SampledInPlace, texture) != m_SampledInPlace.end();
}

bool Shader::ReadsFirstLevelOnly(std::string_view texture) const {
    return std::ranges::find(m_ReadAtFirstLevelOnly, texture) != m_ReadAtFirstLevelOnly.end();
}

bool Shader::SamplesOnlyAt(std::string_view texture, const std::vector<std::string>& keywords,
                           std::initializer_list<std::string_view> coordinates) const {
    // A name that is no property would have no uses, and IsSampledAt gives true when there are
    // none.
    if (!FindProperty(texture))
        return false;
    // Asked for each picture of each renderer that a screen sets up, of a few variants only.
    auto code = m_SwitchedOn.find(keywords);
    if (code == m_SwitchedOn.end())
        code = m_SwitchedOn.emplace(keywords, SwitchedOn(m_Code, keywords)).first;
    return IsSampledAt(code->second, std::string(texture), coordinates);
}

Shader::~Shader() {
    // ReleaseIdlePrograms follows the pointers in this list, so none may outlive its shader.
    std::erase(LiveShaders(), this);
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    return Resources::Load<Shader>(name);
}

std::shared_ptr<Shader> Shader::LoadResource(std::string_view path) {
    // Compiling is slow and shaders are few, so each is kept for the run.
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> kept{{Default()->Name(), Default()}};
    if (const auto found = kept.find(path); found != kept.end())
        return found->second;
    const std::optional<std::string> source = ReadShaderFile(std::string(path) + ".glsl");
    // A missing file is not remembered, so the next request looks for it again.
    if (!source)
        return nullptr;
    const auto readInclude = [](const std::string& file) {
        if (const std::optional<std::string> text = ReadShaderFile(file))
            return *text;
        // Read catches this and puts the file and line of the #include in front.
        throw std::runtime_error(fmt::format("there is no file '{}' among the shaders", file));
    };
    // The shader is built before anything is stored, so source that fails to read leaves no entry,
    // and the error reaches the caller.
    return kept.emplace(path, std::make_shared<Shader>(std::string(path), *source, readInclude))
        .first->second;
}

// LoadResource starts its map with this shader, so a request for `Sprite` gets it without a search
// for a file.
std::shared_ptr<Shader> Shader::Default() {
    // Built in, so that pictures can be drawn whatever the asset folder holds.
    static const auto shader = std::make_shared<Shader>("Sprite", R"(
        uniform sampler2D _MainTex;
        uniform vec4 _Color = vec4(1.0);
        vec4 Shade() {
        #ifdef UNTINTED
            return texture(_MainTex, _MainTexUv);
        #else
            return texture(_MainTex, _MainTexUv) * v_Tint;
        #endif
        })");
    return shader;
}

// The pointer leads into m_Properties, which grows while Read runs, so it must not be held across
// ReadUniform.
const Shader::Property* Shader::FindProperty(std::string_view name) const {
    const auto found = std::ranges::find(m_Properties, name, &Property::name);
    return found == m_Properties.end() ? nullptr : &*found;
}

// The shader owns the program. The reference ends when ReleaseIdlePrograms drops the program or a
// later call replaces it after a lost context, so ask again rather than keep it.
const ShaderProgram& Shader::Program(const std::vector<std::string>& keywords) const {
    std::unique_ptr<ShaderProgram>& program = m_Programs[keywords];
    if (!program || program->HasLostContext())
        program = std::make_unique<ShaderProgram>(*this, m_Code, keywords);
    return *program;
}

void Shader::ReleaseIdlePrograms() {
    static int lastCall = 0;
    // A program goes if it was last used before the previous call. With calls in frames 100 and
    // 250, the second drops one last used in frame 90 and keeps one used in frame 120.
    const int since = std::exchange(lastCall, Time::FrameCount());
    for (const Shader* shader : LiveShaders())
        std::erase_if(shader->m_Programs, [since](const auto& entry) {
            // One that does not compile is kept, so that its error is logged once.
            return entry.second && entry.second->IsCompiled() && entry.second->LastUsedFrame() < since;
        });
}

void Shader::Read(std::string_view source, const std::string& file, const IncludeReader& readInclude) {
    std::istringstream lines{std::string(source)};
    int number = 0;
    // Each source line ends one line of m_Code, even if nothing of it is kept, so that the GPU's
    // messages give the line numbers of the file.
    for (std::string line; std::getline(lines, line); m_Code += '\n') {
        ++number;
        std::istringstream words(line);
        std::string first, second;
        words >> first >> second;
        try {
            if (first == "uniform") {
                m_Code += ReadUniform(line);
            } else if (first == "#include") {
                const std::string included =
                    line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1);
                if (std::ranges::count(m_Included, included) == 0) {
                    // Noted before it is read, so that files which include each other do not
                    // recurse forever.
                    m_Included.push_back(included);
                    m_Code += "#line 1\n";
                    Read(readInclude(included), included, readInclude);
                    m_Code += fmt::format("#line {}", number + 1);
                }
            } else if (first == "#pragma" && second == "blend") {
                words >> first >> second;
                m_SourceBlend = ReadBlendTerm(first);
                m_DestinationBlend = ReadBlendTerm(second);
            } else if (first == "#pragma" && second == "keywords") {
                for (std::string keyword; words >> keyword;)
                    m_Keywords.push_back(keyword);
            } else {
                m_Code += line;
            }
        } catch (const std::exception& error) {
            // Each level of #include adds its own place in front, so the message leads from the
            // outermost file to the faulty line.
            throw std::runtime_error(fmt::format("{}:{}: {}", file, number, error.what()));
        }
    }
}

/// Records the property and returns its declaration without the default, which the GPU's language lacks.
std::string Shader::ReadUniform(std::string declaration) {
    declaration = declaration.substr(0, declaration.find(';'));
    // `uniform vec4 _Color = vec4(1.0)` becomes the words uniform, vec4, _Color, vec4 and 1.0.
    std::ranges::replace_if(
        declaration, [](char c) { return std::string_view("=(,)").find(c) != std::string::npos; }, ' ');
    std::istringstream words(declaration);
    std::string uniform, type, name;
    words >> uniform >> type >> name;
    if (!kPropertyTypes.contains(type) || name.empty())
        throw std::runtime_error("expected 'uniform float|vec2|vec3|vec4|mat4|sampler2D NAME [= DEFAULT];'");
    // A repeated declaration, as from two included files, leaves an empty line; the type and
    // default of the first one stand.
    if (FindProperty(name))
        return {};

    Property property{name, kPropertyTypes.at(type)};
    if (property.type == Type::Texture) {
        std::string fallback = "white";
        words >> fallback;
        if (fallback != "white" && fallback != "clear")
            throw std::runtime_error("a texture's default is 'white' or 'clear'");
        property.defaultValue = Vec4(fallback == "white" ? 1.0f : 0.0f);
    } else {
        // The constructor's name, such as `vec4`, is skipped so that only its arguments are read
        // as numbers.
        if (std::string constructor; property.type != Type::Float)
            words >> constructor;
        std::vector<float> numbers;
        for (float value; words >> value;)
            numbers.push_back(value);
        // Reading stops at the end of the text or at a word that is no number, and only the end
        // sets eof. The limit of four keeps the copy below within defaultValue.
        if (!words.eof() || numbers.size() > 4)
            throw std::runtime_error("a default is made of plain numbers");
        // A single number fills all components, so `vec4(1.0)` gives 1, 1, 1, 1. Without a number,
        // the property keeps its initial default.
        if (numbers.size() == 1 && property.type != Type::Float)
            numbers.resize(4, numbers.front());
        std::ranges::copy(numbers, &property.defaultValue.x);
    }
    m_Properties.push_back(property);
    return fmt::format("uniform {} {};", type, name);
}

Shader::BlendTerm Shader::ReadBlendTerm(const std::string& word) {
    // The index in the table is the value of the enum, so both must keep the same order. Factor
    // names are tried first and hide a property of the same name.
    if (const auto* found = std::ranges::find(kBlendFactorNames, word); found != std::end(kBlendFactorNames))
        return {static_cast<BlendFactor>(found - kBlendFactorNames)};
    if (!FindProperty(word))
        throw std::runtime_error(
            fmt::format("'{}' is neither a blend factor nor a property declared above", word));
    return {.property = word};
}

} // namespace plumette
