/*
 * Adds each listed component class to a scene object from Lua and reads its listed members by
 * name, so that a member which the bindings dropped turns up as a test failure. The lists are
 * written by hand: a member that scripts start to use is guarded only once it is added here, and
 * one that is renamed must be renamed here as well. The whole check is a single script whose final
 * assert names everything that could not be reached, and Run turns that error into the failure
 * message.
 */
#include "bindings/controls/control_test.h"

namespace lantern {
namespace {

using ControlMembers = ControlTest;

// A described member whose type cannot cross to Lua is left out without a word, so only this would tell.
TEST_F(ControlMembers, ScriptsReachThemByTheirNames) {
    // Names are split at white space, so shared lists need a space where they are joined: `button`
    // ends with one, while `items` does not and its additions begin with one. GUITable reuses
    // `items` with uiGrid swapped for its own two names. The holder is inactive so that its
    // components do not start working. Reading a member must raise an error to count as missing;
    // one that exists but holds nil passes. Failures are collected as "Class.member" rather than
    // stopping at the first, in no fixed order, since pairs promises none.
    Run(R"lua(
        local items = "uiGrid onLoadPrefab GUIAddChild GUIAddChildEx AsyncInitPrefab AsyncInitPrefabEx ClearActivedChild"
        local button = "sprite boxCollider clickEnabled unEnableColor unEnableLabColor playsound ClickEnabled "
        local icon = button .. "buttnScale dragscrollview dragEnabled BoxCollider "
        local members = {
            GUIControl = [[ReloadClick GetName SetName OnLoad OnSave OnInit OnClear SetSize GetSize type messageTarget
                           messageHandler script]],
            GUIButton = button .. "OnAwake AutoAdjust label labBContent labColor spacing",
            GUI_IconBtn = icon,
            GUIPress = icon .. "message upMessage DownPosition UpPosition",
            MobUIClickButton = [[SetBttonColor ReloadClick SetBoxSize sprites labels sendMessageObj messageHandler
                                 clickEnabled unEnableColor maxtime boxCollider ClickEnabled SendMessageObj]],
            GUICheckBox = "SetState Clear bgSprite checkSprite label boxCollider labBContent CurrState ClickEnabled",
            GUIRadioGroup = "SetRadioIndex radioGroup grid RadioIndex",
            RadioButtonGroup = [[GetRadioButtonByIndex ClearRadioButtonList Add AddUseObj SelectRadioByList SelectIndex
                                 ClearSelect radioButtonGroup selectIndex isAuto radioButtonList]],
            GUIAnchor = "anchor",
            GUIPanel = "panel",
            GUIPlan = "ChangePlan bgSprite filledSprite planLabel",
            GUIGrid = items .. " RemoveChild",
            GUITable = items:gsub("uiGrid", "uiTable TabelRemoveChild"),
            GUIScrollGrid = items .. [[ SetGrid NextIndex PreIndex GotoIndex GetPositionByIndex GetPanelPositionByIndex
                                        ClearChild defaultShowMaxLine defaultMaxLine space size autoVelocity vSize
                                        moveScrollViewLessMaxLine centerScrollViewOnChild ScrollGridSetItem
                                        ScrollGridMessage]],
            GUIScrollView = "SetScrollViewPivot SetScrollViewSize scrollView uiPanel",
            GUIDragScrollView = "dragsv boxCol widget targetName messTarget",
            GUIDragDropItem = "OnDragDropReleaseToLua StartDrag DragDropEnd uiDragDropInfo boxCollider dropHandler",
            GUITittle = "label labBContent sprite spacing",
            GUIUrlLabel = "setText ChangeColliderSize label labBContent collider",
            GUIImage = [[ChangeTextureValue ChangeTextureValueMake ChangeMatValue ReChange ChangeStoryTextureValue
                         texture imageFile packed changeImageName ChangeTextures ChangeTexturesMake ChangeMat
                         ChangeStoryTextures]],
            ChangeTexture = [[CheckLoadTex ReChange ChangeTextureValue ChangeMatValue SetMatNil texture changeImageName
                              ChangeTextures ChangeMat IsSetGray]],
            GUISprite = "sprite",
            GUILabel = "label spacing labBContent",
            GUIInput = "sprite label input boxCollider",
            GUITab = [[CurrState selectSp defaultSp iconSp iconBgSp redpoint desLabel defaultLabel boxCollider playsound
                       pointAtlasName spriteName labBContent]],
            GUITabGroup = "SetTabIndex TabIndex tabGroup grid",
            GUISpin = "OnPress OnPressOver count bgSprite numLabel addOneSp subTenSp addOneLb subTenLb",
            GUISound = "PlaySound PlayMusicClip audio",
            GUIModel = [[AddShowModel AddGetCardUIModel AddShowModelUserName AddShowModelUseResourceID DestroyRoleObj
                         AddHeroSound GetGetCardFXPos SetAin SetCommonani DOAnimCross SetMeshRenderer IsRotate OnAwake
                         OnDrag OnClick playerId heroid modelScale LightType selMoveSpeed modelRotation uiwidget ani
                         modelPositionOffset isRotate is3DMode isPlay fxOrder onLoadPrefab IsParticleSystem commonani
                         heroSound]],
            Label = "BaseLab SetBaseLab asyncHide",
            SpriteWidget = "LoadAtlasName LoadSpriteName",
            Panel = "asyncHide IsVisible",
            UISpriteAnimation = "Upend ResetToBeginning1",
        }
        local holder, missing = SceneObject.New "holder", {}
        holder:SetActive(false)
        for class, names in pairs(members) do
            local component = holder:AddComponent(class)
            for name in names:gmatch "%S+" do
                if not pcall(function() return component[name] end) then table.insert(missing, class .. "." .. name) end
            end
        end
        assert(#missing == 0, table.concat(missing, " ")))lua");
}

}  // namespace
}  // namespace lantern
