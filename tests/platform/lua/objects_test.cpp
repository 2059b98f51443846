/*
 * Checks how C++ records, lists, dictionaries and singletons behave once a Lua script holds them.
 * The records at the top are described with Boost.Describe, and the fixture shares one Hero with
 * the script as the global `hero`. A test runs script that changes an object and then looks at the
 * C++ side, or evaluates expressions and compares their printed form. Script globals such as `s`,
 * `d` or `wear` last between the calls of a test, so later steps build on earlier ones.
 */
#include <map>
#include <set>

#include "support/lua/script_test.h"

namespace lantern {
namespace {

// The values are not consecutive, so a script that reads 4 for Blue shows that the enumerator's
// value crosses, not its position.
enum class Camp { Red = 1, Blue = 4 };
BOOST_DESCRIBE_ENUM(Camp, Red, Blue)

struct Term {
    int key = 0;
    int value = 0;
    bool operator==(const Term&) const = default;
};
BOOST_DESCRIBE_STRUCT(Term, (), (key, value))

struct Named {
    std::string name = "Ada";
};
BOOST_DESCRIBE_STRUCT(Named, (), (name))

struct Ranked {
    int level = 3;
    int Power() const { return level * 10; }
    // Integer division drops the remainder: 50 points give level 5, and so would 57.
    void SetPower(int points) { level = points / 10; }
    // Pairs getter and setter, so that script reads and assigns `hero.power` like a field while
    // `hero:Power()` remains a method call.
    static constexpr Property power{&Ranked::Power, &Ranked::SetPower};
    void Train(int levels) { level += levels; }
};
BOOST_DESCRIBE_STRUCT(Ranked, (), (level, power, Power, Train))

struct Hero : Named, Ranked {
    Camp camp = Camp::Blue;
    Term best{1, 2};
    Vec3 place{1, 2, 3};
    std::optional<int> title;
    std::shared_ptr<Hero> mentor;
    List<int> skills{7, 8};
    List<Term> terms{{1, 10}};
    List<List<int>> grid{{1}};
    std::vector<bool> flags{true, false};
    std::array<int, 2> slots{5, 6};
    // Key 9 comes before key 2 so that insertion order can be told from key order.
    OrderedMap<int, std::string> notes{{9, "nine"}, {2, "two"}};
};
BOOST_DESCRIBE_STRUCT(Hero, (Named, Ranked),
                      (camp, best, place, title, mentor, skills, terms, grid, flags, slots, notes))

/// What records hold besides, which must at least compile.
struct Oddments {
    std::unique_ptr<int> hidden;
    std::vector<std::unique_ptr<Term>> owned;
    // A std::set sorts its keys, so index 0 yields 1 although 3 is written first.
    std::set<int> ids{3, 1};
    std::map<std::string, int> counts{{"a", 1}};
    std::function<int(int)> callback;
    const int fixed = 4;
    lua::Table table;
    std::variant<int, std::string> either = "text";
    std::shared_ptr<List<int>> maybe = std::make_shared<List<int>>(List<int>{1});
    Mat4 matrix{1};
    // Returns a mutable reference into the record. It is described below, yet script must find no
    // such member.
    Term& Unsafe() { return term; }
    Term term;
};
BOOST_DESCRIBE_STRUCT(Oddments, (), (hidden, owned, ids, counts, callback, fixed, table, either, maybe, matrix, Unsafe))

struct Part : Referable {
    Term wear;
    std::vector<int> marks{1};
    virtual std::string Kind() const { return "part"; }
};
BOOST_DESCRIBE_STRUCT(Part, (), (wear, marks, Kind))

struct Lamp : Named, Part {
    float range = 2;
};
BOOST_DESCRIBE_STRUCT(Lamp, (Named, Part), (range))

struct Torch final : Lamp {
    // Torch has no description of its own: script reaches its fields through Lamp's, while the
    // virtual call still ends here.
    std::string Kind() const override { return "torch"; }
};

struct Bank : Singleton<Bank> {
    int coins = 5;
};

class Objects : public ScriptTest {
protected:
    // The member initializer of `hero` runs before this body, although it is declared below, so
    // the pointer is already set.
    Objects() { state.SetGlobal("hero", hero); }
    std::shared_ptr<Hero> hero = std::make_shared<Hero>();
};

TEST_F(Objects, ADescribedRecordIsLiveWithoutBeingBound) {
    ExpectValues({{"{hero.name, hero.level, hero.power, hero:Power(), hero.camp}", R"({"Ada", 3, 30, 30, 4})"},
                  {"hero.title", "nil"},
                  {"hero.mentor", "nil"}});
    // Setting power to 50 makes the level 5, and Train(1) makes it 6. The writes to `place.x` and
    // `terms[0].value` change copies and leave the hero as it was.
    state.Run(R"(hero.name = "Bo"; hero.power = 50; hero:Train(1); hero.camp = 1; hero.title = 2; hero.best.value = 9
                 hero.place.x = 100; hero.terms[0].value = 100; hero.flags[1] = true; hero.slots[0] = 1)");
    EXPECT_EQ(std::tie(hero->name, hero->level, hero->camp, hero->title), std::tuple("Bo", 6, Camp::Red, 2));
    // A struct held directly in a field is live, unlike the vector and the list element checked
    // below.
    EXPECT_EQ(hero->best.value, 9);
    EXPECT_TRUE(hero->flags[1]);
    EXPECT_EQ(hero->slots[0], 1);
    EXPECT_EQ(hero->place.x, 1) << "a vector is a copy";
    EXPECT_EQ(hero->terms[0].value, 10) << "so is a struct in a list";

    // 0/0 is NaN, which no integer can represent. `hero.Train(1)` uses a dot instead of a colon,
    // so 1 arrives as the receiver. `slots` has a fixed size, so its elements can be set but none
    // added.
    ExpectScriptErrors({{"hero.level = '4'", "script:1: Hero.level: expected integer, got string"},
                        {"hero.level = 2^40", "Hero.level: 1099511627776 is not within"},
                        {"hero.level = 0/0", "does not fit"},
                        {"hero.levle = 1", "Hero: there is no field \"levle\""},
                        {"return hero.levle", "script:1: Hero: there is no field"},
                        {"hero.Train(1)", "Hero.Train: expected (Ranked, integer), got (number)"},
                        {"hero.mentor = hero.best", "expected Hero, got Term"},
                        {"hero.mentor = io.stdout", "expected Hero, got userdata"},
                        {"hero.slots:Add(1)", "cannot change"}});
}

TEST_F(Objects, UnusualFieldsCrossOrAreLeftOut) {
    const auto odd = std::make_shared<Oddments>();
    state.SetGlobal("odd", odd);
    state.Run("twice = function(n) return 2 * n end; odd.callback = twice; odd.maybe:Add(2)");
    EXPECT_EQ(odd->callback(4), 8);
    EXPECT_EQ(odd->maybe->Count(), 2);
    // The callback must come back as the very Lua function that was stored, not as a wrapper
    // around it.
    ExpectValues(
        {{"{odd.ids[0], odd.counts.a, odd.fixed, odd.either, odd.callback == twice}", R"({1, 1, 4, "text", true})"}});
    ExpectScriptErrors({{"odd.fixed = 1", "cannot be set"},
                        {"odd.ids:Add(1)", "read-only"},
                        {"return odd.hidden", "no field"},
                        {"odd:Unsafe()", "no field"}});
}

TEST_F(Objects, AnObjectHasOneUserdataAndLivesWhileAnyPartIsHeld) {
    state.SetGlobal("again", hero);
    // rawequal bypasses metamethods, so it proves one userdata for the object and for its list.
    // The struct `best` is compared with plain ==, which promises less.
    ExpectValues(
        {{"rawequal(hero, again) and rawequal(hero.skills, again.skills) and hero.best == hero.best", "true"}});
    EXPECT_EQ(state.Global<std::shared_ptr<Hero>>("hero"), hero);
    // Ranked is the second base, so its address may differ from the Hero's. The comparison
    // converts hero.get() to Ranked* and so checks that the pointer was adjusted.
    EXPECT_EQ(state.Global<std::shared_ptr<Ranked>>("hero").get(), hero.get());

    // Takes the fixture's ownership away; the temporary it returns dies with this statement, which
    // leaves script as the sole owner.
    const std::weak_ptr<Hero> watch = std::exchange(hero, nullptr);
    // Held parts keep the whole Hero alive: first `best` and `slots` do so, then `slots` alone.
    // The collection after each release matters, as Lua frees userdata when it collects, not on
    // assignment.
    for (const char* release : {"best, slots = hero.best, hero.slots; hero, again = nil", "best = nil"}) {
        state.Run(release);
        state.Collect();
        EXPECT_FALSE(watch.expired());
    }
    state.Run("slots = nil");
    state.Collect();
    EXPECT_TRUE(watch.expired());
}

TEST_F(Objects, AConstRecordIsReadOnlyThroughout) {
    const auto row = std::make_shared<const Hero>();
    state.SetGlobal("row", row);
    // Takes its list by value and clears it, yet `row.skills[1]` must still read 8 afterwards: 30
    // + 8 = 38.
    state.SetGlobal("Spoil", [](List<int> list) { list.Clear(); });
    state.Run("Spoil(row.skills)");
    ExpectValues({{"row:Power() + row.skills[1]", "38"}});
    // Constness reaches through nested structs, lists and dictionaries. The last case is refused
    // too, as `mentor` would otherwise give mutable access to a const Hero.
    for (const char* change :
         {"row.level = 1", "row.power = 1", "row:Train(1)", "row.best.key = 1", "row.skills:Add(1)",
          "row.skills[0] = 1", "row.grid[0]:Clear()", "row.notes[1] = 'x'", "hero.mentor = row"}) {
        ExpectScriptErrors({{change, "read-only"}});
    }
}

TEST_F(Objects, AReferableArrivesAsItsOwnClassAndTellsOfItsEnd) {
    lua::Class<Lamp>(state, "Lamp");
    state.SetGlobal("Inspect", [](Ref<Part> part) { return part ? part->Kind() : "none"; });
    // The optional's own storage holds the Torch, so emplace ends one object and builds the next
    // in the same place.
    std::optional<Torch> torch(std::in_place);
    const Ref<Part> part = *torch;
    state.SetGlobal("torch", part);
    // Parts taken while the torch lives must raise errors after its end rather than read memory
    // that is gone.
    state.Run("wear, marks = torch.wear, torch.marks");
    ExpectValues({{"{torch.range, torch.name, torch:Kind(), Inspect(torch), Inspect(nil), IsDestroyed(torch)}",
                   R"({2, "Ada", "torch", "torch", "none", false})"}});
    // Made from the Torch itself instead of a Ref<Part>, the value is still the same one.
    EXPECT_EQ(lua::Value::From(*torch), state.Global("torch"));

    torch.emplace();  // another object at the same address
    // Equal addresses must not revive the old userdata: `second` works while `torch` stays
    // destroyed.
    state.SetGlobal("second", &*torch);
    EXPECT_FALSE(lua::Value::From(part));
    ExpectValues({{"{IsDestroyed(torch), tostring(torch), second.range}", R"({true, "destroyed Torch", 2})"}});
    ExpectScriptErrors({{"torch:Kind()", "Torch.Kind: the Torch has been destroyed"},
                        {"torch.range = 1", "Torch.range: the Torch has been destroyed"},
                        {"Inspect(torch)", "Inspect: the Torch has been destroyed"},
                        {"return wear.key", "destroyed"},
                        {"return marks[0]", "destroyed"}});
}

TEST_F(Objects, ASingletonIsSharedUntilItsScopeEnds) {
    lua::Class<Bank>(state, "Bank").Instance().Field("coins", &Bank::coins);
    {
        // The Bank ends with this scope, so `bank` outlives its object and reading it below must
        // raise an error.
        const SingletonScope scope;
        state.Run("bank = Bank.Instance; bank.coins = bank.coins + 1");
        EXPECT_EQ(Bank::Instance().coins, 6);
    }
    ExpectScriptErrors({{"return bank.coins", "destroyed"}, {"Bank.Instance = nil", "cannot be set"}});
}

TEST_F(Objects, BindingsFromSeveralPlacesMerge) {
    // The enum and the facade claim the name Hero before the class does; the class must join them,
    // not replace them.
    lua::Enum<Camp>(state, "Hero.Camp");
    lua::Facade(state, "Hero").Op("Limit", [] { return 60; });
    lua::Class<Hero>(state, "Hero").New<>();
    ExpectValues({{"{Hero.Limit(), Hero.New():Power(), Hero().level, Hero.Camp.Blue}", "{60, 30, 3, 4}"}});

    // Adds an overload on the base class, which Hero inherits: without an argument the result
    // stays 30, with 5 it is 35.
    lua::Class<Ranked>(state).Method("Power", [](const Ranked& ranked, int bonus) { return ranked.Power() + bonus; });
    ExpectValues({{"{Hero.New():Power(), hero:Power(5)}", "{30, 35}"}});
    EXPECT_ERROR(lua::Class<Term>(state, "Hero"), "two classes");
    EXPECT_EQ(state.Operations("Hero").size(), 5);
}

TEST_F(Objects, ListsAreLiveAndCountFromZero) {
    // From {7, 8} the steps give {7, 8, 9}, {6, 7, 8, 9}, {6, 8, 9} and {5, 8, 9}.
    state.Run("s = hero.skills; s:Add(9); s:Insert(0, 6); s:RemoveAt(1); s[0] = 5");
    EXPECT_THAT(hero->skills, testing::ElementsAre(5, 8, 9));
    // Searching for a value of the wrong type answers false, whereas adding one is an error.
    // `hero.terms[0]` is a copy, so Contains has to find it by Term's equality.
    ExpectValues({{"{s.Count, #s, s[2], s:Contains(8), s:Contains('8'), s:IndexOf(9)}", "{3, 3, 9, true, false, 2}"},
                  {"{s:Remove(8), s:Remove(8), s.Count}", "{true, false, 2}"},
                  {"hero.terms:Contains(hero.terms[0])", "true"}});
    ExpectScriptErrors({{"return s[2]", "index 2 is outside a list of 2"},
                        {"s:RemoveAt(-1)", "List.RemoveAt: index -1"},
                        {"s:Add('x')", "List.Add: expected integer, got string"},
                        {"hero.skills = {1, 'x'}", "Hero.skills: expected integer, got string"}});
    // The list is {5, 9} here. A walk by live index would remove 5, step past 9 and leave it
    // behind.
    state.Run("for _, skill in pairs(s) do s:Remove(skill) end");
    EXPECT_TRUE(hero->skills.empty());

    // `s` is empty when it enters the grid, and 3 is added afterwards. The grid shows 3, so it
    // shares the list instead of copying it.
    state.Run("hero.grid = {{1, 2}, s}; s:Add(3)");
    EXPECT_EQ(hero->grid, (List<List<int>>{{1, 2}, {3}}));
}

TEST_F(Objects, DictionariesAreLiveAndKeepTheirOrder) {
    // Replacing the value of key 9 keeps its place, and key 5 goes to the end. With key 2 removed,
    // the order is 9, 5.
    state.Run(R"(d = hero.notes; d:Add(5, "five"); d[9] = "NINE"; d:Remove(2)
                 walked = ""
                 for key, text in pairs(d) do walked = walked .. key .. text end
                 walk = d:GetEnumerator(); walk:MoveNext())");
    EXPECT_THAT(hero->notes.Values(), testing::ElementsAre("NINE", "five"));
    // `d[2]` is nil for the removed key, so just four values are shown. `Keys` counts from zero,
    // which makes `Keys[1]` the second key.
    ExpectValues({{"walked", R"("9NINE5five")"},
                  {"{d.Count, d:ContainsKey(2), d.Keys[1], walk.Current.Key, d[2]}", "{2, false, 5, 9}"},
                  {"{d:TryGetValue(5)}", R"({true, "five"})"}});
    // Add refuses a key that is present, whereas assignment by index replaces its value. In `d.x`
    // it is the key that has the wrong type.
    ExpectScriptErrors({{"d:Add(5, 'again')", "already"}, {"d.x = 'y'", "expected integer, got string"}});
    state.Run("hero.notes = {[4] = 'four'}");
    EXPECT_THAT(hero->notes.Keys(), testing::ElementsAre(4));
}

TEST_F(Objects, ConvertIntoTables) {
    EXPECT_EQ(Shown(lua::ToTable(hero->skills)), "{7, 8}");
    EXPECT_EQ(Shown(lua::ToTable(std::vector<std::string>())), "{}");
    EXPECT_EQ(Shown(lua::ToTable(Ranked())), "{level = 3, power = 30}");
    // ToTable keeps the order by making a list of pairs; ToDict makes a table indexed by the keys
    // themselves.
    EXPECT_EQ(Shown(lua::ToTable(hero->notes)), R"({{Key = 9, Value = "nine"}, {Key = 2, Value = "two"}})");
    EXPECT_EQ(Shown(lua::ToDict(hero->notes)), R"({[2] = "two", [9] = "nine"})");
    // A Lua table counts from 1, unlike the lists above. The hero inside the list stays the same
    // object and is not taken apart.
    EXPECT_EQ(lua::ToTable(List{hero}).Get(1), state.Global("hero"));
    EXPECT_EQ(lua::ToTable(hero).Get<std::string>("name"), "Ada");
    EXPECT_FALSE(lua::ToTable(hero->mentor));
    EXPECT_FALSE(lua::ToDict(std::optional<OrderedMap<int, int>>()));
    EXPECT_ERROR(lua::ToDict(hero->skills), "ToDict: expected Dictionary, got List");

    const OrderedMap<int, List<int>> groups{{1, {4, 5}}};
    // The wrappers convert what the function returns, so script receives plain tables, and nil for
    // a group that is not there.
    lua::Facade(state, "Database")
        .Op("GetGroup", lua::AsTable([groups](int id) { return groups.Find(id); }))
        .Op("GetNotes", lua::AsDict([](const Hero& owner) { return owner.notes; }));
    ExpectValues({{"Database.GetGroup(1)", "{4, 5}"},
                  {"Database.GetGroup(2)", "nil"},
                  {"Database.GetNotes(hero)[9]", R"("nine")"}});
}

}  // namespace
}  // namespace lantern
