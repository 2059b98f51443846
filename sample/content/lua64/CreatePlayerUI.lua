CreatePlayerUI = Class()

function CreatePlayerUI:OnLoad()
    return {"Slot"}
end

function CreatePlayerUI:OnOpen()
    local leads = {}
    for role = 1, 2 do
        local hero = GlobalLua.Lead(role)
        leads[role] = {role = role, hero = hero, icon = hero.icon, quality = hero.quality}
    end
    self.slots = GlobalLua.Fill(self.leads, "Slot", leads, function(lead) self:Choose(lead) end)
    self:Choose(leads[1])
    self.name.input.defaultText = "起个名字吧"
    self:OnDice()
end

function CreatePlayerUI:Choose(lead)
    self.role = lead.role
    for _, slot in ipairs(self.slots) do slot:Mark(lead) end
    self.heroName.text = lead.hero.name .. " · " .. GlobalLua.Row("ConfigClass", lead.hero.classes).name
    self.story.text = lead.hero.desc
    GlobalLua.ShowHero(self.model, lead.hero.id)
end

function CreatePlayerUI:OnDice()
    local names = Database.GetTableNew("ConfigRandomName")
    local function any() return names:getDataById(Random.Int(0, names:getDataCount())) end
    local given = any()
    self.name.input.value = any().name .. given.name1 .. given.name2
end

function CreatePlayerUI:OnCreate()
    if not MessageSend.Instance:SendCreateRequest(self.name.input.value, self.role) then
        -- The game server has gone: only a new log-in leads back to it.
        GameManager.Instance:backToLogin()
        GUIManager.Instance:ShowNote("无法连接服务器")
    end
end
