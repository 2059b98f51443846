#pragma once

/// The keys of `GameData::RedStateDic`: the buttons that can show a red point.
namespace lantern::RedEnum {

enum : int {
    RoleBookUI,
    TeamInfoUI,
    ITEM_PACK,
    MainConstellationBtn,
    FaZhenUI,
    FRIEND,
    OPEN_BOX,
    DAILY_AWARD,
    DAILY_TASK,
    GemUIInlayTab,
    DungeonUI,
    OPENSERVER,
    GUIDE,
    VipTab,
    CHAT,
    TITLE,
    Achievered,
    MAIL,
    GUILD,
    MANOR,
    Activity,
    GRID,  ///< sums up the buttons behind the main menu
    PET,
    JeweleliteAddstar = 30,
    ChatSystem,
    MiniChat,
    ChatWorldred,
    ChatServerred,
    ChatPrivatered,
    ChatGuildred,
    ChatSquadred,
    EquipUplevel,
    ChatAlliance,
    MAX = 100,
};

}  // namespace lantern::RedEnum
