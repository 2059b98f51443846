#pragma once

#include <optional>

#include "config/row.h"

namespace lantern {

/// A constant that designers tune, read by its fixed id.
struct ConfigGlobal : Row<ConfigGlobal> {
    int id = 0;
    int param = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigGlobal, (), (id, param))

/// The constant with this id. Throws when the table lacks it.
inline int GlobalParam(int id) {
    return ConfigGlobal::Get(id)->param;
}

/// The constant with this id, for the rules that can do without it.
inline std::optional<int> FindGlobalParam(int id) {
    const auto row = ConfigGlobal::Find(id);
    return row ? std::optional(row->param) : std::nullopt;
}

/// What a player must have reached before a feature opens.
struct ConfigSystemOpen : Row<ConfigSystemOpen> {
    int id = 0;
    int open = 0;  ///< the player level
    int taskid = 0;
    int dunid = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigSystemOpen, (), (id, open, taskid, dunid))

/// A window that can be jumped to, and what gates it.
struct ConfigUIid : Row<ConfigUIid> {
    int id = 0;
    std::string uiName;
    int needid = 0;
    int lvIndex = 0;
    int playid = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigUIid, (), (id, uiName, needid, lvIndex, playid))

}  // namespace lantern
