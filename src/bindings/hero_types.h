#pragma once

// All that scripts can reach from a hero or from the bag: include this wherever one of them is handed over.

#include "config/rows/hero.h"
#include "config/rows/hero_growth.h"
#include "config/rows/skill.h"
#include "model/bag_info.h"
#include "model/hero_info.h"
#include "net/messages/common.pb.h"
#include "net/messages/item.pb.h"
