-- The player's heroes.
RoleinfoUI = GlobalLua.Sheet("RoleinfoUI")

-- In the order of the layout's rows.
local attributes = {
    {id = 1, name = "生命", icon = "icon_health", format = "%d"},
    {id = 3, name = "攻击", icon = "icon_attack", format = "%d"},
    {id = 4, name = "物防", icon = "icon_defence", format = "%d"},
    {id = 5, name = "法防", icon = "item_pendant", format = "%d"},
    {id = 7, name = "暴击", icon = "icon_power", format = "%d%%"},
    {id = 10, name = "闪避", icon = "icon_speed", format = "%d%%"},
}

local function OwnHeroes()
    local heroes = {}
    for _, hero in pairs(Database.GetAllHeroInfoTable()) do
        if hero.haveThisHero then
            local row = hero.configHero
            table.insert(heroes, {hero = hero, icon = row.icon, quality = row.quality, note = row.name})
        end
    end
    table.sort(heroes, function(a, b) return a.hero.hid < b.hero.hid end)
    return heroes
end

function RoleinfoUI:OnLoad()
    return {"Slot"}
end

function RoleinfoUI:OnOpen()
    self:ShowHeroes()
    self:OnTab(self.tab or 0)
end

function RoleinfoUI:ShowHeroes(chosenHid)
    local heroes = OwnHeroes()
    self.slots = GlobalLua.Fill(self.roster, "Slot", heroes, function(entry) self:Choose(entry) end)
    local chosen = heroes[1]
    for _, entry in ipairs(heroes) do
        if entry.hero.hid == chosenHid then chosen = entry end
    end
    self:Choose(chosen)
end

function RoleinfoUI:OnTab(chosen)
    self.tab = chosen
    for i, page in ipairs(self.pages:GetChildren()) do page:SetActive(i == chosen + 1) end
    return chosen
end

function RoleinfoUI:Choose(entry)
    self.chosen = entry.hero.hid
    for _, slot in ipairs(self.slots) do slot:Mark(entry) end
    local hero, row = entry.hero, entry.hero.configHero
    local class, camp = GlobalLua.Row("ConfigClass", row.classes), GlobalLua.Row("ConfigCamp", row.camp + 1)
    GlobalLua.ShowHero(self.model, hero.hid)
    self.name.text = row.name
    self.calling.text = class.name .. (Database.IsTeamhero(hero.hid) and " · 已上阵" or " · 休息中")
    self.story.text = ("%s\n\n[FFD76A]%s[-]\n%s\n\n[FFD76A]%s之众[-]\n%s"):format(
        row.desc, class.name, class.infos, camp.name, camp.desc)
    self:ShowAttributes(hero)
    self:ShowSkill("attack", "普攻", hero:getCommonSkill())
    self:ShowSkill("rage", "绝技", hero:getRageSkill())
end

function RoleinfoUI:ShowAttributes(hero)
    local level, _, star, awake, flyUp = unpack(hero:GetAttrs())
    local values = hero:GetHeroAttrs(level, awake, star, flyUp)
    for i, row in ipairs(self.pages:Find("attributes"):GetChildren()) do
        local attribute = attributes[i]
        GlobalLua.SetSprite(row, "icon", attribute.icon)
        GlobalLua.SetText(row, "name", attribute.name)
        GlobalLua.SetText(row, "value", attribute.format:format(values[attribute.id]))
    end
end

function RoleinfoUI:ShowSkill(place, kind, skill)
    local card = self.pages:Find("skills/" .. place)
    GlobalLua.SetSprite(card, "icon", skill.icon)
    GlobalLua.SetText(card, "name", skill.name)
    GlobalLua.SetText(card, "kind", kind)
    GlobalLua.SetText(card, "story", skill.desc)
end

--- A hero's level, stars or awakening changed, and the chosen hero stays chosen. The window may be hidden, and then
--- shows it when it opens again.
function RoleinfoUI:Showinfo()
    if self.slots and IsWindowOpen("RoleinfoUI") then self:ShowHeroes(self.chosen) end
end

RoleinfoUI.ShowLevel, RoleinfoUI.RefreshStarUp = RoleinfoUI.Showinfo, RoleinfoUI.Showinfo

-- It shows neither the player's face nor money.
function RoleinfoUI:ReceivePBEditIconResponse() end
function RoleinfoUI:RefreshMoney() end
