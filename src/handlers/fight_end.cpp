// The server's verdict on a simulated fight: what is saved, and which window shows it.

#include "battle/setup/fight_info.h"
#include "battle/setup/fight_manager.h"
#include "battle/view/fight_renderer.h"
#include "config/rows/dungeon.h"
#include "config/rows/task.h"
#include "handlers/steps.h"
#include "model/dungeon.h"
#include "model/mine.h"
#include "model/task.h"
#include "net/messages/fight.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

using Answer = std::shared_ptr<PBEndFightResponse>;

constexpr int sweptNote = 10005;
constexpr int bossEscapedNote = 12002;
constexpr int bossDefeatedNote = 12003;

constexpr int dungeonsPerBox = 3;
constexpr int fullStars = 3;
constexpr int roundsForFullStars = 5;

/// The `ConfigTask::finish` of a task to win a dungeon. Its parameters 1 and 2 are the dungeon and the chapter.
constexpr int winDungeon = 1;
constexpr int dungeonWithoutHint = 6;

lua::Table OwnDamage() {
    return lua::ToDict(FightManager::Instance().DamDic());
}

/// Whether this fight has earned the dungeon's box. Ask before its stars are saved.
template <class Chapter>
bool EarnsBox(const GameData& session, const Chapter& chapter, int dungeon, const DungeonInfoManager& progress) {
    // A dungeon that the chapter does not list ends up at position 1, because the -1 of a failed
    // search is raised to 0 before 1 is added.
    const int position = std::max(chapter.dun.IndexOf(dungeon), 0) + 1;
    if (!session.haveBoxDungeonIndex.Contains(position)) return false;
    // Position 3 gives index 0 and position 6 gives index 1. Positions 1 and 2 would give -1, so
    // this relies on the check above to let through only positions that close a group of three.
    if (chapter.dunShowBox[position / dungeonsPerBox - 1] <= 0) return false;
    // No one may have fallen, and the fifth round still counts while the sixth does not.
    if (session.fightInfo->failCount != 0 || session.fightInfo->turnCount > roundsForFullStars) return false;
    const auto best = progress.DungeonInfoDic.ValueOr(dungeon);
    // A dungeon without a record, or with a best of 2 stars, can earn the box. One that already
    // has 3 cannot, so a repeated perfect win brings no second box.
    return !best || best->star < fullStars;
}

bool IsGoalOfCurrentTask(const GameData& session, int chapter, int dungeon) {
    const int tid = session.player->CurTaskID;
    // The current task must also be among the normal tasks that the session holds; its id alone is
    // not enough.
    if (dungeon == dungeonWithoutHint || !session.allTaskInfo->normalTaskInfo.Contains(tid)) return false;
    const auto task = ConfigTask::Find(tid);
    return task && task->finish == winDungeon && task->param[2] == chapter && task->param[1] == dungeon;
}

void ShowDungeonWon(GameData& session, const Answer& answer, int chapter, int dungeon) {
    CloseIfOpen("ChatUI");
    OpenWith("FightResultUI").Call("ReceivePBEndFightResponse", answer, OwnDamage());
    // Written after every win, so that an empty text clears what an earlier fight left behind.
    session.HomeStateFlag = IsGoalOfCurrentTask(session, chapter, dungeon) ? "DungeonUI" : "";
}

void EndDungeon(GameData& session, const Answer& answer) {
    // Winning is read from the client's own fight info and not from the answer. A loss ends here,
    // before anything is saved.
    if (!session.fightInfo->isWin) return Open("FightResultUI_FailPanel");
    const int chapter = session.CurrentFightChapterID;
    const int dungeon = session.CurrentFightDungeonID;
    session.CurrentFightHaveOpenBoxAnim =
        EarnsBox(session, *ConfigChapter::Get(chapter), dungeon, *session.dungeonInfo);
    // Saving comes after the box is decided: with 3 stars already on record, EarnsBox would turn
    // this very win down.
    session.SaveFightInfo();
    ShowDungeonWon(session, answer, chapter, dungeon);
}

// The same steps as for a normal dungeon, but with the elite ids, chapter table and progress. The
// two sets must not be mixed.
void EndEliteDungeon(GameData& session, const Answer& answer) {
    if (!session.fightInfo->isWin) return Open("FightResultUI_FailPanel");
    const int chapter = session.CurrentFightEliteChapterID;
    const int dungeon = session.CurrentFightEliteDungeonID;
    session.CurrentFightHaveOpenBoxAnim =
        EarnsBox(session, *ConfigEliteChapter::Get(chapter), dungeon, *session.eliteDungeonInfo);
    session.SaveEliteFightInfo();
    ShowDungeonWon(session, answer, chapter, dungeon);
}

// The result window opens whether or not the boss fell; the note alone tells the two apart.
void EndGoldDungeon(const GameData& session, const Answer& answer) {
    OpenWith("FightResultUI").Call("ReceivePBEndFightResponse", answer, OwnDamage());
    ShowNote(session.goldDungeonFightInfo->defeatBigMonster ? bossDefeatedNote : bossEscapedNote);
}

// A tower or minesweeper fight can also be settled from the city, without a battle.

void EndTowerFight(const GameData& session, const Answer& answer) {
    // Being in the city means that the fight was settled without a battle, so there is no damage
    // to show. In a state other than these two, such as a change of scene, nothing is shown.
    if (InState(GameStatus::HOME)) {
        ShowNote(sweptNote);
        Unchecked("TowerUI").Call("ReceiveFight");
        ShowRewards(answer->rewards());
    } else if (InState(GameStatus::BATTLE)) {
        if (!session.fightInfo->isWin) return Open("FightResultUI_FailPanel");
        OpenWith("FightResultUI").Call("ReceiveTowerFightResponse", answer, OwnDamage());
    }
}

void EndMineFight(GameData& session, const Answer& answer) {
    // Added before the state is looked at, so the rewards are counted even when neither branch
    // below runs.
    session.min->AddRewards(Kept(answer->rewards()));
    if (InState(GameStatus::HOME)) {
        ShowNote(sweptNote);
        Unchecked("VanityUI_MapUI").Call("Receivefight", lua::ToTable(Share(answer, answer->rewards())));
        ShowRewards(answer->rewards());
    } else if (InState(GameStatus::BATTLE)) {
        CloseIfOpen("ChatUI");
        if (session.fightInfo->isWin) {
            // No result window opens for this play. The rewards are left in vanityInfo to be shown
            // after the return to the city, which follows a loss as well, only without them.
            session.vanityInfo->openUIShowAward = true;
            session.vanityInfo->showAward = Kept(answer->rewards());
        }
        SwitchTo(GameStatus::HOME);
    }
}

// Takes the damage of both sides from the fight manager and needs nothing from the answer.
void EndFairylandFight() {
    const auto enemyDamage = lua::ToDict(FightManager::Instance().EnemyDamDic());
    OpenWith("FightResultUI_pvp").Call("ReceiveFairyLandEndFight", OwnDamage(), enemyDamage);
}

/// No result window will open, and the battle's own windows are gone.
void LeaveEndedBattle() {
    // HasEnded is asked only in the battle state. A refusal that arrives while the battle is still
    // running does not break it off.
    if (InState(GameStatus::BATTLE) && FightRenderer::Instance().HasEnded()) SwitchTo(GameStatus::HOME);
}

void ReceivePBEndFightResponse(NetMessage& message) {
    const auto answer = message.To<PBEndFightResponse>();
    // Without this a refused answer would leave the player in a finished battle with no window to
    // leave it by.
    if (Refused(*answer)) return LeaveEndedBattle();
    const auto session = Session();
    switch (static_cast<FightType>(answer->type())) {
        case FightType::NORMAL: return EndDungeon(*session, answer);
        case FightType::ELITEDUNGEON: return EndEliteDungeon(*session, answer);
        case FightType::GOLDCOIN: return EndGoldDungeon(*session, answer);
        case FightType::TOWER:
        case FightType::STOWER: return EndTowerFight(*session, answer);
        case FightType::PVP:
        // These two pass on the answer alone, without the damage table that the dungeons add.
        case FightType::WORLDBOSS: return OpenWith("FightResultUI").Call("ReceivePBEndFightResponse", answer);
        case FightType::MINESWEEPER: return EndMineFight(*session, answer);
        case FightType::FAIRYLAND: return EndFairylandFight();
        // A fight type without a case here changes nothing and opens no window.
        default: return;
    }
}

const HandlerTable handlers = {
    HANDLER(PBEndFightResponse, ReceivePBEndFightResponse),
};

}  // namespace
}  // namespace lantern
