// The stream media server model over the server manager, and the dialog that assigns cameras to a server.
#include "ui/resources/DeviceLoginParam.h"
#include "ui/resources/SMSConfigDlg.h"
#include "ui/resources/SMSMDeviceMgrModel.h"

#include "controller/Plugin/SMSManagerDeletage.h"
#include "logical/Common/EntityDBConn.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/resources/smsmanage/SMSWorld.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/LocationViewWidget.h>
#include <Vistrel/StreamMediaServerMgrModel.h>

#include <QtGui/QPixmap>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>
#include <QtWidgets/QTreeView>

#include <gmock/gmock.h>

#include <thread>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;

// The server ID of a camera that has no stream media server.
constexpr unsigned int kNone = 0xFFFFFFFF;

// The IDs in row order, so that one comparison checks the content of the model and its order
// together.
std::vector<unsigned int> RowIDs(const QAbstractItemModel& model)
{
    std::vector<unsigned int> ids;
    for (int row = 0; row < model.rowCount(); ++row)
    {
        ids.push_back(model.index(row, 0).data(257).toUInt());
    }
    return ids;
}

// Joins before it returns, so the work may capture locals by reference and its results can be read
// at once. What the work notifies still has to reach the test's thread, which is why the callers
// wait for the model afterwards.
void OnOtherThread(const std::function<void()>& work)
{
    std::thread thread(work);
    thread.join();
}

class SMSModelTest : public CSMSWorld
{
};

TEST_F(SMSModelTest, NotificationsFromAnotherThreadBecomeRowChanges)
{
    CSMSMDeviceMgrModel model(nullptr);
    // In Fatal mode the tester aborts on a row change that is announced wrongly, which a look at
    // the final rows would not reveal.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Nick Name");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "IP");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Refresh");
    // 129 is Qt::AlignLeft (1) plus Qt::AlignVCenter (128).
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);

    SMSRef created;
    OnOtherThread([&] { created = AddServer("Relay", "10.0.0.9", 8554); });
    ASSERT_TRUE(created);
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 1; }));
    EXPECT_EQ(model.index(0, 0).data().toString(), "Relay");
    EXPECT_EQ(model.index(0, 1).data().toString(), "10.0.0.9");
    // Role 396 holds the address widened to three digits a part, a form whose text order is the
    // numeric order; column 1 itself shows the plain address.
    EXPECT_EQ(model.index(0, 1).data(396).toString(), "010.000.000.009");
    EXPECT_EQ(RowIDs(model), std::vector<unsigned int>{created->GetID()});
    // The refresh column gives the ID as well, so a click there can be traced to its server
    // without going through column 0.
    EXPECT_EQ(model.index(0, 2).data(257).toUInt(), created->GetID());
    EXPECT_FALSE(model.index(0, 2).data(436).value<QPixmap>().isNull());
    // The page probes a new server at once; the probe answers that it is trusted.
    ASSERT_TRUE(WaitFor([&] { return !model.index(0, 0).data(441).toBool() && created->EnabledAuthentication(); }));

    OnOtherThread([&] { EXPECT_TRUE(created->ModifyBasicInfo("Relay two", "relay.example", 8554)); });
    ASSERT_TRUE(WaitFor([&] { return model.index(0, 0).data().toString() == "Relay two"; }));
    // A host name has no parts to widen and comes through unchanged.
    EXPECT_EQ(model.index(0, 1).data(396).toString(), "relay.example");

    OnOtherThread([&] { EXPECT_TRUE(Servers()->DeleteStreamMediaServer(created->GetID())); });
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 0; }));
}

TEST_F(SMSModelTest, AProbeThatClearsTheFlagClearsTheThreeWarningRoles)
{
    SMSRef server = AddServer("Relay", "10.0.0.1");
    ASSERT_TRUE(server);
    // Works off the news of the server before the model exists. Otherwise the model would take it
    // as a new server and probe it, and the warning might be gone before the test has seen it.
    DrainNotifications();
    ASSERT_FALSE(server->EnabledAuthentication());
    CSMSMDeviceMgrModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 1);
    const QModelIndex name = model.index(0, 0);
    EXPECT_TRUE(name.data(441).toBool());
    EXPECT_FALSE(name.data(436).value<QPixmap>().isNull());
    const QString hint = name.data(466).toString();
    EXPECT_TRUE(hint.startsWith("<html><head/><body><p>The security certification of stream server"));
    // Three joints make four paragraphs: the opening statement and the steps up to number 3.
    EXPECT_EQ(hint.count("</p><p>"), 3);
    EXPECT_TRUE(hint.endsWith("3.Import the certification to the stream server.</p></body></html>"));

    // The answer to the probe arrives later, hence the wait. Flag, picture and hint all depend on
    // the same state, so once the flag is cleared the other two are read without waiting.
    model.CheckSMSAuthValid(server->GetID());
    ASSERT_TRUE(WaitFor([&] { return !model.index(0, 0).data(441).toBool(); }));
    EXPECT_TRUE(model.index(0, 0).data(436).value<QPixmap>().isNull());
    EXPECT_TRUE(model.index(0, 0).data(466).toString().isEmpty());
}

// Of the IDs at rows 0 to 3 the one at row 2 goes, so "s4" moves up from row 3 to row 2 and the
// rows above stay where they are.
TEST_F(SMSModelTest, DeletingTheServerOfRowTwoOfFourRemovesExactlyThatRow)
{
    std::vector<unsigned int> ids;
    for (int i = 1; i <= 4; ++i)
    {
        SMSRef server = AddServer("s" + std::to_string(i), "10.0.0." + std::to_string(i));
        ASSERT_TRUE(server);
        ids.push_back(server->GetID());
    }
    DrainNotifications();
    CSMSMDeviceMgrModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(RowIDs(model), ids);

    CameraRef camera;
    {
        GroupRef group = NewGroup("Gate");
        AddChannel("gate1", 1);
        camera = Create(group, "gate1");
        ASSERT_TRUE(camera);
        // The camera uses the server about to be deleted, to show that deleting through the model
        // also clears the camera's reference.
        ASSERT_TRUE(camera->SetSMSID(ids[2]));
    }
    EXPECT_TRUE(model.DeleteDevice(ids[2]));
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 3; }));
    EXPECT_THAT(RowIDs(model), ElementsAre(ids[0], ids[1], ids[3]));
    EXPECT_EQ(model.index(2, 0).data().toString(), "s4");
    EXPECT_EQ(camera->GetSMSID(), kNone);
    // A second attempt finds no such server and reports false.
    EXPECT_FALSE(model.DeleteDevice(ids[2]));

    Tessel::tagDeviceLoginParam param;
    EXPECT_FALSE(model.GetDeviceInfo(ids[2], param));
    // A failed lookup leaves the record as it was: 8000 is its default port, while the servers
    // here use 554.
    EXPECT_EQ(param.wPort, 8000);
    ASSERT_TRUE(model.GetDeviceInfo(model.index(1, 0), param));
    EXPECT_EQ(param.dwID, ids[1]);
    EXPECT_EQ(param.strAddress, "10.0.0.2");
    EXPECT_EQ(param.wPort, 554);
}

// This is another model over the same servers, obtained from the facade; it keeps the server's ID
// under role 752 instead of 257.
TEST_F(SMSModelTest, TheFacadesServerModelFollowsTheServerManager)
{
    SMSRef first = AddServer("Relay", "10.0.0.1");
    ASSERT_TRUE(first);
    CSMSManagerDeletage servers;
    m_pFacade->InitAlarmListener(nullptr, &servers, nullptr, nullptr, nullptr, nullptr);
    // Declared after servers and therefore run before servers is destroyed, also when an ASSERT
    // leaves the test early. The facade is thus detached while the object it was given still
    // exists.
    CScopeGuard guard([this] { m_pFacade->UninitAlarmListener(); });
    QAbstractItemModel* model = m_pFacade->GetStreamMediaServerMgrModel();
    ASSERT_NE(model, nullptr);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->index(0, 0).data().toString(), "Relay");
    EXPECT_EQ(model->index(0, 0).data(752).toUInt(), first->GetID());

    SMSRef second = AddServer("Yard", "10.0.0.2");
    ASSERT_TRUE(second);
    ASSERT_TRUE(WaitFor([&] { return model->rowCount() == 2; }));
    EXPECT_EQ(model->index(1, 0).data(752).toUInt(), second->GetID());
    ASSERT_TRUE(Servers()->DeleteStreamMediaServer(first->GetID()));
    ASSERT_TRUE(WaitFor([&] { return model->rowCount() == 1; }));
    // The remaining server has moved up to row 0 and brought its own ID along.
    EXPECT_EQ(model->index(0, 0).data(752).toUInt(), second->GetID());
}

TEST(IPToFullStringTest, WidensEveryPartOfAnIPv4Address)
{
    EXPECT_EQ(OxelGUIToolkit::IPToFullString("10.0.0.9"), "010.000.000.009");
    EXPECT_LT(OxelGUIToolkit::IPToFullString("10.0.0.9"), OxelGUIToolkit::IPToFullString("10.0.0.10"));
    EXPECT_EQ(OxelGUIToolkit::IPToFullString("relay.example"), "relay.example");
}

// ---- Channel assignment

class SMSConfigDlgTest : public CSMSWorld
{
protected:
    // Builds the layout the tests rely on. Cameras 0 and 1 are in "Full" and use m_server. Cameras
    // 2, 3 and 4 are in "Part" and use m_server, m_other and no server. "Empty" has no cameras.
    void SetUp() override
    {
        CSMSWorld::SetUp();
        m_server = AddServer("Relay", "10.0.0.1");
        m_other = AddServer("Other", "10.0.0.2");
        ASSERT_TRUE(m_server && m_other);
        m_full = NewGroup("Full");
        m_part = NewGroup("Part");
        m_empty = NewGroup("Empty");
        int number = 0;
        for (const auto& [group, sms] : std::vector<std::pair<GroupRef*, unsigned int>>{{&m_full, m_server->GetID()},
                                                                                        {&m_full, m_server->GetID()},
                                                                                        {&m_part, m_server->GetID()},
                                                                                        {&m_part, m_other->GetID()},
                                                                                        {&m_part, kNone}})
        {
            const std::string guid = "ch" + std::to_string(++number);
            AddChannel(guid, number);
            CameraRef camera = Create(*group, guid);
            ASSERT_TRUE(camera);
            ASSERT_TRUE(camera->SetSMSID(sms));
            m_cameras.push_back(camera);
        }
        // Works off the notifications of the setup before a test builds its dialog.
        DrainNotifications();
        ProcessEvents();
        ProcessEvents();
    }

    void TearDown() override
    {
        // The references to cameras and groups are let go before the base class takes the world
        // down.
        m_cameras.clear();
        m_full = m_part = m_empty = GroupRef();
        CSMSWorld::TearDown();
    }

    // One entry per camera in the order of SetUp, so position 3 is the camera that started on
    // m_other.
    std::vector<unsigned int> SMSIDs() const
    {
        std::vector<unsigned int> ids;
        for (const CameraRef& camera : m_cameras)
        {
            ids.push_back(camera->GetSMSID());
        }
        return ids;
    }

    static QTreeView* Tree(CSMSConfigDlg& dialog) { return dialog.findChild<QTreeView*>("m_pCopyTree"); }

    // Looks the group up by its shown name, so the tests do not depend on the order of the groups.
    // An unknown name gives an invalid index.
    static QModelIndex GroupRow(CSMSConfigDlg& dialog, const QString& name)
    {
        QAbstractItemModel* model = Tree(dialog)->model();
        for (int row = 0; row < model->rowCount(); ++row)
        {
            if (model->index(row, 0).data().toString() == name)
            {
                return model->index(row, 0);
            }
        }
        return QModelIndex();
    }

    // An invalid index reads as 0, which is Qt::Unchecked. A caller expecting Unchecked has to
    // check first that the index is valid.
    static int State(const QModelIndex& index) { return index.data(Qt::CheckStateRole).toInt(); }

    SMSRef m_server;
    SMSRef m_other;
    GroupRef m_full;
    GroupRef m_part;
    GroupRef m_empty;
    std::vector<CameraRef> m_cameras;
};

TEST_F(SMSConfigDlgTest, GroupsShowWhetherAllSomeOrNoneOfTheirCamerasUseTheServer)
{
    CSMSConfigDlg dialog(m_server->GetID(), nullptr);
    QAbstractItemModelTester tester(Tree(dialog)->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(dialog.size(), QSize(400, 500));
    EXPECT_EQ(dialog.GetTitle(), "Stream Media Server Config");
    const QModelIndex full = GroupRow(dialog, "Full");
    const QModelIndex part = GroupRow(dialog, "Part");
    const QModelIndex empty = GroupRow(dialog, "Empty");
    ASSERT_TRUE(full.isValid() && part.isValid() && empty.isValid());
    EXPECT_EQ(State(full), Qt::Checked);
    // One of the three cameras uses this server. The camera on m_other counts as not using it,
    // just like the one without a server.
    EXPECT_EQ(State(part), Qt::PartiallyChecked);
    EXPECT_EQ(State(empty), Qt::Unchecked);
    ASSERT_EQ(Tree(dialog)->model()->rowCount(part), 3);
    EXPECT_EQ(State(part.model()->index(0, 0, part)), Qt::Checked);
    EXPECT_EQ(State(part.model()->index(1, 0, part)), Qt::Unchecked);

    const std::vector<unsigned int> before = SMSIDs();
    dialog.OnSignalClickedOKBtn();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // OK without a change must write nothing: clearing every unticked camera would take camera 3
    // away from m_other.
    EXPECT_EQ(SMSIDs(), before);
}

// Unticking camera 0 leaves it without a server; ticking camera 3 moves it from m_other to this
// server. Camera 4 was not touched and stays without one.
TEST_F(SMSConfigDlgTest, OKWritesTheTicksThatChanged)
{
    CSMSConfigDlg dialog(m_server->GetID(), nullptr);
    QAbstractItemModel* model = Tree(dialog)->model();
    const QModelIndex full = GroupRow(dialog, "Full");
    const QModelIndex part = GroupRow(dialog, "Part");
    ASSERT_TRUE(model->setData(model->index(0, 0, full), static_cast<int>(Qt::Unchecked), Qt::CheckStateRole));
    ASSERT_TRUE(model->setData(model->index(1, 0, part), static_cast<int>(Qt::Checked), Qt::CheckStateRole));
    dialog.OnSignalClickedOKBtn();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const unsigned int id = m_server->GetID();
    EXPECT_THAT(SMSIDs(), ElementsAre(kNone, id, id, id, kNone));
}

TEST_F(SMSConfigDlgTest, ACameraWithoutTheRightIsHiddenAndKeepsItsServer)
{
    // Set before the dialog is built, so that its tree hides the row of camera 0 from the start.
    m_users.m_refusedCameras = {static_cast<int>(m_cameras[0]->GetID())};
    CSMSConfigDlg dialog(m_server->GetID(), nullptr);
    QTreeView* tree = Tree(dialog);
    const QModelIndex full = GroupRow(dialog, "Full");
    EXPECT_TRUE(tree->isRowHidden(0, full));
    EXPECT_FALSE(tree->isRowHidden(1, full));
    QAbstractItemModel* model = tree->model();
    ASSERT_TRUE(model->setData(model->index(1, 0, full), static_cast<int>(Qt::Unchecked), Qt::CheckStateRole));
    dialog.OnSignalClickedOKBtn();
    const unsigned int id = m_server->GetID();
    // Camera 1 is cleared as asked. Camera 0 keeps its server although the rest of its group is
    // now unticked.
    EXPECT_THAT(SMSIDs(), ElementsAre(id, kNone, id, m_other->GetID(), kNone));
}

// Hiding a row does not keep it from being ticked, so OK has to check the right of each camera
// once more. Cameras 2 and 3 are the refused ones, at rows 0 and 1 of "Part".
TEST_F(SMSConfigDlgTest, AHiddenCameraTickedAnywayKeepsItsServer)
{
    m_users.m_refusedCameras = {static_cast<int>(m_cameras[3]->GetID()), static_cast<int>(m_cameras[2]->GetID())};
    CSMSConfigDlg dialog(m_server->GetID(), nullptr);
    dialog.show();
    QTreeView* tree = Tree(dialog);
    const QModelIndex part = GroupRow(dialog, "Part");
    ASSERT_TRUE(tree->isRowHidden(0, part) && tree->isRowHidden(1, part));
    QAbstractItemModel* model = tree->model();
    // The locate bar still finds the hidden row and makes it current, and the space key ticks it.
    const QModelIndex hidden = model->index(1, 0, part);
    auto* search = dialog.findChild<OxelGUIToolkit::CLocationViewWidget*>(QStringLiteral("m_pLocationViewWidget"));
    ASSERT_NE(search, nullptr);
    search->SetFilterText(hidden.data().toString());
    // The space key acts on the current row, so the test first makes sure that the search has
    // really led to the hidden one.
    ASSERT_EQ(tree->currentIndex(), hidden);
    QTest::keyClick(tree, Qt::Key_Space);
    ASSERT_EQ(hidden.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    ASSERT_TRUE(model->setData(model->index(0, 0, part), static_cast<int>(Qt::Checked), Qt::CheckStateRole));
    ASSERT_TRUE(model->setData(model->index(2, 0, part), static_cast<int>(Qt::Checked), Qt::CheckStateRole));
    dialog.OnSignalClickedOKBtn();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const unsigned int id = m_server->GetID();
    // Camera 3 stays on m_other in spite of its tick, while the tick of camera 4, which the user
    // may change, is written.
    EXPECT_THAT(SMSIDs(), ElementsAre(id, id, id, m_other->GetID(), id));
}
TEST_F(SMSConfigDlgTest, ACameraWhoseServerTheDatabaseRefusesIsNamedAndKeepsItsServer)
{
    const CameraRef refused = m_cameras[1];
    // The trigger makes the database abort an update of SMSID for this one camera; updates of the
    // other cameras go through.
    ASSERT_TRUE(Tamber::CSingleton<CEntityDBConn>::Instance()->Execute(
        "CREATE TRIGGER RefuseServer BEFORE UPDATE OF SMSID ON Camera WHEN NEW.ID = " +
        std::to_string(refused->GetID()) + " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    CSMSConfigDlg dialog(m_server->GetID(), nullptr);
    QAbstractItemModel* model = Tree(dialog)->model();
    const QModelIndex full = GroupRow(dialog, "Full");
    const QModelIndex part = GroupRow(dialog, "Part");
    ASSERT_TRUE(model->setData(model->index(0, 0, full), static_cast<int>(Qt::Unchecked), Qt::CheckStateRole));
    ASSERT_TRUE(model->setData(model->index(1, 0, full), static_cast<int>(Qt::Unchecked), Qt::CheckStateRole));
    // A change that comes after the refused camera, to show that the failure does not stop the
    // ones behind it.
    ASSERT_TRUE(model->setData(model->index(1, 0, part), static_cast<int>(Qt::Checked), Qt::CheckStateRole));
    dialog.OnSignalClickedOKBtn();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const unsigned int id = m_server->GetID();
    EXPECT_THAT(SMSIDs(), ElementsAre(kNone, id, id, id, kNone)) << "the refused camera keeps its server";
    const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    // The whole list is counted, so the failure gives one notice, with the camera's name, and no
    // further message.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "Failed to save the stream media server of these cameras:\n" +
                                   QString::fromStdString(refused->GetCameraName()));
}
} // namespace
} // namespace tessel::test
