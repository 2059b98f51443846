#pragma once

// Buttons for templates and list items, which are no controls of a layout.

#include <string>
#include <vector>

#include "platform/engine/physics/box_collider.h"
#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/text/label.h"
#include "ui/script/lua_plus_delegate.h"

namespace lantern {

/// Passes the clicks on its object to a function of another object's script or, without a script, as a message.
class ClickRelay : public Component {
public:
    /// The widgets that show whether it takes clicks.
    List<Ref<SpriteWidget>> sprites;
    List<Ref<Label>> labels;
    Ref<SceneObject> sendMessageObj;
    std::string messageHandler = "OnClick";
    bool clickEnabled = true;
    Color unEnableColor = Color::black;
    Ref<BoxCollider> boxCollider;

    void SetBttonColor(bool isCanClick);
    void SetClickEnabled(bool enable);
    /// Finds the function in the script of `sendMessageObj`, if that has one.
    void ReloadClick();
    /// A function that was found before stays in force.
    virtual void SetSendMessageObj(Ref<SceneObject> target);

protected:
    /// Remembers the looks of `sprites` and `labels`, and makes the relay ready.
    void Prepare();
    virtual void ShowLabels(bool isCanClick) = 0;
    void RestoreLabels() const;
    /// Whether the panel takes the widget of its object for hidden.
    bool IsHidden() const;
    void PassClickOn();

    LuaPlusDelegate onclick_;

private:
    template <class T>
    struct Look {
        Ref<T> widget;
        Color color;
        int style = 0;
    };

    std::vector<Look<SpriteWidget>> spriteLooks_;
    std::vector<Look<Label>> labelLooks_;
    bool sending_ = false;
};
BOOST_DESCRIBE_STRUCT(ClickRelay, (Component),
                      (sprites, labels, sendMessageObj, messageHandler, clickEnabled, unEnableColor, boxCollider,
                       SetBttonColor, ReloadClick))

/// The usual relay: it tells the guide, and rests after each click.
class MobUIClickButton : public ClickRelay {
public:
    /// The rest, in seconds of scaled time.
    float maxtime = 0.5F;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnClick();

    /// No target also forgets the function.
    void SetSendMessageObj(Ref<SceneObject> target) override;
    void SetBoxSize(float x, float y) { boxCollider->size = {x, y, 0}; }

private:
    void ShowLabels(bool isCanClick) override;

    /// The time since the last click, while it rests.
    std::optional<float> rested_;
};
BOOST_DESCRIBE_STRUCT(MobUIClickButton, (ClickRelay), (maxtime, OnClick, SetBoxSize))

/// A choice among several: the chosen one takes no clicks, and it alone shows its labels in their own colours.
class MobUIClickButtonSelect : public ClickRelay {
public:
    // Templates may set these; nothing reads them.
    bool select = false;
    Ref<SpriteWidget> defaultSpr;
    Ref<SpriteWidget> selectSpr;

    void OnCreate() override;
    void OnClick();

private:
    void ShowLabels(bool isCanClick) override;
};
BOOST_DESCRIBE_STRUCT(MobUIClickButtonSelect, (ClickRelay), (select, defaultSpr, selectSpr, OnClick))

}  // namespace lantern
