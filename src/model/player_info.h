#pragma once

#include "config/id_range.h"
#include "model/record.h"

namespace protobuf {
class PBMailInfo;
class PBPlayerInfo;
class PBPlayerLevelUp;
class PBTabledMail;
}  // namespace protobuf

namespace lantern {

struct MailInfo;
struct TabledMail;

inline constexpr int topLevel = 100;

/// The indexes of `PlayerInfo::attrs`.
namespace PlayerAttrEnum {
enum : int {
    VIP_EXP,
    VIT,  ///< stamina
    VIM,  ///< energy
    VIT_MAX,
    VIM_MAX,
    TITLE,
    FUMO,
    XLCOUNT,
    KSREWARD,
    FASHION,
    NEXTDAYGIF,
    GROW_UP,
    WORSHIP,
    CHAT_BUBBLE = 14,
    RESOURCEID,
};
}  // namespace PlayerAttrEnum

/// The item ids of currencies.
namespace Currency {
inline constexpr int coins = 1002;
inline constexpr int heroCoins = 1003;
inline constexpr int guildCoins = 1007;
inline constexpr int flyUp = 1013;
inline constexpr int heroExp = 1014;
inline constexpr int equipStars = 1017;
inline constexpr int petExp = 1018;
inline constexpr int jewelExp = 1020;
inline constexpr int constellation = 1021;
inline constexpr int spellPoints = 1022;
inline constexpr int runeExp = 1031;
}  // namespace Currency

struct PlayerInfo {
    int pid = 0;
    std::string account;
    std::string name;
    int icon = 0;
    int frame = 0;
    int vip = 0;
    int level = 0;
    int curExp = 0;
    int maxExp = 0;
    int guiId = 0;  ///< the guild; 0 for none
    std::string guiName;
    int state = 0;          ///< a flag word
    List<int> money;        ///< see `Money`
    List<int> attrs;        ///< by `PlayerAttrEnum`
    List<int64_t> exAttrs;  ///< entry 0 is the combat power
    int guide = 0;
    int role = 0;
    int follow = 0;  ///< the hero that follows the avatar
    int ride = 0;    ///< the pet that does
    int fashion = 0;
    HeldList<protobuf::IntLongEntry> fashions;  ///< fashion id and when it expires; a past time for one owned for ever
    int team = 0;                               ///< the server's current team
    int CurDungeonID = 0;
    int CurChapterID = 0;
    int CurEliteDungeonID = 0;
    int CurEliteChapterID = 0;
    int MaxDungeonID = 0;
    int MaxChapterID = 0;
    int MaxEliteDungeonID = 0;
    int MaxEliteChapterID = 0;
    int CurTaskID = 0;
    HeldMap<int64_t, MailInfo> mails;
    HeldMap<int64_t, TabledMail> tmails;
    int stat = 0;       ///< of the mail list
    int64_t stamp = 0;  ///< of the mail list
    int64_t create = 0;

    /// The amount of a currency, by its item id.
    int Money(int currency) const { return money[currency - IDMIN_MONEY]; }

    void SetPlayerInfo(const protobuf::PBPlayerInfo& info);
    void RefreshPlayerInfo(const protobuf::PBPlayerLevelUp& info);
    void SetPlayerIcon(int newIcon, int newFrame);
    void SetCurTaskID(int value) { CurTaskID = value; }
    void Setmails(const HeldList<protobuf::PBMailInfo>& pbmi);
    void Settmails(const HeldList<protobuf::PBTabledMail>& pbtm);
    /// The stamina maximum.
    int GetVITMax() const;
    /// The energy maximum.
    int GetVIMMax() const;
};
BOOST_DESCRIBE_STRUCT(PlayerInfo, (),
                      (pid, account, name, icon, frame, vip, level, curExp, maxExp, guiId, guiName, state, money, attrs,
                       exAttrs, guide, role, follow, ride, fashion, fashions, team, CurDungeonID, CurChapterID,
                       CurEliteDungeonID, CurEliteChapterID, MaxDungeonID, MaxChapterID, MaxEliteDungeonID,
                       MaxEliteChapterID, CurTaskID, mails, tmails, stat, stamp, create))

/// The timer that regenerates a kind of point.
struct PointInfo {
    static constexpr int stamina = 0;
    static constexpr int energy = 1;

    int type = stamina;
    int64_t nextTime = 0;
    int64_t interval = 0;
};
BOOST_DESCRIBE_STRUCT(PointInfo, (), (type, nextTime, interval))

struct ChangenameInfo {
    int type = 1;
    int64_t changecd = 0;
};
BOOST_DESCRIBE_STRUCT(ChangenameInfo, (), (type, changecd))

}  // namespace lantern
