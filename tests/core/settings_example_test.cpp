// docs/settings.json, from which a new installation's settings start: settings that there are, each at its default.

#include <concepts>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "support/base/temp_folder.h"

namespace lantern {
namespace {

TEST(TheSettingsExample, HoldsSettingsAtTheirDefaults) {
    const Settings example = Settings::FromFile(SourcePath("docs/settings.json"));
    const Settings defaults;
    ForEachField<Settings>([&]<class Field>(Field) {
        if constexpr (std::equality_comparable<typename Field::Type>) {
            EXPECT_EQ(Field::Get(example), Field::Get(defaults)) << Field::name;
        }
    });
}

}  // namespace
}  // namespace lantern
