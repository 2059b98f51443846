-- Hit-the-mice. The board runs the round; this passes the taps on, and shows the server's score.
HitMiceEnterUI = GlobalLua.Sheet("HitMiceEnterUI")

local startRound = 1

function HitMiceEnterUI:OnLoad()
    return {"MiceBoard"}
end

function HitMiceEnterUI:OnOpen()
    self.board = GetGUIPrefab("MiceBoard"):Copy(self.lawn)
    self:HitResponse(0)
end

function HitMiceEnterUI:OnClose()
    self.board:Destroy()
end

function HitMiceEnterUI:OnBegin()
    local activity = Database.game.activityinfo.allActivityInfodic[Database.game.IsHitMiceID]
    MessageSend.Instance:SendPBMoleActivityOperationRequest(activity.aid, activity.plan, 0, startRound, 0)
end

function HitMiceEnterUI:OnHole(hole)
    if self.round then Database.HitMice(tonumber(hole.name:match("%d+")), self.round) end
end

-- The server's answers

function HitMiceEnterUI:HomeResponse(round)
    self.round = round
    self.begin:SetActive(false)
    self:HitResponse(0)
    Database.StartMiceGame(self.board, true)
end

function HitMiceEnterUI:HitResponse(score)
    self.score.text = "得分 " .. score
end

function HitMiceEnterUI:GameOverResponse()
    self.round = nil
    self.begin:SetActive(true)
end
