/*
 * Finds shaders by name, reads their JSON definitions and keeps the results for the next request.
 * `Shader::Find` tries the loaded shaders, then asks `ShaderLibrary` for a definition, from which
 * `ReadShader` builds a new one. Only successes are kept: an unknown name is searched for again
 * each time, and a definition that throws leaves nothing behind.
 */
#include "platform/engine/render/shader.h"

#include <map>

#include "base/json_reader.h"
#include "base/singleton.h"
#include "platform/engine/archive/resources.h"
#include "platform/engine/render/shader_files.h"

namespace lantern {
namespace {

const std::string resourceFolder = "Shaders/";

struct ShaderLibrary : Singleton<ShaderLibrary> {
    const Json catalogue = Json::Parse(BuiltInShaderFile("catalogue.json"), "the built-in shaders");
    std::map<std::string, std::shared_ptr<const Shader>, std::less<>> loaded;

    std::optional<Json> Definition(std::string_view name) const {
        // The catalogue comes first, so a resource of the same name cannot replace a built-in
        // shader.
        if (auto builtIn = catalogue.Find(name)) return builtIn;
        const std::string entry = fmt::format("{}{}.json", resourceFolder, name);
        if (Resources::Has(entry)) return Resources::BuiltIn().ParseJson(entry);
        return std::nullopt;
    }
};

std::string CodeOf(const std::string& file) {
    const std::string_view builtIn = BuiltInShaderFile(file);
    // An empty text stands for no built-in file of that name, and the resource folder is read
    // instead.
    return builtIn.empty() ? Resources::BuiltIn().Read(resourceFolder + file) : std::string(builtIn);
}

Shader ReadShader(const Json& definition) {
    Shader shader;
    if (const auto base = definition.Find("like")) {
        const auto builtIn = ShaderLibrary::Instance().catalogue.Find(base->Text());
        if (!builtIn) base->Fail("there is no such built-in shader");
        // The base is read whole before the loop, so the definition's own fields land on top of it
        // wherever "like" stands among them. Bases come from the catalogue only, not from
        // resources.
        shader = ReadShader(*builtIn);
    }
    NoJsonContext context;
    for (const auto& [field, value] : definition.Members()) {
        if (field == "source") {
            shader.code = CodeOf(value.Text());
        } else if (field != "like") {
            ReadJsonField(value, shader, field, context);
        }
    }
    // Checked after the base is in, so a definition with "like" may leave out both. A new shader
    // already has one default pass; only an explicitly empty list fails here.
    if (shader.code.empty() || shader.passes.empty()) definition.Fail("a shader needs a source and a pass");
    return shader;
}

}  // namespace

void FromJson(const Json& json, ShaderValue& value) {
    if (json.IsNumber()) {
        // A plain number fills the first place: 0.5 becomes (0.5, 0, 0, 0).
        value.vector = {JsonAs<float>(json), 0, 0, 0};
    } else {
        value.vector = JsonAs<Color>(json).ToVec4();
    }
}

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    auto& library = ShaderLibrary::Instance();
    if (const auto found = library.loaded.find(name); found != library.loaded.end()) return found->second;
    const auto definition = library.Definition(name);
    if (!definition) return nullptr;
    auto shader = std::make_shared<Shader>(ReadShader(*definition));
    // Set here because the reader fills in no name, not even that of a base.
    shader->name = name;
    return library.loaded.emplace(name, shader).first->second;
}

std::shared_ptr<const Shader> Shader::Named(std::string_view name) {
    if (auto shader = Find(name)) return shader;
    throw Error("there is no shader \"{}\"", name);
}

Vec4 Shader::DefaultOf(std::string_view property) const {
    // A property that is missing and one whose default is zero give the same answer.
    const ShaderValue* preset = values.Find(std::string(property));
    return preset ? preset->vector : Vec4(0);
}

std::vector<std::string> Shader::BuiltInNames() {
    std::vector<std::string> names;
    for (const auto& [name, definition] : ShaderLibrary::Instance().catalogue.Members()) names.push_back(name);
    return names;
}

}  // namespace lantern
