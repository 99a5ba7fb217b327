#include "ui/Public/PublicWidget/CustomEvent.h"
#include "ui/Public/PublicWidget/ListWidget.h"

#include <QtCore/QMetaType>

#include <gtest/gtest.h>

#include <memory>

namespace Tessel
{
namespace
{
struct MetaTypeDeleter
{
    int id;
    void operator()(void* object) const { QMetaType::destroy(id, object); }
};

TEST(CustomEventTest, ACopyThroughTheMetaTypeKeepsTypeAndRecord)
{
    CCustomEvent event(CCustomEvent::SHOW_FRAME);
    event.InsertPairData(CCustomEvent::KEY_FRAME_ID, QString("AccountManagement"));
    event.InsertPairData(CCustomEvent::KEY_PLUGIN_ID, QString());
    event.InsertPairData(CCustomEvent::KEY_ADDITIONAL_FRAME, true);

    const int id = QMetaType::type("CCustomEvent&");
    ASSERT_NE(id, QMetaType::UnknownType);
    std::unique_ptr<void, MetaTypeDeleter> copy(QMetaType::create(id, &event), MetaTypeDeleter{id});
    ASSERT_NE(copy, nullptr);
    const auto* copied = static_cast<const CCustomEvent*>(copy.get());
    EXPECT_EQ(copied->type(), 1102);
    EXPECT_EQ(copied->GetPairData(2356).toString(), "AccountManagement");
    EXPECT_TRUE(copied->GetPairData(2357).isValid());
    EXPECT_EQ(copied->GetPairData(2358).toBool(), true);
    EXPECT_FALSE(copied->GetPairData(256).isValid());
}

TEST(CustomEventTest, TypeNumbersKeysAndDefault)
{
    EXPECT_EQ(CCustomEvent().type(), 1000);
    EXPECT_EQ(CCustomEvent(CCustomEvent::SET_CURRENT_TAB).type(), 1103);
    EXPECT_EQ(CCustomEvent::SHOW_ACTIVE_STATUS, 1105);
    EXPECT_EQ(CCustomEvent::RESTORE_WORK_STATE, 1108);
    EXPECT_EQ(CCustomEvent::KEY_TAB_INDEX, 256);
    EXPECT_EQ(CCustomEvent::KEY_FRAME_ID, 2356);
    EXPECT_EQ(CCustomEvent::KEY_PLUGIN_ID, 2357);
    EXPECT_EQ(CCustomEvent::KEY_ADDITIONAL_FRAME, 2358);
}

TEST(CustomEventTest, TheSharedListWidgetHasItsOwnClassName)
{
    CListWidget list;
    EXPECT_STREQ(list.metaObject()->className(), "CListWidget");
}
} // namespace
} // namespace Tessel
