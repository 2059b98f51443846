// The controls that show a text, a picture or a model, or play a sound. A script that calls a task starts it, and gets
// it to wait on.

#include "core/game_manager.h"
#include "platform/lua/binding.h"
#include "ui/controls/change_texture.h"
#include "ui/controls/gui_image.h"
#include "ui/controls/gui_input.h"
#include "ui/controls/gui_label.h"
#include "ui/controls/gui_model.h"
#include "ui/controls/gui_sound.h"
#include "ui/controls/gui_sprite.h"
#include "ui/controls/gui_tittle.h"

namespace lantern {
namespace {

// Adapts a member that returns a Task for use as a script method. The lambda calls the member on
// self, gives the resulting task to GameManager, and returns what StartTask returns. The member
// pointer is captured by value, so the lambda stays valid after Started returns. T is deduced from
// that pointer, which lets one template serve both GUIImage and ChangeTexture.
template <class T>
auto Started(Task (T::*task)(std::string)) {
    return [task](T& self, const std::string& name) { return GameManager::Instance().StartTask((self.*task)(name)); };
}

}  // namespace

SCRIPT_BINDINGS(PictureControls) {
    // This class and the five after it are registered by name, with no members added here.
    lua::Class<GUILabel>(state, "GUILabel");
    lua::Class<GUIUrlLabel>(state, "GUIUrlLabel");
    lua::Class<GUITittle>(state, "GUITittle");
    lua::Class<GUIInput>(state, "GUIInput");
    lua::Class<GUISprite>(state, "GUISprite");
    lua::Class<GUISound>(state, "GUISound");
    lua::Class<GUIImage>(state, "GUIImage")
        .Method("ChangeTextures", Started(&GUIImage::ChangeTextures))
        .Method("ChangeTexturesMake", Started(&GUIImage::ChangeTexturesMake))
        .Method("ChangeMat", Started(&GUIImage::ChangeMat))
        .Method("ChangeStoryTextures", Started(&GUIImage::ChangeStoryTextures));
    // IsSetGray reads the field texcolor but writes through SetGray, so an assignment from a
    // script runs that method instead of only changing the field.
    lua::Class<ChangeTexture>(state, "ChangeTexture")
        .Method("ChangeTextures", Started(&ChangeTexture::ChangeTextures))
        .Method("ChangeMat", Started(&ChangeTexture::ChangeMat))
        .Property(
            "IsSetGray", [](ChangeTexture& self) { return self.texcolor; }, &ChangeTexture::SetGray);
    lua::Enum<ShowRoleLightEnum>(state, "ShowRoleLightEnum");
    // IsRotate follows the same pattern: it reads isRotate directly and writes through SetRotates.
    lua::Class<GUIModel>(state, "GUIModel")
        .Property(
            "IsRotate", [](GUIModel& self) { return self.isRotate; }, &GUIModel::SetRotates)
        .Field("onLoadPrefab", &GUIModel::onLoadPrefab)
        .Variable("heroSound", &GUIModel::heroSound);
}

}  // namespace lantern
