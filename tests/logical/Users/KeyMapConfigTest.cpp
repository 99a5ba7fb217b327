/*
 * Runs one set of tests against the keyboard, joystick and USB keyboard maps, which bind key
 * numbers to operation numbers. Each map is described by a small struct, and the typed fixture
 * uses it to pick the config class, the table and the expected bindings. A test changes a binding
 * through the config object or inserts rows directly, then checks both the object and the stored
 * rows, often with a second object that loads from the table.
 */
#include "logical/System/JoystickConfig.h"
#include "logical/System/KeyboardConfig.h"
#include "logical/System/USBKeyboardConfig.h"

#include "tests/logical/System/SystemTableTest.h"

#include <gmock/gmock.h>

namespace tessel
{
namespace
{
using ::testing::IsEmpty;

// The three maps as one design: their table, key count, first rebindable key and built-in bindings.
struct KeyboardMap
{
    using Config = CKeyboardConfig;
    using Key = KeyboardStruct::KeyType;
    static constexpr const char* kTable = "Keyboard";
    static constexpr int kKeys = 21;
    static constexpr int kFirstRebindable = 4;
    // The position in the list is the key number and the value is its operation: key 0 gives 14
    // and key 4 gives 1. The list must hold exactly kKeys entries, because it is compared whole
    // with the result of Operations.
    static std::vector<int> Defaults()
    {
        return {14, 16, 18, 20, 1, 101, 102, 103, 104, 105, 106, 107, 108, 109, 501, 7, 6, 4, 5, 8, 9};
    }
};

struct JoystickMap
{
    using Config = CJoystickConfig;
    using Key = JoystickStruct::KeyType;
    static constexpr const char* kTable = "Joystick";
    static constexpr int kKeys = 23;
    static constexpr int kFirstRebindable = 8;
    static std::vector<int> Defaults()
    {
        return {14,  15,  16,  17,  18,  19,  20,  21, 101, 102, 103, 104,
                105, 106, 107, 108, 109, 110, 111, 13, 112, 113, 114};
    }
};

struct USBKeyboardMap
{
    using Config = CUSBKeyboardConfig;
    using Key = USBKeyboardStruct::KeyType;
    static constexpr const char* kTable = "USBKeyboard";
    static constexpr int kKeys = 15;
    static constexpr int kFirstRebindable = 12;
    static std::vector<int> Defaults() { return {14, 15, 16, 17, 18, 19, 20, 21, 6, 7, 24, 1, 25, 26, 101}; }
};

template <class Map> class KeyMapConfigTest : public test::CSystemTableTest
{
protected:
    using Config = typename Map::Config;
    using Key = typename Map::Key;

    // The cast lets tests pass numbers outside the enumeration's named keys, such as -1 or kKeys.
    static Key K(int key) { return static_cast<Key>(key); }
    static KeyOperation::Type Op(int operation) { return static_cast<KeyOperation::Type>(operation); }

    static std::vector<int> Operations(const Config& config)
    {
        std::vector<int> operations;
        // Keys are asked in ascending order, so the result lines up with Defaults() by index.
        for (int key = 0; key < Map::kKeys; ++key)
        {
            operations.push_back(config.GetOperationType(K(key)));
        }
        return operations;
    }

    std::vector<std::vector<std::string>> Rows() const
    {
        return StoredRows(std::string("SELECT * FROM ") + Map::kTable);
    }

    static void Insert(int key, int operation)
    {
        // The values go in by position, so the table's column order must stay key first, then
        // operation.
        Execute(std::string("INSERT INTO ") + Map::kTable + " VALUES (?, ?)", {key, operation});
    }
};

using Maps = ::testing::Types<KeyboardMap, JoystickMap, USBKeyboardMap>;
TYPED_TEST_SUITE(KeyMapConfigTest, Maps);

TYPED_TEST(KeyMapConfigTest, AFreshDatabaseLoadsTheBuiltInMap)
{
    typename TestFixture::Config config;
    config.InitConfig();
    EXPECT_EQ(TestFixture::Operations(config), TypeParam::Defaults());
    std::vector<typename TestFixture::Key> keys;
    ASSERT_TRUE(config.GetAllKeyTypes(keys));
    ASSERT_EQ(keys.size(), static_cast<std::size_t>(TypeParam::kKeys));
    for (int key = 0; key < TypeParam::kKeys; ++key)
    {
        EXPECT_EQ(keys[key], key);
    }
}

// The accepted range runs from kFirstRebindable to kKeys - 1, both included; for the keyboard that
// is 4 to 20, so 3, 21 and -1 are refused and leave the map as it was.
TYPED_TEST(KeyMapConfigTest, OnlyTheRebindableRangeAccepts)
{
    using T = TestFixture;
    typename T::Config config;
    EXPECT_FALSE(config.SetOperationType(T::K(TypeParam::kFirstRebindable - 1), T::Op(1)));
    EXPECT_FALSE(config.SetOperationType(T::K(TypeParam::kKeys), T::Op(1)));
    EXPECT_FALSE(config.SetOperationType(T::K(-1), T::Op(1)));
    EXPECT_EQ(T::Operations(config), TypeParam::Defaults());
    EXPECT_TRUE(config.SetOperationType(T::K(TypeParam::kFirstRebindable), T::Op(12345)))
        << "the operation is not checked";
    EXPECT_TRUE(config.SetOperationType(T::K(TypeParam::kKeys - 1), T::Op(0)));

    EXPECT_EQ(config.GetOperationType(T::K(TypeParam::kFirstRebindable)), 12345);
    // A key outside the map answers 0, the same value as a key that is unbound.
    EXPECT_EQ(config.GetOperationType(T::K(TypeParam::kKeys)), 0);
    EXPECT_EQ(config.GetOperationType(T::K(-1)), 0);
    // The last key was just set to 0, yet a search for 0 finds no key: 0 means unbound and is not
    // an operation to look up.
    EXPECT_EQ(config.GetKeyType(T::Op(0)), -1) << "even with a key unbound";
    EXPECT_EQ(config.GetKeyType(T::Op(999)), -1);
    // Operation 14 is the built-in binding of key 0 in all three maps, which lets one check serve
    // them all.
    EXPECT_EQ(config.GetKeyType(T::Op(14)), 0);
}

TYPED_TEST(KeyMapConfigTest, TheLowerKeyAnswersForAnOperationBoundTwice)
{
    using T = TestFixture;
    typename T::Config config;
    const int last = TypeParam::kKeys - 1;
    // Operation 14 now sits on key 0 and on the last key, which is rebindable in all three maps.
    // The lookup must give the lower one, 0.
    ASSERT_TRUE(config.SetOperationType(T::K(last), T::Op(TypeParam::Defaults()[0])));
    EXPECT_EQ(config.GetKeyType(T::Op(TypeParam::Defaults()[0])), 0);
}

TYPED_TEST(KeyMapConfigTest, AChangedMapIsStoredAndAMapBackAtItsDefaultLeavesNoRows)
{
    using T = TestFixture;
    const int key = TypeParam::kFirstRebindable;
    {
        typename T::Config config;
        config.InitConfig();
        ASSERT_TRUE(config.SetOperationType(T::K(key), T::Op(KeyOperation::OPERATION_PATTERN)));
        ASSERT_TRUE(config.Save());
    }
    // One changed binding stores the whole map, not just the difference: 21, 23 or 15 rows.
    EXPECT_EQ(this->Rows().size(), static_cast<std::size_t>(TypeParam::kKeys));
    typename T::Config reloaded;
    reloaded.InitConfig();
    EXPECT_EQ(reloaded.GetOperationType(T::K(key)), KeyOperation::OPERATION_PATTERN);

    // Putting back the one changed key makes the map equal to its defaults, and Save then leaves
    // the table empty instead of writing default rows.
    ASSERT_TRUE(reloaded.SetOperationType(T::K(key), T::Op(TypeParam::Defaults()[key])));
    ASSERT_TRUE(reloaded.Save());
    EXPECT_THAT(this->Rows(), IsEmpty());
    typename T::Config restarted;
    restarted.InitConfig();
    EXPECT_EQ(T::Operations(restarted), TypeParam::Defaults());
}

TYPED_TEST(KeyMapConfigTest, StoredRowsApplyOverTheDefaultsAndUnknownKeysAreIgnored)
{
    using T = TestFixture;
    // Key 99 lies beyond the largest map, which has 23 keys.
    T::Insert(99, 1);
    {
        typename T::Config config;
        config.InitConfig();
        EXPECT_EQ(T::Operations(config), TypeParam::Defaults()) << "an unknown key alone";
    }
    // Key 1 is below the first rebindable key in all three maps, yet its stored row takes effect:
    // the limit guards SetOperationType, not the load. The row for key 99 is still there, so known
    // and unknown keys are now mixed.
    T::Insert(1, 601);
    typename T::Config config;
    config.InitConfig();
    std::vector<int> expected = TypeParam::Defaults();
    expected[1] = 601;
    EXPECT_EQ(T::Operations(config), expected);
}

TYPED_TEST(KeyMapConfigTest, DefaultRestoresTheMapAndDeletesTheRows)
{
    using T = TestFixture;
    typename T::Config config;
    ASSERT_TRUE(config.SetOperationType(T::K(TypeParam::kFirstRebindable), T::Op(0)));
    ASSERT_TRUE(config.Save());
    // No Save follows, so Default must clear the table by itself as well as reset the memory.
    config.Default();
    EXPECT_EQ(T::Operations(config), TypeParam::Defaults());
    EXPECT_THAT(this->Rows(), IsEmpty());
}

TYPED_TEST(KeyMapConfigTest, AFailedRewriteKeepsTheFormerRows)
{
    using T = TestFixture;
    typename T::Config config;
    const int key = TypeParam::kFirstRebindable;
    ASSERT_TRUE(config.SetOperationType(T::K(key), T::Op(601)));
    ASSERT_TRUE(config.Save());
    // The trigger fails the insert of the row with operation 602 and lets the others through, so
    // Save breaks during the rewrite. ABORT undoes just the failing statement; finding 601
    // afterwards shows that the former rows outlast the whole failed attempt.
    TestFixture::Execute(std::string("CREATE TRIGGER Refuse BEFORE INSERT ON ") + TypeParam::kTable +
                         " WHEN NEW.OperationType = 602 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ASSERT_TRUE(config.SetOperationType(T::K(key), T::Op(602)));
    EXPECT_FALSE(config.Save());
    typename T::Config reloaded;
    reloaded.InitConfig();
    EXPECT_EQ(reloaded.GetOperationType(T::K(key)), 601);
}
} // namespace
} // namespace tessel
