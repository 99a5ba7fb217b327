// The value binder keeps every key's value, writes it into the bound property, and survives its objects.

#include <OxelGUIToolkit/DataObjectMapper.h>

#include <gtest/gtest.h>

#include <QtWidgets/QAction>

#include <memory>

namespace
{
using OxelGUIToolkit::CDataObjectMapper;

TEST(DataObjectMapperTest, ValuesReachTheBoundPropertiesAndAKeyWithoutObjectOnlyKeepsThem)
{
    CDataObjectMapper mapper;
    QAction action(nullptr);
    mapper.AddMapping(1, "enabled", &action);
    mapper.AddMapping(2, "visible", &action);
    mapper.AddMapping(19, "enabled", nullptr);

    EXPECT_TRUE(mapper.SetMappedValue(1, false));
    EXPECT_TRUE(mapper.SetMappedValue(2, false));
    EXPECT_TRUE(mapper.SetMappedValue(19, true));
    EXPECT_FALSE(action.isEnabled());
    EXPECT_FALSE(action.isVisible());
    EXPECT_EQ(mapper.GetMappedValue(19), QVariant(true));
    EXPECT_FALSE(mapper.GetMappedValue(7).isValid());

    // A key never bound keeps its value too.
    EXPECT_TRUE(mapper.SetMappedValue(3, true));
    EXPECT_EQ(mapper.GetMappedValue(3), QVariant(true));
}

TEST(DataObjectMapperTest, AKeptValueIsAppliedWhenBoundAndUnbindingLeavesTheObjectAlone)
{
    CDataObjectMapper mapper;
    mapper.SetMappedValue(5, false);
    QAction action(nullptr);
    mapper.AddMapping(5, "enabled", &action);
    EXPECT_FALSE(action.isEnabled());

    mapper.RemoveMapping(&action);
    EXPECT_TRUE(mapper.SetMappedValue(5, true));
    EXPECT_FALSE(action.isEnabled());
    EXPECT_EQ(mapper.GetMappedValue(5), QVariant(true));
}

TEST(DataObjectMapperTest, AGoneObjectOrAnUnknownPropertyAnswersFalseAndTheValueIsStillKept)
{
    CDataObjectMapper mapper;
    auto action = std::make_unique<QAction>(nullptr);
    mapper.AddMapping(40, "enabled", action.get());
    mapper.AddMapping(41, "noSuchProperty", action.get());
    EXPECT_FALSE(mapper.SetMappedValue(41, true));
    EXPECT_FALSE(action->property("noSuchProperty").isValid());

    action.reset();
    EXPECT_FALSE(mapper.SetMappedValue(40, true));
    EXPECT_EQ(mapper.GetMappedValue(40), QVariant(true));
}
} // namespace
