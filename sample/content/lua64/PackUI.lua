-- The bag: a long list of rows of slots, of which only a few exist.
PackUI = GlobalLua.Sheet("PackUI")

local slotsInRow = 6
local tabs = {[0] = {items = true, equipment = true}, {items = true}, {equipment = true}}

local function Contents(tab)
    local goods = {}
    for _, item in ipairs(tab.items and Database.GetAllItemInfoTable() or {}) do
        local entry = GlobalLua.Goods(item.bid, item.num)
        entry.use = entry.row.useage
        table.insert(goods, entry)
    end
    for _, piece in ipairs(tab.equipment and Database.GetAllEquipInfoTable() or {}) do
        table.insert(goods, GlobalLua.Goods(piece.bid))
    end
    return goods
end

function PackUI:OnLoad()
    return {"BagRow"}
end

function PackUI:OnOpen()
    if not self.list then
        self.list = self.grid:GetComponent("GUIScrollGrid")
        local names = {}
        for i = 1, self.list.defaultMaxLine do names[i] = "row" end
        self.list:GUIAddChild(GetGUIPrefab("BagRow"), names)
    end
    self:OnTab(self.tab or 0)
end

function PackUI:OnTab(chosen)
    self.tab = chosen
    if self.list then self:Refresh() end
    return chosen
end

function PackUI:Refresh()
    local capacity = Database.game.bagInfo.propmax
    self.goods = Contents(tabs[self.tab])
    self.capacity.text = ("容量 %d/%d"):format(#self.goods, capacity)
    self.rowCount = math.ceil(capacity / slotsInRow)
    self.list:SetGrid(self.rowCount, function(rows, moved, forward)
        -- A row is named after its number.
        self:ShowRow(rows[moved], forward == 1 and rows[moved - 1].name + 1 or rows[moved + 1].name - 1)
    end)
    for i, row in ipairs(self.grid:GetChildren()) do self:ShowRow(row, i) end
    self:Choose(self.goods[1])
end

PackUI.RefreshPropPanel, PackUI.RefreshEquip, PackUI.Refreshcapacity = PackUI.Refresh, PackUI.Refresh, PackUI.Refresh

function PackUI:ShowRow(row, number)
    row.name = tostring(number)
    row:SetActive(number <= self.rowCount)
    for i, object in ipairs(row:GetChildren()) do
        local slot = GetLuaObject(object)
        slot:Show(self.goods[(number - 1) * slotsInRow + i], function(entry) self:Choose(entry) end)
        slot:Mark(self.chosen)
    end
end

function PackUI:Choose(entry)
    self.chosen = entry
    for _, row in ipairs(self.grid:GetChildren()) do
        for _, slot in ipairs(row:GetChildren()) do GetLuaObject(slot):Mark(entry) end
    end
    self.frame.object.parent:SetActive(entry ~= nil)
    if not entry then return end
    self.frame.spriteName = "quality" .. entry.quality
    self.icon.spriteName = entry.icon
    self.name.text = entry.row.name
    self.owned.text = "拥有 " .. (entry.note or 1)
    self.story.text = entry.row.desc .. (entry.use and "\n\n[B3262D]用途：[-]" .. entry.use or "")
end

-- A used item leaves the list.
PackUI.ReceiveusrItem = PackUI.Refresh

-- The bag shows neither jewels, runes nor money.
function PackUI:RefreshJewel() end
function PackUI:RefreshRune() end
function PackUI:RefreshpartRune() end
function PackUI:RefreshDecomposetRune() end
function PackUI:RefreshMoney() end
