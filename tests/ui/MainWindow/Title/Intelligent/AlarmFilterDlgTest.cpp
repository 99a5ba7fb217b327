// The camera filter of the face comparison window over a real group tree: its fresh state, what confirm, cancel
// and close keep, the check-box tree's clicks and limit, and the window taking every camera at its first showing.

#include "tests/logical/Groups/GroupTreeTest.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/InterfaceSet.h"
#include "ui/MainWindow/Title/Intelligent/CheckBoxHeatMapGroupView.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlameForFaceContrastDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFilterCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFilterDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FCtrastTreeView.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDFacePicsWidget.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDSubPicture.h"

#include "ui_AlarmFilterDlg.h"
#include "ui_HFPDSubPicture.h"

#include "tests/support/Wait.h"
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/LocationViewWidget.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <PluginAPI/Plugin/ICamera.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeView>

#include <gmock/gmock.h>

#include <algorithm>
#include <tuple>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

std::vector<unsigned int> Std(const QVector<unsigned int>& ids)
{
    return std::vector<unsigned int>(ids.begin(), ids.end());
}

class AlarmFilterDlgTest : public CGroupTreeTest
{
protected:
    void SetUp() override
    {
        CGroupTreeTest::SetUp();
        OxelGUIToolkit::SetTargetPath(QString::fromStdString(AppFolder()));
        WriteFile("Plugin.xml", "<?xml version=\"1.0\"?>\n<PluginList>\n</PluginList>\n");
        // The dialog reaches the tree through the plug-in host; with no plug-in listed it would unregister the
        // fixture's device managers.
        Tamber::CSingleton<CPluginManager>::Instance()->Init();
        ASSERT_NE(Tamber::CSingleton<CPluginManager>::Instance()->GetIGroupManager(), nullptr);
        CInterfaceSet::Instance()->SetIAbstractNorvDeviceManager(&m_norv);
        CInterfaceSet::Instance()->SetIAbstractQueltManager(&m_quelt);
        CInterfaceSet::Instance()->SetIAbstractEventManagers({&m_eventsA, &m_eventsB});
        m_office = NewGroup("Office");
        m_lobby = NewGroup("Lobby");
        for (int i = 1; i <= 4; ++i)
        {
            AddChannel("ch" + std::to_string(i), i);
            m_cameras.push_back(Create(i <= 2 ? m_office : m_lobby, "ch" + std::to_string(i)));
            ASSERT_TRUE(m_cameras.back());
        }
        DrainNotifications();
    }

    void TearDown() override
    {
        m_cameras.clear();
        m_office = nullptr;
        m_lobby = nullptr;
        // The cameras go back to the fixture's managers before the host unregisters them.
        Manager()->UninitManager();
        Tamber::CSingleton<CPluginManager>::Instance()->Uninit();
        OxelGUIToolkit::SetTargetPath(QString());
        CGroupTreeTest::TearDown();
    }

    std::vector<unsigned int> IDs(std::initializer_list<int> which) const
    {
        std::vector<unsigned int> ids;
        for (const int i : which)
        {
            ids.push_back(m_cameras[static_cast<std::size_t>(i)]->GetID());
        }
        return ids;
    }

    static QModelIndex Group(const Tessel::CAlarmFilterCameraModel& model, const char* name)
    {
        const QModelIndexList hits = model.match(model.index(0, 0), Qt::DisplayRole, QString::fromLatin1(name));
        return hits.isEmpty() ? QModelIndex() : hits.front();
    }

    static void Set(Tessel::CAlarmFilterCameraModel& model, const QModelIndex& index, Qt::CheckState state)
    {
        model.setData(index, static_cast<int>(state), Qt::CheckStateRole);
    }

    static void Refresh()
    {
        DrainNotifications();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    GroupRef m_office;
    GroupRef m_lobby;
    std::vector<CameraRef> m_cameras;
};

TEST_F(AlarmFilterDlgTest, AFreshDialogChecksEveryCameraAndHidesFailures)
{
    Tessel::CAlarmFilterDlg dialog(nullptr, true);
    Tessel::CAlarmFilterCameraModel& model = *dialog.GetModel();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_THAT(Std(dialog.GetCheckedIDs()), ElementsAreArray(IDs({0, 1, 2, 3})));
    EXPECT_FALSE(dialog.GetFaceContrastFailDisplay());
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Select Camera to Display"));
    EXPECT_EQ(dialog.size(), QSize(400, 450));
    EXPECT_EQ(dialog.GetForm()->m_pCheckBoxDisplay->text(), QStringLiteral("Face Picture Comparison failure display "));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::EditRole).toString(), QStringLiteral("All"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 2);
    EXPECT_TRUE(model.headerData(0, Qt::Horizontal, 386).toBool());
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, 365).toInt(), 1024);
    EXPECT_EQ(dialog.GetTreeView()->CheckLimit(), 1024);
    EXPECT_EQ(dialog.GetTreeView()->CheckedCameraCount(), 4);
    QVector<unsigned int> groups;
    model.GetCheckedGroupIDs(groups);
    EXPECT_THAT(Std(groups), ElementsAre(m_office->GetID(), m_lobby->GetID()));
    QVector<CameraStruct> records;
    model.GetCheckedCameraStructs(records);
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[2].uiCameraID, m_cameras[2]->GetID());
}

// What the marks were changed to, how the dialog is left, and what it keeps.
struct Showing
{
    const char* name;
    bool uncheckOffice; // the whole group
    int uncheckLobby;   // its first cameras: one leaves the group partly checked
    bool tickFailures;
    int leaveBy; // 0 confirm, 1 cancel, 2 close button
    std::initializer_list<int> ids;
    bool flag;
    int result;
};

std::ostream& operator<<(std::ostream& out, const Showing& s)
{
    return out << s.name;
}

const Showing kShowings[] = {
    {"ConfirmWithoutAGroup", true, 0, true, 0, {2, 3}, true, 1},
    {"ConfirmWithAPartlyCheckedGroup", false, 1, false, 0, {0, 1, 3}, false, 1},
    {"ConfirmWithNothingChecked", true, 2, false, 0, {}, false, 1},
    {"CancelRestoresTheMarks", true, 1, true, 1, {0, 1, 2, 3}, false, 0},
    {"CloseRestoresTheMarks", true, 0, true, 2, {0, 1, 2, 3}, false, 0},
};

class AlarmFilterShowingTest : public AlarmFilterDlgTest, public ::testing::WithParamInterface<Showing>
{
};

TEST_P(AlarmFilterShowingTest, OnlyConfirmChangesTheChoiceAndTheNextShowingStartsFromIt)
{
    const Showing& s = GetParam();
    Tessel::CAlarmFilterDlg dialog(nullptr, false);
    Tessel::CAlarmFilterCameraModel& model = *dialog.GetModel();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Ui_AlarmFilterDlg& form = *dialog.GetForm();
    const QModelIndex office = Group(model, "Office");
    const QModelIndex lobby = Group(model, "Lobby");
    ASSERT_TRUE(office.isValid() && lobby.isValid());
    OxelGUIToolkitSim::PushAction(
        [&](QDialog&)
        {
            form.m_pLocationViewWidget->SetFilterText(QStringLiteral("Cam"));
            if (s.uncheckOffice)
            {
                Set(model, office, Qt::Unchecked);
            }
            for (int i = 0; i < s.uncheckLobby; ++i)
            {
                Set(model, model.index(i, 0, lobby), Qt::Unchecked);
            }
            form.m_pCheckBoxDisplay->setChecked(s.tickFailures);
        });
    OxelGUIToolkitSim::PushAnswer(s.leaveBy == 0   ? OxelGUIToolkitSim::Answer::Confirm
                                  : s.leaveBy == 1 ? OxelGUIToolkitSim::Answer::Cancel
                                                   : OxelGUIToolkitSim::Answer::Close);
    dialog.AboutToShow();
    const int result = dialog.exec();
    OxelGUIToolkitSim::Reset();
    EXPECT_EQ(result, s.result);
    std::vector<unsigned int> expected;
    for (const int i : s.ids)
    {
        expected.push_back(m_cameras[static_cast<std::size_t>(i)]->GetID());
    }
    EXPECT_THAT(Std(dialog.GetCheckedIDs()), ElementsAreArray(expected));
    EXPECT_EQ(dialog.GetFaceContrastFailDisplay(), s.flag);
    EXPECT_EQ(form.m_pCheckBoxDisplay->isChecked(), s.flag) << "the box shows the confirmed flag";
    EXPECT_TRUE(form.m_pLocationViewWidget->GetFilterText().isEmpty()) << "the search text is gone";
    // The marks stay as confirmed, or are back as they were at AboutToShow.
    QVector<unsigned int> marked;
    model.GetCheckedCameraIDs(marked);
    EXPECT_THAT(Std(marked), ElementsAreArray(expected));
    QList<QString> names;
    model.GetCheckedGroupNames(names);
    EXPECT_EQ(names.contains(QStringLiteral("Lobby")), !(s.leaveBy == 0 && s.uncheckLobby == 2));
}

INSTANTIATE_TEST_SUITE_P(Showings, AlarmFilterShowingTest, ::testing::ValuesIn(kShowings),
                         [](const ::testing::TestParamInfo<Showing>& info) { return std::string(info.param.name); });

TEST_F(AlarmFilterDlgTest, ACancelAfterAConfirmReturnsToTheConfirmedMarks)
{
    Tessel::CAlarmFilterDlg dialog(nullptr, false);
    Tessel::CAlarmFilterCameraModel& model = *dialog.GetModel();
    const QModelIndex office = Group(model, "Office");
    Set(model, office, Qt::Unchecked);
    dialog.OnOKBtnClicked();
    dialog.AboutToShow();
    Set(model, office, Qt::Checked);
    Set(model, Group(model, "Lobby"), Qt::Unchecked);
    QMetaObject::invokeMethod(dialog.GetCancelBtn(), "click");
    QVector<unsigned int> marked;
    model.GetCheckedCameraIDs(marked);
    EXPECT_THAT(Std(marked), ElementsAreArray(IDs({2, 3})));
    EXPECT_THAT(Std(dialog.GetCheckedIDs()), ElementsAreArray(IDs({2, 3})));
}

TEST_F(AlarmFilterDlgTest, CheckingAllTakesCamerasAddedSinceConstructionAndTheWindowDoesAtItsFirstShowing)
{
    Tessel::CAlameForFaceContrastDlg window;
    Tessel::CAlarmFilterDlg* dialog = window.FilterDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(Std(window.CameraFilter()), ElementsAreArray(IDs({0, 1, 2, 3})));
    Set(*dialog->GetModel(), Group(*dialog->GetModel(), "Office"), Qt::Unchecked);
    AddChannel("ch5", 5);
    m_cameras.push_back(Create(m_lobby, "ch5"));
    ASSERT_TRUE(m_cameras.back());
    Refresh();
    window.EnableFunction(true);
    EXPECT_THAT(Std(window.CameraFilter()), ElementsAreArray(IDs({0, 1, 2, 3, 4})));
    EXPECT_FALSE(window.FailureDisplay());
    window.EnableFunction(false);
}

TEST_F(AlarmFilterDlgTest, AFrequentPersonMarksTheOtherTabUntilItIsShownAndARemovedCameraIsTold)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->SaveConfigXml(
        Vistrel::CClientConfigManager::ClientLanguage, QStringLiteral("1"), false);
    Tessel::CAlameForFaceContrastDlg window;
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2) << "the frequent-person tab in the client language 1";
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Frequently Appeared Person"));
    window.EnableFunction(true);
    Tessel::HighFrequencyAlarmInfo person;
    person.uiCameraID = m_cameras[0]->GetID();
    window.OnNewHighFrequencyAlarmCome(person);
    EXPECT_FALSE(tabs->tabIcon(1).isNull());
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(tabs->tabIcon(1).isNull());
    window.EnableFunction(false);
    window.OnNewHighFrequencyAlarmCome(person);
    EXPECT_EQ(window.QueuedHFPDAlarms(), 1U) << "a hidden window takes none";

    QSignalSpy removed(window.FilterDialog()->GetModel(), &Tessel::CAlarmFilterCameraModel::SignalCameraRemoved);
    const unsigned int gone = m_cameras[1]->GetID();
    ASSERT_TRUE(Manager()->DeleteCamera(gone));
    m_cameras.erase(m_cameras.begin() + 1);
    ASSERT_TRUE(WaitFor(
        [&]
        {
            Refresh();
            return removed.count() > 0;
        }));
    EXPECT_EQ(removed.front().front().toUInt(), gone);
}

TEST_F(AlarmFilterDlgTest, ClicksOnTheTreesBoxesToggleGroupsAndCamerasAndTellTheRow)
{
    Tessel::CAlarmFilterDlg dialog(nullptr, false);
    dialog.show();
    Tessel::CCheckBoxHeatMapGroupView* view = dialog.GetTreeView();
    view->expandAll();
    QSignalSpy told(view, &Tessel::CCheckBoxHeatMapGroupView::SignalSendModelIndex);
    QAbstractItemModel* shown = view->model();
    const QModelIndex office = shown->index(0, 0);
    ASSERT_EQ(office.data().toString(), QStringLiteral("Office"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->CheckIndicatorRect(office).center());
    EXPECT_EQ(view->CheckedCameraCount(), 2);
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.front().front().toModelIndex(), office);
    const QModelIndex camera = shown->index(1, 0, office);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->CheckIndicatorRect(camera).center());
    EXPECT_EQ(office.data(Qt::CheckStateRole).toInt(), 1) << "partly checked";
    EXPECT_EQ(view->CheckedCameraCount(), 3);
    // On a camera a click anywhere on its row counts; on a group only its box does.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(camera).topRight() + QPoint(-3, 3));
    EXPECT_EQ(view->CheckedCameraCount(), 2);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(office).topRight() + QPoint(-3, 3));
    EXPECT_EQ(view->CheckedCameraCount(), 2);
    EXPECT_EQ(told.count(), 3);
    EXPECT_THAT(Std(dialog.GetCheckedIDs()), ElementsAreArray(IDs({0, 1, 2, 3}))) << "only confirm takes them";
}

// The camera tree's own stream entries over a group model: a choice is stored only when it changes the camera's
// type and only one camera is selected, and only a stored one is told.
TEST_F(AlarmFilterDlgTest, TheTreesStreamEntriesStoreAChangedTypeOfOneSelectedCamera)
{
    Vistrel::CLogicModel model(Tamber::CSingleton<CPluginManager>::Instance()->GetIGroupManager());
    CFCtrastTreeView tree;
    tree.SetModel(&model);
    tree.CreateMenuNew();
    auto* view = qobject_cast<QTreeView*>(tree.GroupView());
    ASSERT_NE(view, nullptr);
    const auto entry = [&tree](const char* text)
    {
        // The tree's own entries, not the inner view's menu of the same names.
        for (QAction* action : tree.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
        {
            if (action->text() == QLatin1String(text))
            {
                return action;
            }
        }
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_NE(entry("Main Stream"), nullptr);
    ASSERT_NE(entry("Sub Stream"), nullptr);
    const QModelIndex first = model.GetCameraIndexByCameraID(m_cameras[0]->GetID());
    const QModelIndex second = model.GetCameraIndexByCameraID(m_cameras[1]->GetID());
    ASSERT_TRUE(first.isValid());
    ASSERT_TRUE(second.isValid());
    tessel::ICamera* camera = model.FindCameraByCameraIndex(first);
    ASSERT_NE(camera, nullptr);
    const auto notices = []
    { return OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice).size(); };
    const auto select = [view](std::initializer_list<QModelIndex> rows)
    {
        view->selectionModel()->clearSelection();
        for (const QModelIndex& row : rows)
        {
            view->selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    };
    OxelGUIToolkitSim::Reset();

    struct Step
    {
        const char* name;
        int stored;        // the camera's type before the choice
        bool both;         // two cameras selected
        const char* entry; // the entry chosen
        int after;         // the camera's type after it
        std::size_t told;  // notices shown so far
    };
    const Step steps[] = {{"SubOnSub", 1, false, "Sub Stream", 1, 0},
                          {"MainOnThird", 2, false, "Main Stream", 0, 1},
                          {"SubOnMain", 0, false, "Sub Stream", 1, 2},
                          {"MainWithTwoSelected", 1, true, "Main Stream", 1, 2},
                          {"SubWithTwoSelected", 0, true, "Sub Stream", 0, 2}};
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(camera->SetStreamType(static_cast<tessel::Stream::StreamType>(step.stored)));
        select(step.both ? std::initializer_list<QModelIndex>{first, second} : std::initializer_list<QModelIndex>{first});
        entry(step.entry)->trigger();
        EXPECT_EQ(camera->GetStreamType(), step.after);
        EXPECT_EQ(notices(), step.told);
    }
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice).back().text,
              QStringLiteral("Save successful. It will take effect after reconnecting."));
    OxelGUIToolkitSim::Reset();
}

// The face comparison window's actions over the same tree, with the facade that knows its cameras.
class FaceWindowActionsTest : public AlarmFilterDlgTest
{
protected:
    void SetUp() override
    {
        AlarmFilterDlgTest::SetUp();
        m_facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        m_facade->InitController(nullptr, nullptr, nullptr,
                                 Tamber::CSingleton<CPluginManager>::Instance()->GetIGroupManager());
        m_window = std::make_unique<Tessel::CAlameForFaceContrastDlg>();
        m_window->EnableFunction(true);
        OxelGUIToolkitSim::Reset();
    }

    void TearDown() override
    {
        m_window.reset();
        m_facade->UninitController();
        delete m_facade;
        OxelGUIToolkitSim::Reset();
        AlarmFilterDlgTest::TearDown();
    }

    // A face alarm of the camera, with a picture so that it would show.
    bool Queues(int camera)
    {
        const std::size_t before = m_window->QueuedAlarms();
        static unsigned char bytes[4] = {1, 2, 3, 4};
        Tessel::FaceContrastAlarmInfo alarm;
        alarm.uiCameraID = m_cameras[static_cast<std::size_t>(camera)]->GetID();
        tessel::AlarmPictureBufferInfo picture;
        picture.pPicData = bytes;
        picture.uiPicLen = sizeof(bytes);
        alarm.vecPicBufferInfo.push_back(picture);
        m_window->OnNewAlarmCome(alarm);
        return m_window->QueuedAlarms() > before;
    }

    void Filter(const char* uncheck, OxelGUIToolkitSim::Answer answer)
    {
        Tessel::CAlarmFilterDlg& dialog = *m_window->FilterDialog();
        OxelGUIToolkitSim::PushAction(
            [&dialog, uncheck](QDialog&)
            {
                Tessel::CAlarmFilterCameraModel& model = *dialog.GetModel();
                for (const char* name : {"Office", "Lobby"})
                {
                    if (std::string(uncheck).find(name) != std::string::npos)
                    {
                        Set(model, Group(model, name), Qt::Unchecked);
                    }
                }
            });
        OxelGUIToolkitSim::PushAnswer(answer);
        QMetaObject::invokeMethod(m_window->findChild<QPushButton*>(QStringLiteral("btnAlarmFilter")), "click");
    }

    // Shows a frequent person of the camera and presses its tile's "More".
    void AskDetails(unsigned int cameraID)
    {
        static unsigned char bytes[4] = {1, 2, 3, 4};
        Tessel::HighFrequencyAlarmInfo person;
        person.uiCameraID = cameraID;
        // As the alarm model fills it: null for an unknown camera.
        person.pCamera = m_facade->GetICameraByID(cameraID);
        tessel::AlarmPictureBufferInfo picture;
        picture.pPicData = bytes;
        picture.uiPicLen = sizeof(bytes);
        person.vecPicBufferInfo.push_back(picture);
        m_window->OnNewHighFrequencyAlarmCome(person);
        m_window->OnHFPDTimerAlarm();
        m_window->HFPDTiles()[static_cast<std::size_t>(m_window->HFPDFillCount() - 1)]->MoreButton()->click();
    }

    static QStringList Notices()
    {
        QStringList texts;
        for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice))
        {
            texts << shown.text;
        }
        return texts;
    }

    CPublicClientController* m_facade = nullptr;
    std::unique_ptr<Tessel::CAlameForFaceContrastDlg> m_window;
};

TEST_F(FaceWindowActionsTest, AnAcceptedFilterDecidesTheAlarmsThatFollowAndACancelledOneChangesNothing)
{
    EXPECT_TRUE(Queues(0));
    Filter("Office", OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_FALSE(Queues(1));
    EXPECT_TRUE(Queues(2));
    EXPECT_EQ(m_window->QueuedAlarms(), 2U) << "what was queued stays";
    Filter("Lobby", OxelGUIToolkitSim::Answer::Cancel);
    EXPECT_TRUE(Queues(3));
    Filter("Lobby", OxelGUIToolkitSim::Answer::Close);
    EXPECT_TRUE(Queues(3));
    Filter("Lobby", OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_FALSE(Queues(3));
    EXPECT_FALSE(Queues(0)) << "no camera checked: no face alarm";
    AskDetails(m_cameras[0]->GetID());
    EXPECT_EQ(m_window->HFPDFillCount(), 1) << "frequent persons still arrive";
}

TEST_F(FaceWindowActionsTest, DetailsOfAFrequentPersonFailWithoutItsCameraAndWithTheDevicesRefusal)
{
    AskDetails(9999);
    EXPECT_EQ(Notices(), QStringList{QStringLiteral("Obtaining details failed.")});
    // Neither camera's device is logged in. Each notice carries the device library's reason: the window made the
    // search manager, so the first request reaches the device as well as one after the manager was asked for.
    AskDetails(m_cameras[0]->GetID());
    OxelGUIToolkit::CObjectSingleton<tessel::CHFPDSearchManager>::Instance(nullptr);
    AskDetails(m_cameras[1]->GetID());
    EXPECT_EQ(Notices(), (QStringList{QStringLiteral("Obtaining details failed."),
                                      QStringLiteral("Obtaining details failed.The device is not logged in."),
                                      QStringLiteral("Obtaining details failed.The device is not logged in.")}));
    EXPECT_EQ(m_window->HFPDDetailView()->GetTitle(),
              QStringLiteral("Details of Frequently Appeared Person Detection"));
    EXPECT_EQ(m_window->HFPDDetailView()->GetUi()->m_pPictureFrame->GetPicNum(), 0) << "the view is never shown empty";
}

TEST_F(FaceWindowActionsTest, TheWindowMakesTheFrequentPersonSearchManagerOnlyWhenNoneExists)
{
    // Details asked from this window reach the devices before the frequent-person page was ever opened.
    tessel::CHFPDSearchManager* made = OxelGUIToolkit::CObjectSingleton<tessel::CHFPDSearchManager>::Current();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), m_window.get());
    m_window.reset();
    EXPECT_EQ(OxelGUIToolkit::CObjectSingleton<tessel::CHFPDSearchManager>::Current(), nullptr) << "it went with it";

    auto* page = new QObject;
    tessel::CHFPDSearchManager* before = OxelGUIToolkit::CObjectSingleton<tessel::CHFPDSearchManager>::Instance(page);
    m_window = std::make_unique<Tessel::CAlameForFaceContrastDlg>();
    EXPECT_EQ(OxelGUIToolkit::CObjectSingleton<tessel::CHFPDSearchManager>::Current(), before);
    EXPECT_EQ(before->parent(), page) << "a manager made before keeps its owner";
    delete page;
}

TEST_F(FaceWindowActionsTest, AStreamChoiceSaysSavedOnlyWhenEveryCameraKeptIt)
{
    Vistrel::CLogicModel* model = m_facade->GetEncodeGroupMgrModel();
    ASSERT_NE(model, nullptr);
    tessel::ICamera* camera = m_facade->GetICameraByID(m_cameras[0]->GetID());
    ASSERT_NE(camera, nullptr);
    const QModelIndex row = model->GetCameraIndexByCameraID(camera->GetCameraID());
    ASSERT_TRUE(row.isValid());
    const QString saved = QStringLiteral("Save successful. It will take effect after reconnecting.");

    m_window->OnSetStreamType({row}, tessel::Stream::SUB_STREAM);
    EXPECT_EQ(camera->GetStreamType(), tessel::Stream::SUB_STREAM);
    EXPECT_EQ(Notices(), QStringList{saved});

    // Type 6 is no stream a camera takes: it keeps the sub stream, and the operator is not told it was saved.
    m_window->OnSetStreamType({row}, static_cast<tessel::Stream::StreamType>(6));
    EXPECT_EQ(camera->GetStreamType(), tessel::Stream::SUB_STREAM);
    EXPECT_EQ(Notices(), (QStringList{saved, QStringLiteral("Save failed.")}));

    // The same for a group: every camera that could take it does, and the failure is told.
    m_window->OnSetStreamType({row.parent()}, static_cast<tessel::Stream::StreamType>(6));
    EXPECT_EQ(Notices().back(), QStringLiteral("Save failed."));
    m_window->OnSetStreamType({row.parent()}, tessel::Stream::MAIN_STREAM);
    EXPECT_EQ(camera->GetStreamType(), tessel::Stream::MAIN_STREAM);
    EXPECT_EQ(Notices().back(), saved);
    EXPECT_EQ(Notices().size(), 4);
}

// The tree's stream menu marks the type of one camera, or of one group whose cameras share it; two items get no
// answer and no change; the shrink buttons fold the camera panel and the capture strip; hiding and showing the
// window again keeps the confirmed camera filter.
TEST_F(FaceWindowActionsTest, TheStreamMenuShrinkButtonsAndAShowingAgainKeepTheirParts)
{
    Vistrel::CLogicModel* model = m_facade->GetEncodeGroupMgrModel();
    ASSERT_NE(model, nullptr);
    auto* tree = m_window->findChild<CFCtrastTreeView*>(QStringLiteral("pCameraTreeViewWidget"));
    ASSERT_NE(tree, nullptr);
    QAction* mainEntry = nullptr;
    QAction* subEntry = nullptr;
    for (QAction* action : tree->GroupView()->findChildren<QAction*>())
    {
        (action->text() == QLatin1String("Main Stream") ? mainEntry : subEntry) = action;
    }
    ASSERT_NE(mainEntry, nullptr);
    ASSERT_NE(subEntry, nullptr);
    const auto row = [&](int camera) { return model->GetCameraIndexByCameraID(m_cameras[camera]->GetID()); };
    const auto camera = [&](int which) { return m_facade->GetICameraByID(m_cameras[which]->GetID()); };
    ASSERT_TRUE(row(0).isValid());
    ASSERT_EQ(row(0).parent(), row(1).parent()) << "the first two cameras share a group";
    const auto marks = [&] { return std::make_pair(mainEntry->isChecked(), subEntry->isChecked()); };

    ASSERT_TRUE(camera(0)->SetStreamType(tessel::Stream::SUB_STREAM));
    m_window->OnGetStreamType({row(0)});
    EXPECT_EQ(marks(), std::make_pair(false, true)) << "one camera on the sub stream";
    m_window->OnGetStreamType({row(0).parent()});
    EXPECT_EQ(marks(), std::make_pair(false, false)) << "a group of main and sub streams";
    ASSERT_TRUE(camera(1)->SetStreamType(tessel::Stream::SUB_STREAM));
    m_window->OnGetStreamType({row(0).parent()});
    EXPECT_EQ(marks(), std::make_pair(false, true)) << "a group all on the sub stream";
    ASSERT_TRUE(camera(0)->SetStreamType(tessel::Stream::MAIN_STREAM));
    m_window->OnGetStreamType({row(0), row(1)});
    EXPECT_EQ(marks(), std::make_pair(false, true)) << "two items: no answer";
    m_window->OnSetStreamType({row(0), row(1)}, tessel::Stream::SUB_STREAM);
    EXPECT_EQ(camera(0)->GetStreamType(), tessel::Stream::MAIN_STREAM) << "two items: nothing stored";
    EXPECT_TRUE(Notices().isEmpty());

    m_window->show();
    auto* cameras = m_window->findChild<QWidget*>(QStringLiteral("widgetCamera"));
    auto* strip = m_window->findChild<QWidget*>(QStringLiteral("widgetSnap"));
    auto* shrink = m_window->findChild<QPushButton*>(QStringLiteral("pBtnShrink"));
    auto* shrinkBottom = m_window->findChild<QPushButton*>(QStringLiteral("pBtnShrinkBottom"));
    for (const auto& [panel, button, picture] : {std::make_tuple(cameras, shrink, QStringLiteral("SepShow.png")),
                                                 std::make_tuple(strip, shrinkBottom, QStringLiteral("SepShowH.png"))})
    {
        SCOPED_TRACE(button->objectName().toStdString());
        const QString shown = QString(picture).replace(QStringLiteral("Show"), QStringLiteral("Hide"));
        EXPECT_TRUE(button->styleSheet().contains(shown));
        button->click();
        EXPECT_FALSE(panel->isVisible());
        EXPECT_TRUE(button->styleSheet().contains(picture));
        button->click();
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(button->styleSheet().contains(shown));
    }

    Filter("Office", OxelGUIToolkitSim::Answer::Confirm);
    const QVector<unsigned int> confirmed = m_window->CameraFilter();
    EXPECT_EQ(confirmed.size(), 2);
    m_window->EnableFunction(false);
    m_window->EnableFunction(true);
    EXPECT_EQ(m_window->CameraFilter(), confirmed) << "only the first showing takes every camera";
}

// The check-box tree on a plain model whose header allows two checked cameras.
class CheckBoxTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"A", "B"})
        {
            auto* group = new QStandardItem(QString::fromLatin1(name));
            group->setData(1, 657);
            // The tree writes the marks by its rules; the item view must not toggle them as well.
            group->setFlags(group->flags() & ~Qt::ItemIsUserCheckable);
            for (int i = 0; i < 3; ++i)
            {
                auto* camera = new QStandardItem(QStringLiteral("%1%2").arg(QString::fromLatin1(name)).arg(i));
                camera->setData(6, 657);
                camera->setFlags(camera->flags() & ~Qt::ItemIsUserCheckable);
                camera->setData(static_cast<int>(Qt::Unchecked), Qt::CheckStateRole);
                group->appendRow(camera);
            }
            m_model.appendRow(group);
        }
        m_model.setHorizontalHeaderItem(0, new QStandardItem());
        m_model.setHeaderData(0, Qt::Horizontal, 2, 365);
        m_view.setModel(&m_model);
        m_view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_view.resize(300, 400);
        m_view.expandAll();
        m_view.show();
    }

    void Click(const QModelIndex& index, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mouseClick(m_view.viewport(), Qt::LeftButton, keys, m_view.CheckIndicatorRect(index).center());
    }

    int State(int group, int camera) const
    {
        return m_model.index(camera, 0, m_model.index(group, 0)).data(Qt::CheckStateRole).toInt();
    }

    QStandardItemModel m_model;
    Tessel::CCheckBoxHeatMapGroupView m_view;
};

TEST_F(CheckBoxTreeTest, CheckingStopsAtTheHeadersLimitAndAFullTreeOnlyUnchecks)
{
    const QModelIndex a = m_model.index(0, 0);
    Click(a);
    EXPECT_EQ(State(0, 0), 2);
    EXPECT_EQ(State(0, 1), 2);
    EXPECT_EQ(State(0, 2), 0) << "the third would pass the limit";
    EXPECT_EQ(m_view.CheckedCameraCount(), 2);
    Click(m_model.index(0, 0, m_model.index(1, 0)));
    EXPECT_EQ(State(1, 0), 0) << "a full tree does not check";
    Click(m_model.index(0, 0, a));
    EXPECT_EQ(State(0, 0), 0) << "but unchecks";
    Click(m_model.index(2, 0, a), Qt::ControlModifier);
    EXPECT_EQ(State(0, 2), 2) << "Control clicks as a plain click";
    Click(m_model.index(1, 0, a), Qt::AltModifier);
    EXPECT_EQ(State(0, 1), 2) << "another modifier changes nothing";
}

TEST_F(CheckBoxTreeTest, ShiftAppliesToTheSelectedRows)
{
    m_model.setHeaderData(0, Qt::Horizontal, 10, 365);
    const QModelIndex a = m_model.index(0, 0);
    const QModelIndex b = m_model.index(1, 0);
    m_view.selectionModel()->select(m_model.index(0, 0, a), QItemSelectionModel::Select);
    m_view.selectionModel()->select(m_model.index(2, 0, b), QItemSelectionModel::Select);
    QSignalSpy told(&m_view, &Tessel::CCheckBoxHeatMapGroupView::SignalSendModelIndex);
    // The release alone, so the selection stays as made.
    QMouseEvent release(QEvent::MouseButtonRelease, m_view.CheckIndicatorRect(m_model.index(0, 0, a)).center(),
                        Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    QApplication::sendEvent(m_view.viewport(), &release);
    EXPECT_EQ(State(0, 0), 2);
    EXPECT_EQ(State(1, 2), 2);
    EXPECT_EQ(m_view.CheckedCameraCount(), 2);
    QApplication::sendEvent(m_view.viewport(), &release);
    EXPECT_EQ(m_view.CheckedCameraCount(), 0) << "all checked: all are unchecked";
    EXPECT_EQ(told.count(), 0) << "a Shift release tells no row";
}
} // namespace
} // namespace tessel::test
