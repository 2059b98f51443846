/*
 * Makes a template from a model file or from JSON and owns its dormant tree until the template
 * itself is destroyed.
 */
#include "platform/engine/archive/template.h"

#include "platform/engine/archive/template_reader.h"
#include "platform/engine/gltf/gltf_model.h"
#include "platform/engine/gltf/gltf_template.h"

namespace lantern {

std::shared_ptr<Template> Template::Load(Archive& archive, const std::string& entry) {
    if (GltfModel::IsModelFile(entry)) return LoadModelTemplate(archive, entry);
    // The root starts out named after the file: "Menu/Shop.json" gives "Shop".
    return TemplateReader(archive).ReadTemplate(archive.ParseJson(entry), std::filesystem::path(entry).stem());
}

Template::Template(std::string name) : root_(SceneObject::CreateDormant(std::move(name))) {}

Template::Template(const SceneObject& tree) : root_(tree.CopyDormant()) {}

Template::~Template() {
    if (root_) root_->DestroyNow();
}

}  // namespace lantern
