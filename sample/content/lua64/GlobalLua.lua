-- What the windows share.
GlobalLua = {}

function GlobalLua.Row(tableName, id)
    return Database.GetTableNew(tableName):getDataById(id)
end

--- The row of the lead hero of a player's role, 1 or 2.
function GlobalLua.Lead(role)
    return GlobalLua.Row("ConfigHero", 20000 + role)
end

--- What a Slot shows for some of an item, a currency or a piece of equipment.
function GlobalLua.Goods(id, count)
    local row = Database.GetTable(id)[id]
    return {id = id, row = row, icon = row.icon, quality = row.quality, note = count}
end

--- The same for each of a list of rewards.
function GlobalLua.Rewards(rewards)
    local goods = {}
    for i, reward in pairs(rewards) do goods[i + 1] = GlobalLua.Goods(reward.key, reward.value) end
    return goods
end

--- Gives a grid one item for each entry, and answers their scripts. Each gets `Show(entry, onPick)`.
function GlobalLua.Fill(grid, template, entries, onPick)
    local names, items = {}, {}
    for i in ipairs(entries) do names[i] = tostring(i) end
    grid:ClearActivedChild(true)
    for i, object in pairs(grid:GUIAddChild(GetGUIPrefab(template), names)) do
        items[i + 1] = GetLuaObject(object)
        items[i + 1]:Show(entries[i + 1], onPick)
    end
    grid.uiGrid:Reposition()
    return items
end

--- Makes the object of an item answer clicks, as the buttons of a layout do.
function GlobalLua.OnClick(object, handler)
    object:GetComponent("ClickListener").onClick = handler and function()
        MusicManager.Instance:PlayMusicClip("buttonClick")
        handler()
    end
end

function GlobalLua.SetText(parent, path, text)
    parent:Find(path):GetComponent("Label").text = text
end

function GlobalLua.SetSprite(parent, path, name)
    parent:Find(path):GetComponent("SpriteWidget").spriteName = name
end

function GlobalLua.ShowStars(row, count)
    for i = 1, row.childCount do GlobalLua.SetSprite(row, tostring(i), i <= count and "starOn" or "starOff") end
end

--- The best result in a dungeon so far.
function GlobalLua.StarsOf(dungeonId)
    return Database.CheckHaveDungeonInfo(dungeonId) and Database.GetDungeonInfoByID(dungeonId).star or 0
end

--- The hero stands at its window's depth, so that the windows opened over it cover it.
function GlobalLua.ShowHero(model, heroId)
    local withTheWindows = 0
    model:AddShowModel(heroId, GameObjectLayerEnum.GUI, false, withTheWindows)
end

--- Asks a question, and calls `answered` with whether the player agreed.
function GlobalLua.Ask(question, answered)
    local confirm = 2
    GUIManager.Instance:MessageBox(MsgBoxStyle.SELECT, question, "提示", function(button) answered(button == confirm) end)
end

--- The class of a window over the city, whose close button leads back.
function GlobalLua.Sheet(name)
    local sheet = Class()
    function sheet.OnBack()
        CloseWindow(name)
        OpenRecord(name)
    end
    return sheet
end

--- The class of a window that ends a battle.
function GlobalLua.Result(name)
    local result = Class()
    function result.OnLeave()
        CloseWindow(name)
        GameManager.Instance:SetChangeStateNext(GameStatus.HOME)
        GameManager.Instance:ChangeState(GameStatus.CHANGE)
    end
    return result
end
