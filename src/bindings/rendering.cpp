/*
 * Opens the drawing side of the engine to scripts: screen size, cameras, shaders, textures,
 * materials and renderers. Three binding blocks divide the work, and none of them uses what
 * another registers. Scripts find textures and materials by way of the table Resources.
 */
#include "platform/engine/archive/resources.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/ribbon.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/lua/binding.h"
#include "platform/lua/tables.h"

namespace lantern {

SCRIPT_BINDINGS(Cameras) {
    // Width and height are bound as functions, not as numbers copied at registration, and have no
    // setter.
    lua::Facade(state, "Screen").Variable("width", &Screen::Width).Variable("height", &Screen::Height);
    lua::Enum<ClearMode>(state, "ClearMode");
    // The main camera, GetAll and ForLayer belong to the class itself, while the conversions
    // between world, screen and viewport need a particular camera.
    lua::Class<Camera>(state, "Camera")
        .Variable("main", &Camera::Main)
        .Static("GetAll", lua::AsTable(&Camera::All))
        .Static("ForLayer", &Camera::ForLayer)
        .Property("aspect", &Camera::Aspect)
        .Method("WorldToScreen", &Camera::WorldToScreen)
        .Method("ScreenToWorld", &Camera::ScreenToWorld)
        .Method("WorldToViewport", &Camera::WorldToViewport)
        .Method("ViewportToWorld", &Camera::ViewportToWorld);
}

SCRIPT_BINDINGS(Materials) {
    lua::Class<Shader>(state, "Shader").Static("Find", &Shader::Find).Field("name", &Shader::name);
    lua::Class<Texture>(state, "Texture")
        .Field("name", &Texture::name)
        .Property("width", &Texture::Width)
        .Property("height", &Texture::Height);
    // The setter of queue takes an optional, so an empty value clears the stored one. Reading goes
    // through Queue() and not through that raw member.
    lua::Class<Material>(state, "Material")
        .Static("New", [](std::string_view shaderName) { return Material::Create(shaderName); })
        .Method("Clone", &Material::Clone)
        .Field("name", &Material::name)
        .Property("shader", &Material::GetShader, &Material::SetShader)
        .Property("queue", &Material::Queue, [](Material& self, std::optional<int> queue) { self.queue = queue; })
        .Method("Has", &Material::Has)
        .Method("GetColor", &Material::GetColor)
        .Method("SetColor", &Material::SetColor)
        .Method("GetFloat", &Material::GetFloat)
        .Method("SetFloat", &Material::SetFloat)
        .Method("GetVector", &Material::GetVector)
        .Method("SetVector", &Material::SetVector)
        .Method("GetTexture", &Material::GetTexture)
        .Method("SetTexture", &Material::SetTexture)
        .Method("GetOffset", &Material::GetOffset)
        .Method("SetOffset", &Material::SetOffset)
        .Method("GetTiling", &Material::GetTiling)
        .Method("SetTiling", &Material::SetTiling);
    // One name for each resource type, since a script can't choose the template argument of Find.
    lua::Facade(state, "Resources")
        .Op("FindTexture", &Resources::Find<Texture>)
        .Op("FindMaterial", &Resources::Find<Material>);
}

SCRIPT_BINDINGS(Renderers) {
    // Registered without a script name, as are the two classes after it. Use material for a change
    // meant for this renderer alone, and sharedMaterial for the material it has in common with
    // others.
    lua::Class<Renderer>(state)
        .Property("material", &Renderer::OwnMaterial, &Renderer::SetOwnMaterial)
        .Property("sharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial);
    lua::Class<LineRenderer>(state)
        .Property("pointCount", &LineRenderer::PointCount, &LineRenderer::SetPointCount)
        .Method("SetPoint", &LineRenderer::SetPoint);
    lua::Class<TrailRenderer>(state).Method("Clear", &TrailRenderer::Clear);
}

}  // namespace lantern
