-- The main screen, over the city.
MainBtnUI = Class()

local stamina, jade, coins = 501, 1001, 1002
local arenaFightRequest, farmHomeRequest = 100022, 114001
local firstGuideGroup = 1

-- The sample's one errand.
local task = {
    npc = 1,
    goal = "去见陶镇长",
    words = "你可来了！年兽带着一群小鬼，把灯树上的花灯偷进了竹林。灯会就要开始，快去把灯找回来吧！",
}

function MainBtnUI:OnOpen()
    GameManager.Instance:CreateCityObj()
    OpenWindow("MiniChatUI")
    self.goal.text = task.goal
    self:FreshPlayerInfo()
end

function MainBtnUI:OnClose()
    CloseWindow("MiniChatUI")
end

function MainBtnUI:FreshPlayerInfo()
    local player = Database.game.player
    self.face.spriteName = GlobalLua.Lead(player.role).icon
    self.name.markup = false
    self.name.text = player.name
    self.level.text = "Lv." .. player.level
    self.power.text = "战力 " .. player.exAttrs[0]
    self.exp:ChangePlan(player.curExp / player.maxExp)
    self.stamina.text = tostring(Database.GetItemCount(stamina))
    self.coins.text = tostring(Database.GetItemCount(coins))
    self.jade.text = tostring(Database.GetItemCount(jade))
end

MainBtnUI.receiveicon = MainBtnUI.FreshPlayerInfo

-- The client tells the main screen of tasks, mail, events and offers, which the sample does not have.
function MainBtnUI:ReceivePBTaskListResponse() end
function MainBtnUI:CheckTopBtn() end
function MainBtnUI:ShowEventBookbtn() end
function MainBtnUI:SetPayBtnFalse() end

function MainBtnUI:OnTask()
    local npc = GlobalLua.Row("ConfigNpc", task.npc)
    local function talk()
        GUIManager.Instance:OpenWindow("NpcTalkUI"):SetCallback(function(window)
            window:GetLuaObject():Say(npc, task.words)
        end)
    end
    local alreadyThere = GameManager.Instance:CheckTaskPos(npc.guidePost, talk)
    if alreadyThere then talk() end
end

function MainBtnUI:OnHeroes() OpenWindow("RoleinfoUI") end
function MainBtnUI:OnOutings() OpenWindow("OutingsUI") end
function MainBtnUI:OnBag() OpenWindow("PackUI") end
function MainBtnUI:OnDungeons() OpenWindow("DungeonUI") end
function MainBtnUI:OnMice() OpenWindow("HitMiceEnterUI") end
function MainBtnUI:OnFarm() MessageSend.Instance:Send(farmHomeRequest, "") end

function MainBtnUI:OnGuide()
    MessageSend.Instance:SendPlayerGuide(firstGuideGroup)
    GuidRun2CS(0, true)
    CommonFunManager.CheckGuidStart()
end

function MainBtnUI:OnArena()
    GlobalLua.Ask("上擂台，与另一位点灯人切磋一场？", function(agreed)
        if agreed then MessageSend.Instance:Send(arenaFightRequest, "") end
    end)
end

function MainBtnUI:OnLogOut()
    GlobalLua.Ask("要切换账号吗？", function(agreed)
        if agreed then GameManager.Instance:backToLogin() end
    end)
end

-- Equipping and naming change the face, name and power that the main screen shows.
MainBtnUI.SetPlayerName, MainBtnUI.Receiveputon, MainBtnUI.Receiveuplevel =
    MainBtnUI.FreshPlayerInfo, MainBtnUI.FreshPlayerInfo, MainBtnUI.FreshPlayerInfo

-- The sample's main screen has no red points, buttons of offers and events, guild, fortress or ranking to refresh.
function MainBtnUI:ShowRedPoint() end
function MainBtnUI:CheckRedAchievePoint() end
function MainBtnUI:LimitOpen() end
function MainBtnUI:OpenShortcutEquips() end
function MainBtnUI:ReceiveGuildSupply() end
function MainBtnUI:ReceiveOreHomeResponse() end
function MainBtnUI:ReceivePBGuildPkHomeResponse() end
function MainBtnUI:ReceivePBServerStartRankHomeResponse() end
function MainBtnUI:ReceivePBTaskRefreshResponse() end
function MainBtnUI:ReceivePBTaskSubmitResponse() end
function MainBtnUI:ReceivePenglaiHome() end
function MainBtnUI:ReceiveShowOpenGuideResponse() end
function MainBtnUI:SetOpenStory() end
function MainBtnUI:ShowEatChickenBtn() end
function MainBtnUI:ShowFirstPay() end
function MainBtnUI:ShowGiftBtninfo() end
function MainBtnUI:ShowInviteBtninfo() end
function MainBtnUI:ShowMorrowRewardBtn() end
function MainBtnUI:ShowOnlineGift() end
function MainBtnUI:ShowOpenServerBtn() end
