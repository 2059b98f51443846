"""Empty stand-ins for the windows and list items that the client loads at the start and the sample never shows."""

WINDOWS = """
    TeamInfoUI RoleinfoUI_BaseUI RoleinfoUI_LotUI RoleinfoUI_AttributeUI RoleinfoUI_AwakeUI RoleinfoUI_LevelUpUI
    RoleinfoUI_UpStarUI WaitingUITransparent WaitingUI RoleBookUI EliteDungeonUI ChallengeUI EquipInfomationUI
    EquipInfoTabUI EquipUpLevelTabUI EquipBreakTabUI JewelInformationUI JewelInfomationTabUI JewelAddStarTabUI
    RankingListUI FaZhenUI ConstellationUI OpenGuideUI VIPUI DailyUI DaidlyTaskUI EverydayboonBaseUI
    OpenServerActivityUI ActivitiesShowUI ShopUI HeroCollectionUI SpellInfoUI_HeroFateUI SpellInfoUI_BaseUI
    SpellInfoUI_ActivateUI SpellInfoUI TowerUI VanityUI_MapUI VanityUI FriendUI JewelInfoUI_AwakeUI AwakeSuccesUI
    GuildUI
"""
ITEMS = "roleBookPrefab RankingListUI_RankInfoPrefab BoonBtnPrefab shopUIprefab shopUIDiamondprefab"


def make(out):
    for window in WINDOWS.split():
        out.write_json(f"GUI/data/{window}.json", {"script": "BlankUI"})
    for item in ITEMS.split():
        out.archive(f"GUI/prefabs/{item}").write_json(f"{item}.json", {})
