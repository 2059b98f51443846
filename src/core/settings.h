#pragma once

#include <filesystem>
#include <string>

#include "base/describe.h"
#include "battle/setup/test_battle.h"
#include "core/fight_stage.h"

namespace lantern {

/// The settings that the game and its scripts read, as fields of `GameManager`.
struct GameSettings : TestBattleSettings {
    /// The login server: host, colon and port.
    std::string LoginUrl = "127.0.0.1:9801";
    /// The version of the application package.
    int version = 1;
    /// The publisher platform; the key "PlatformType" of the package's "readIP.txt" goes before it.
    int platformType = 0;
    /// Stand-ins for a hero, a role template and a skill's attack row that the tables lack.
    int defaultHeroID = 20221;
    std::string defaultHeroResourceName = "gunman";
    int defaultHeroAtmID = 11;
    /// The movie before the first log-in, and the `ConfigStory` row of the state `Open`. Either may be left out.
    std::string openingMovie;
    int openingStory = 0;
    /// Seconds that a battle waits after a hero was replaced.
    float WaitingReplaceHeroTimer = 0;
    /// Where each kind of fight is shown. The entry without a type serves the kinds that have none of their own.
    List<FightStage> fightStages;
    /// A test scene takes the map of any one of `fightStages`.
    bool randomMap = false;
    /// The artists' test scene saves its battle as the opening battle.
    bool saveFightRecord = false;
    /// These add lines to the log.
    bool ShowFightData = false;
    bool ShowErrorData = false;
    bool debugLog = false;
};
BOOST_DESCRIBE_STRUCT(GameSettings, (TestBattleSettings),
                      (LoginUrl, version, platformType, defaultHeroID, defaultHeroResourceName, defaultHeroAtmID,
                       openingMovie, openingStory, WaitingReplaceHeroTimer, fightStages, randomMap, saveFightRecord,
                       ShowFightData, ShowErrorData, debugLog))

/// All that `--config` can set. docs/settings.md lists it.
struct Settings : GameSettings {
    int windowWidth = 1280;
    int windowHeight = 720;
    float fixedStep = 0.05F;
    /// 16 bytes; without it an encrypted message is an error.
    std::string cipherKey;
    /// The files that hold the keys of the tables and of the file names. Empty: the built-in resources
    /// "Icon/Icon.png" and "SourceText".
    std::string tableKeyFile;
    std::string nameKeyFile;

    /// Throws, naming the file and the setting, for an unknown setting or a value of the wrong kind.
    static Settings FromFile(const std::filesystem::path& file);
};
BOOST_DESCRIBE_STRUCT(Settings, (GameSettings),
                      (windowWidth, windowHeight, fixedStep, cipherKey, tableKeyFile, nameKeyFile))

}  // namespace lantern
