// The call list's answers by call state, the row a drag names, and a clear that starts the numbers again and
// leaves a model that can still go.

#include "ui/AlarmEvent/CallListModel.h"

#include <OxelGUIToolkit/StandardItem.h>

#include <QtTest/QAbstractItemModelTester>

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using OxelGUIToolkit::CStandardItem;
using Tessel::CCallListModel;

CCallListModel::CallListStruct Call(const std::string& guid, unsigned int camera, int state, const char* source = "A")
{
    CCallListModel::CallListStruct call;
    call.uiAlarmIndex = camera;
    call.strDeviceGUID = guid;
    call.strAlarmSource = QString::fromUtf8(source);
    call.strCIDCode = QStringLiteral("1129");
    call.uiCameraID = camera;
    call.iCallState = state;
    return call;
}

class CallListModelRowsTest : public testing::Test
{
protected:
    CCallListModel m_model;
    QAbstractItemModelTester m_tester{&m_model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(CallListModelRowsTest, TheRootIsTheOnlyTopRowAndCarriesNoCall)
{
    ASSERT_EQ(m_model.rowCount(), 1);
    CStandardItem* root = m_model.RootItem();
    EXPECT_EQ(m_model.item(0), root);
    EXPECT_EQ(root->text(), QStringLiteral("Alarm List"));
    EXPECT_EQ(root->data(CCallListModel::AlarmIndexRole).toUInt(), 0xFFFFFFFFu);
    EXPECT_TRUE(root->data(CCallListModel::AlarmSourceRole).toString().isEmpty());
    EXPECT_FALSE(root->data(CCallListModel::SequenceRole).isValid());
    EXPECT_FALSE(root->icon().isNull());
    // Not a call: no search finds it, whatever it is asked with.
    EXPECT_EQ(m_model.GetItem(0, QString()), nullptr);
    EXPECT_EQ(m_model.GetItem(0xFFFFFFFFu, QString()), nullptr);
}

TEST_F(CallListModelRowsTest, AppendRowCarriesTheCallInItsRoles)
{
    CCallListModel::CallListStruct call = Call("terminal-\xc3\xa9", 7, CCallListModel::CallWaiting, "Gate \xc3\xa9");
    call.uiAlarmIndex = 42;
    call.strCIDCode = QStringLiteral("1976");
    CStandardItem* row = m_model.AppendRow(m_model.RootItem(), call);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->parent(), m_model.RootItem());
    EXPECT_EQ(row->text(), QStringLiteral("Gate \u00e9"));
    EXPECT_EQ(row->data(CCallListModel::SequenceRole).toUInt(), 0u);
    EXPECT_EQ(row->data(CCallListModel::AlarmIndexRole).toUInt(), 42u);
    EXPECT_EQ(row->data(CCallListModel::DeviceGUIDRole).toString(), QStringLiteral("terminal-\u00e9"));
    EXPECT_EQ(row->data(CCallListModel::AlarmSourceRole).toString(), QStringLiteral("Gate \u00e9"));
    EXPECT_EQ(row->data(CCallListModel::CIDCodeRole).toString(), QStringLiteral("1976"));
    EXPECT_EQ(row->data(CCallListModel::CameraIDRole).toUInt(), 7u);
    EXPECT_EQ(row->data(CCallListModel::CallStateRole).toInt(), CCallListModel::CallWaiting);
    EXPECT_FALSE(m_model.CanAppend("terminal-\xc3\xa9", 7)) << "the GUID is compared as the bytes it came in";

    EXPECT_EQ(m_model.AppendRow(nullptr, call), nullptr);
    EXPECT_EQ(m_model.CallItems().size(), 1);
    EXPECT_EQ(m_model.AppendRow(m_model.RootItem(), call)->data(CCallListModel::SequenceRole).toUInt(), 1u);
}

TEST_F(CallListModelRowsTest, OnlyAFinishedCallLetsTheSameTerminalAndCameraCallAgain)
{
    struct Case
    {
        int state;
        bool sameCamera;
        bool otherCamera;
        bool handled;
    };
    const Case cases[] = {
        {CCallListModel::CallCameraUnconfirmed, false, true, true}, {CCallListModel::CallRinging, false, true, false},
        {CCallListModel::CallWaiting, false, true, false},          {CCallListModel::CallAnswered, false, true, false},
        {CCallListModel::CallTimeout, false, true, true},           {CCallListModel::CallFinished, true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.state);
        CCallListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.AppendRow(model.RootItem(), Call("t", 1, c.state));
        EXPECT_EQ(model.CanAppend("t", 1), c.sameCamera);
        EXPECT_EQ(model.CanAppend("t", 2), c.otherCamera);
        EXPECT_TRUE(model.CanAppend("u", 1));
        EXPECT_EQ(model.HandleFinished(), c.handled);
        // A finished call stays and a new one of the same camera joins it.
        if (c.sameCamera)
        {
            model.AppendRow(model.RootItem(), Call("t", 1, CCallListModel::CallRinging));
            EXPECT_EQ(model.RootItem()->rowCount(), 2);
            EXPECT_FALSE(model.CanAppend("t", 1));
        }
    }
    EXPECT_TRUE(m_model.CanAppend("t", 1)) << "an empty list";
    EXPECT_TRUE(m_model.HandleFinished()) << "an empty list";
}

TEST_F(CallListModelRowsTest, RowsWhoseDataCannotBeReadMatchNothing)
{
    CStandardItem* row = m_model.AppendRow(m_model.RootItem(), Call("t", 1, CCallListModel::CallRinging));
    row->setData(QStringLiteral("ringing"), CCallListModel::CallStateRole);
    EXPECT_TRUE(m_model.CanAppend("t", 1));
    EXPECT_TRUE(m_model.HandleFinished());
    row->setData(CCallListModel::CallTimeout, CCallListModel::CallStateRole);
    row->setData(QStringLiteral("one"), CCallListModel::CameraIDRole);
    EXPECT_TRUE(m_model.CanAppend("t", 1));
    row->setData(1u, CCallListModel::CameraIDRole);
    row->setData(QVariant(), CCallListModel::DeviceGUIDRole);
    EXPECT_TRUE(m_model.CanAppend("", 1)) << "no GUID is not an empty GUID";
    row->setData(QStringLiteral("x"), CCallListModel::SequenceRole);
    EXPECT_EQ(m_model.GetItem(0, QStringLiteral("A")), nullptr);
}

TEST_F(CallListModelRowsTest, GetItemNeedsTheNumberAndTheSourceOfOneRow)
{
    m_model.AppendRow(m_model.RootItem(), Call("t", 1, CCallListModel::CallWaiting, "Gate"));
    CStandardItem* yard = m_model.AppendRow(m_model.RootItem(), Call("u", 2, CCallListModel::CallWaiting, "Yard"));
    EXPECT_EQ(m_model.GetItem(1, QStringLiteral("Yard")), yard);
    EXPECT_EQ(m_model.GetItem(1, QStringLiteral("Gate")), nullptr);
    EXPECT_EQ(m_model.GetItem(1, QStringLiteral("yard")), nullptr);
    EXPECT_EQ(m_model.GetItem(2, QStringLiteral("Yard")), nullptr);
}

TEST_F(CallListModelRowsTest, ClearEmptiesTheListKeepsTheRootAndStartsTheNumbersAgain)
{
    for (int i = 0; i < 3; ++i)
    {
        m_model.AppendRow(m_model.RootItem(), Call("t", i, CCallListModel::CallFinished, "Gate"));
    }
    // A row appended beneath a call row goes with it.
    m_model.AppendRow(m_model.CallItems().front(), Call("t", 9, CCallListModel::CallWaiting, "Gate"));
    ASSERT_EQ(m_model.CallItems().size(), 4);
    EXPECT_FALSE(m_model.HandleFinished());

    m_model.Clear();
    EXPECT_EQ(m_model.rowCount(), 1);
    EXPECT_EQ(m_model.RootItem()->text(), QStringLiteral("Alarm List"));
    EXPECT_EQ(m_model.RootItem()->rowCount(), 0);
    EXPECT_TRUE(m_model.CallItems().isEmpty());
    EXPECT_TRUE(m_model.HandleFinished());
    EXPECT_EQ(m_model.GetItem(0, QStringLiteral("Gate")), nullptr);
    m_model.Clear();

    CStandardItem* again = m_model.AppendRow(m_model.RootItem(), Call("t", 0, CCallListModel::CallRinging, "Gate"));
    EXPECT_EQ(again->data(CCallListModel::SequenceRole).toUInt(), 0u);
    EXPECT_EQ(m_model.GetItem(0, QStringLiteral("Gate")), again);
}

TEST(CallListModelLifeTest, AModelClearedThenFilledAgainGoesCleanly)
{
    auto model = std::make_unique<CCallListModel>();
    auto tester =
        std::make_unique<QAbstractItemModelTester>(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    model->AppendRow(model->RootItem(), Call("t", 1, CCallListModel::CallRinging));
    model->Clear();
    model->AppendRow(model->RootItem(), Call("t", 1, CCallListModel::CallWaiting));
    tester.reset();
    model.reset();

    // Cleared and left empty.
    auto empty = std::make_unique<CCallListModel>();
    empty->AppendRow(empty->RootItem(), Call("t", 1, CCallListModel::CallRinging));
    empty->Clear();
    empty.reset();
    SUCCEED() << "the sanitizers watch the deletions";
}
} // namespace
} // namespace tessel::test
