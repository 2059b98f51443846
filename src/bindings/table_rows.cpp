// The one file that shows every row class to scripts. It is slow to compile, so it holds nothing else.

#include "bindings/table_rows.h"

#include "base/type_name.h"
#include "config/table_list.h"

namespace lantern {
namespace {

using RowFinders = OrderedMap<std::string, RowFinder>;

template <class T>
lua::Value FindRow(int key) {
    return lua::Value::From(T::Find(key));
}

template <class... Splash, class... Loading>
RowFinders FindersOf(RowClasses<Splash...>, RowClasses<Loading...>) {
    return {{TypeName<Splash>(), &FindRow<Splash>}..., {TypeName<Loading>(), &FindRow<Loading>}...};
}

}  // namespace

RowFinder RowFinderOf(const std::string& tableName) {
    static const RowFinders finders = FindersOf(SplashRows{}, LoadingRows{});
    return finders.At(tableName);
}

}  // namespace lantern
