// The items of the tables' repeated groups, which scripts also make themselves: the rewards and costs they show.

#include "config/terms.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Terms) {
    lua::Class<IntIntTerm>(state, "IntIntTerm").New<int, int>();
    lua::Class<IntStrTerm>(state, "IntStrTerm").New<int, std::string>();
    lua::Class<StrIntTerm>(state, "StrIntTerm").New<std::string, int>();
    lua::Class<StrStrTerm>(state, "StrStrTerm").New<std::string, std::string>();
    lua::Class<TripleIntTerm>(state, "TripleIntTerm").New<int, int, int>();
    lua::Class<TripleFloatTerm>(state, "TripleFloatTerm").New<float, float, float>();
    lua::Class<TripleStrTerm>(state, "TripleStrTerm").New<std::string, std::string, std::string>();
}

}  // namespace lantern
