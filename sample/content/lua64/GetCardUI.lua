require "Outing"
GetCardUI = Outing.Window("GetCardUI")

local card, turn = 0, "gasya_03_01"

function GetCardUI:Begin()
    Database.game.CardIndex = 1
    GetCardCallScript.Instance.objs[card]:GetComponent("GetCardAniScripts"):GetCard()
    CommonFunManager.SetCameraPos(0)
end

function GetCardUI:OnDraw()
    local scene = GetCardManager.Instance
    if scene.getFX then scene.getFX:Destroy() else CommonFunManager.StartCameraMove() end
    Database.PlayAniClip(turn, card)
    scene:CreateEffect()
end

-- The sample's draw shows no money, boxes or wished-for heroes.
function GetCardUI:RefreshCoin() end
function GetCardUI:SethighGetCardinfo() end
function GetCardUI:ShowBoxWishHeroInfo() end
function GetCardUI:ShowBoxWishInfo() end
function GetCardUI:ShowGetCardHomeinfo() end
function GetCardUI:Showshowmodelinfo() end
