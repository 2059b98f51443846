/*
 * Keeps one shared table of label styles and gives labels a way to look theirs up in it. The table
 * is fetched on first need, or anew by the setter, and Require expects the template to carry a
 * FontColorManager.
 */
#include "ui/label_styles.h"

#include "assets/prefabs_factory.h"
#include "platform/engine/archive/resources.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

struct SharedStyles : Singleton<SharedStyles> {
    Ref<FontColorManager> ColorManager;
};

}  // namespace

REGISTER_COMPONENT(FontColorManager);

void Global::setFontColorManager() {
    Ref<SceneObject> table = PrefabsFactory::Instance().GetNormalPrefab("FontColor");
    if (!table) table = Resources::TemplateRoot("Font/FontColor");
    SharedStyles::Instance().ColorManager = table->Require<FontColorManager>();
}

Ref<FontColorManager> Global::getFontColorManager() {
    if (!SharedStyles::Instance().ColorManager) setFontColorManager();
    return SharedStyles::Instance().ColorManager;
}

void UseSharedLabelStyles() {
    LabelStyles::Instance().find = [](int index) -> Ref<Label> {
        const List<FontColor> styles = Global::getFontColorManager()->Labs;
        // Style 3 is entry 2 of the table; a number without an entry yields null.
        return styles.HasIndex(index - 1) ? styles[index - 1].Label : nullptr;
    };
}

}  // namespace lantern
