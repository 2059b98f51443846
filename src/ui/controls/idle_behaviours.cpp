// Classes that do next to nothing, but must exist because templates name them.

#include "base/log.h"
#include "platform/engine/scene/register_component.h"
#include "ui/gui_control.h"

namespace lantern {

struct ChatUIManager : Component {};
BOOST_DESCRIBE_STRUCT(ChatUIManager, (Component), ())

struct TestBK : Component {};
BOOST_DESCRIBE_STRUCT(TestBK, (Component), ())

struct TestDownLoadInfo : GUIControl {
    using GUIControl::OnClick;
    void OnClick(Ref<SceneObject> /*clicked*/) { LogInfo("read end!"); }
};
BOOST_DESCRIBE_STRUCT(TestDownLoadInfo, (GUIControl), ((void(Ref<SceneObject>))OnClick))

REGISTER_COMPONENT(ChatUIManager);
REGISTER_COMPONENT(TestBK);
REGISTER_COMPONENT(TestDownLoadInfo);

}  // namespace lantern
