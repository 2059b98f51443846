#pragma once

#include "config/row.h"

namespace lantern {

/// A message, shown as a note or in a message box.
struct ConfigText : Row<ConfigText> {
    int id = 0;
    std::string text;
    std::string Changetip;  ///< replaces `text` in the change-game mode
};
BOOST_DESCRIBE_STRUCT(ConfigText, (), (id, text, Changetip))

/// A text of a window.
struct ConfigUIText : Row<ConfigUIText> {
    int id = 0;
    std::string text;
    std::string Changetip;  ///< replaces `text` in the change-game mode
};
BOOST_DESCRIBE_STRUCT(ConfigUIText, (), (id, text, Changetip))

/// The text of a tip label.
struct ConfigTipsShowLabel : Row<ConfigTipsShowLabel> {
    int id = 0;
    std::string text;
};
BOOST_DESCRIBE_STRUCT(ConfigTipsShowLabel, (), (id, text))

/// A text of the update screen.
struct ConfigUpdateText : Row<ConfigUpdateText> {
    int id = 0;
    std::string text;
};
BOOST_DESCRIBE_STRUCT(ConfigUpdateText, (), (id, text))

/// A tip shown while loading.
struct ConfigLoadingTips : Row<ConfigLoadingTips> {
    int id = 0;
    std::string content;
};
BOOST_DESCRIBE_STRUCT(ConfigLoadingTips, (), (id, content))

/// A paragraph of the manual of one system.
struct ConfigManual : Row<ConfigManual> {
    int id = 0;
    int system = 0;
    int level = 0;
    std::string content;
};
BOOST_DESCRIBE_STRUCT(ConfigManual, (), (id, system, level, content))

}  // namespace lantern
