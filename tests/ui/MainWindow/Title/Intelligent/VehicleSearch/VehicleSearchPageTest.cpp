// The vehicle search page over a simulated recorder and camera of a demo site: the vocabulary, the camera
// tree's model, the request each search sends, the pages and tiles, the result detail, the removals and the
// picture export.

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/AlarmEvent/AlarmSiteTest.h"

#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/SmartPictureVehicleORVIXDlg.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/SmartPictureVehicleORVIXInterface.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleDataPublic.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleORVIXModel.h"
#include "ui_PageControllerUi.h"
#include "ui_SmartPictureVehicleORVIXDlg.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <DaxoUtils/DaxoUtils.h>
#include <DaxoUtils/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Rekmo/Sim.h>
#include <Tamber/Error.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using Tessel::CSmartPictureVehicleORVIXDlg;
using Tessel::CVehicleDataPublic;
using Tessel::CVehicleORVIXModel;
using ::testing::ElementsAre;

// Exercises the vehicle search page against a simulated recorder and camera, and tests its
// vocabulary, its entry object and its export names without a site. The page fixture writes a site
// file, starts it and builds the page, and its helpers tick cameras, press Search and count the
// tiles shown. What was sent is read back from the simulator as the last request, and what the
// operator was told from the toolkit's list of shown notices. Results may arrive after Search
// returns, so cases wait for the expected number of tiles before they use them. The simulators and
// the language setting are shared by the process, so the fixture resets the simulators and table
// rows clear the notices they compare.
constexpr const char* kNvr = "192.0.2.11";

// Journal entries of one name.
std::size_t Calls(const std::string& name)
{
    const std::vector<std::string> names = Journal::Names();
    return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
}

// Gives the notice texts in the order they were shown since the last reset. Cases that expect an
// exact list reset the toolkit first, or an earlier notice would be counted with it.
QStringList Notices()
{
    QStringList texts;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice))
    {
        texts << shown.text;
    }
    return texts;
}

Vistrel::CClientConfigManager* Config()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance();
}

// Answers the folder chooser with `path` as the operator does: opening the folder and accepting it. selectFile()
// would not do: it opens the parent and leaves the name field alone once that field has the focus, which depends
// on when the dialog was activated, and the export then lands in the parent folder.
void ChooseFolder(QFileDialog* dialog, const QString& path)
{
    // The worst case for the old way, whatever the timing: the name field has the focus.
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
    {
        // A widget gets the keyboard focus only in the active window, so the dialog is activated
        // before the name field asks for it.
        QApplication::setActiveWindow(dialog);
        name->setFocus();
        EXPECT_TRUE(name->hasFocus());
    }
    dialog->setDirectory(path);
    // The selection must be the folder itself. If it were the parent, the files would be written
    // there and the checks on the folder would fail with no hint of the cause.
    EXPECT_EQ(dialog->selectedFiles(), QStringList{QDir(path).absolutePath()})
        << dialog->selectedFiles().join(",").toStdString();
    // QFileDialog makes accept() protected. Calling it through the base class is allowed, and
    // being virtual it still runs the file dialog's own version.
    static_cast<QDialog*>(dialog)->accept();
}

// Every source text of the vocabulary's context comes back marked.
class CMarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        // A null string for other contexts tells Qt that there is no translation here, so those
        // texts stay as they are.
        return QByteArray(context) == "Tessel::CVehicleDataPublic" ? QStringLiteral("~") + source : QString();
    }
    // The base class calls itself empty until a file is loaded. This translator answers from code,
    // so it has to say that it has content.
    bool isEmpty() const override { return false; }
};
} // namespace

TEST(VehicleDataPublicTest, TheBrandListColoursAndModelsFollowTheVocabulary)
{
    CVehicleDataPublic data(nullptr);
    QStandardItemModel model;
    data.InitVehicleBrand(&model);
    // The count includes the two leading entries, ALL and Other; the brands follow from the third
    // row on.
    ASSERT_EQ(model.rowCount(), 247);
    EXPECT_EQ(model.item(0)->text(), "ALL");
    EXPECT_EQ(model.item(1)->text(), "Other");
    EXPECT_EQ(model.item(246)->text(), "Motorcycle");
    EXPECT_FALSE(model.item(3)->isEditable());

    std::vector<Tessel::_CAR_MAPPING_LOGO_> brands;
    data.GetVehicleBrandMap(brands);
    ASSERT_EQ(brands.size(), 247u);
    // Returns a zero-based index, or -1 for a code without an entry. The comparison adds 1, so BMW
    // at index 14 gives position 15 and a missing code gives 0.
    const auto byCode = [&](int code) -> int
    {
        for (std::size_t i = 0; i < brands.size(); ++i)
        {
            if (brands[i].iCode == code)
            {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    struct Row
    {
        int code;
        int position; // 1-based, 0: none
        const char* name;
    };
    // Codes have gaps, so a position cannot be computed from a code: sixteen codes lead from 1037
    // at 15 to 1053, which stands at 30 and not 31 because 1052 has no entry. Names are not unique
    // either, as 1552 and 1553 share one; the code tells them apart.
    const Row rows[] = {{65535, 1, "ALL"},
                        {0, 2, "Other"},
                        {1025, 3, "AC Schnitzer"},
                        {1037, 15, "BMW"},
                        {1053, 30, "Volkswagen"},
                        {1552, 147, "Dongfeng"},
                        {1553, 148, "Dongfeng"},
                        {1680, 247, "Motorcycle"},
                        {1052, 0, ""},
                        {1166, 0, ""},
                        {1536, 0, ""},
                        {1661, 0, ""}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(byCode(row.code) + 1, row.position);
        // Position 0 means that no entry exists, and subtracting 1 from it would index outside the
        // list.
        if (row.position > 0)
        {
            EXPECT_EQ(brands[static_cast<std::size_t>(row.position - 1)].strName, row.name);
        }
    }

    OxelGUIToolkit::CComboBox colours;
    OxelGUIToolkit::CComboBox models;
    data.InitVehicleColor(&colours);
    data.InitVehicleType(&models);
    ASSERT_EQ(colours.count(), 16);
    ASSERT_EQ(models.count(), 16);
    // The entry is found by its keyword, and the text shown may differ from it, as with deepGray
    // and Dark Grey. Requests carry the keyword.
    EXPECT_EQ(colours.itemText(colours.findData(QStringLiteral("deepGray"))), "Dark Grey");
    EXPECT_EQ(models.itemText(models.findData(QStringLiteral("SUVMPV"))), "SUV/MPV");
    for (const OxelGUIToolkit::CComboBox* box : {&colours, &models})
    {
        EXPECT_EQ(box->itemText(0), "All");
        // The first choice has an empty keyword, which puts no condition on colour or model into a
        // request.
        EXPECT_EQ(box->itemData(0).toString(), QString());
        EXPECT_EQ(box->itemData(0, Qt::ToolTipRole).toString(), "All");
    }
}

TEST(VehicleDataPublicTest, ATranslationChangesTheNamesButNotTheCodesOrKeywords)
{
    CMarkingTranslator translator;
    // Installed before the vocabulary is asked for its lists, so the names come back with the mark
    // in front.
    QCoreApplication::installTranslator(&translator);
    // The guard removes the translator even when an assertion leaves the test early; otherwise
    // later tests would see marked names.
    const CScopeGuard uninstall([&] { QCoreApplication::removeTranslator(&translator); });
    CVehicleDataPublic data(nullptr);
    std::vector<Tessel::_CAR_MAPPING_LOGO_> brands;
    data.GetVehicleBrandMap(brands);
    ASSERT_EQ(brands.size(), 247u);
    EXPECT_EQ(brands[14].strName, "~BMW");
    // The code next to the translated name is unchanged. A search sends the code, so it must not
    // depend on the language.
    EXPECT_EQ(brands[14].iCode, 1037);
    QStandardItemModel model;
    data.InitVehicleBrand(&model);
    EXPECT_EQ(model.item(246)->text(), "~Motorcycle");
    OxelGUIToolkit::CComboBox colours;
    data.InitVehicleColor(&colours);
    EXPECT_EQ(colours.itemText(colours.findData(QStringLiteral("deepGray"))), "~Dark Grey");
}

TEST(VehicleSearchEntryTest, TheEntryNamesItselfAndMakesItsPageOnce)
{
    Tessel::CSmartPictureVehicleORVIXInterface entry;
    EXPECT_EQ(entry.GetFrameID(), "SmartPictureVehicleORVIX");
    EXPECT_EQ(entry.GetPanelName(), "Vehicle Search");
    EXPECT_EQ(entry.GetPanelDescription(), "Vehicle Recognition Pictures.");
    EXPECT_EQ(entry.GetTabName(), "Vehicle Search");
    EXPECT_EQ(entry.GetMenuName(), "Vehicle Search");
    EXPECT_FALSE(entry.GetPanelIcon().isNull());
    EXPECT_FALSE(entry.GetTabIcon().isNull());
    EXPECT_FALSE(entry.GetMenuIcon().isNull());
    // InitUi has not been called, so there is no page yet, while names and icons are available
    // without one.
    EXPECT_EQ(entry.GetOperatorView(), nullptr);
    EXPECT_TRUE(entry.ShowView());
    EXPECT_FALSE(entry.IsWorking());
    EXPECT_TRUE(entry.GetWorkInfomation().isEmpty());
}

TEST(VehicleExportNameTest, NamesKeepTheJpgRuleTheCounterAndTheFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString base = folder.path() + "/";
    // An existing file of the name forces the numbered form in the first two calls.
    QFile taken(base + "a.jpg");
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    int counter = 0;
    // The counter goes behind the name as given and .jpg follows: a becomes a0.jpg, then a.jpg
    // becomes a.jpg1.jpg. Each use raises the counter, so it stands at 2 afterwards.
    EXPECT_EQ(CSmartPictureVehicleORVIXDlg::ExportFileName(base, "a", counter), base + "a0.jpg");
    EXPECT_EQ(CSmartPictureVehicleORVIXDlg::ExportFileName(base, "a.jpg", counter), base + "a.jpg1.jpg");
    EXPECT_EQ(counter, 2);
    // The ending is compared with its case, so .JPG does not count as one and .jpg is added. The
    // name is free, so the counter is not used.
    EXPECT_EQ(CSmartPictureVehicleORVIXDlg::ExportFileName(base, "b.JPG", counter), base + "b.JPG.jpg");
    // Device names never lead elsewhere.
    EXPECT_EQ(CSmartPictureVehicleORVIXDlg::ExportFileName(base, "../up", counter), base + "__up.jpg");
    EXPECT_EQ(CSmartPictureVehicleORVIXDlg::ExportFileName(base, "a/b", counter), base + "a_b.jpg");
    // An empty name gives an empty result and not a file called just .jpg, so a caller can
    // recognise it.
    EXPECT_EQ(CSmartPictureVehicleORVIXDlg::ExportFileName(base, "", counter), QString());
    EXPECT_EQ(counter, 2);
}

// Each case gets a fresh page over two devices. Two cameras on one recorder and one on a separate
// camera allow searches over several channels of a device as well as the forbidden mix of devices.
class VehicleSearchPageTest : public CAlarmSiteTest
{
protected:
    void SetUp() override
    {
        // The search controller looks at the device's search every 500 ms; the cases wait for the search, not for
        // the step.
        OxelGUIToolkitSim::SetLongestWait(20);
        CAlarmSiteTest::SetUp();
        // The site file has to exist before the site is started below. The recorder's address
        // equals kNvr, under which SetPerCamera changes its answers; until then it returns 30
        // vehicles for each camera and the office camera 4.
        WriteFile("SimSite.xml",
                  "<SimSite><Device Kind=\"NetworkRecorder\" Name=\"Lobby NVR\" Address=\"192.0.2.11\" Port=\"8000\" "
                  "User=\"admin\" Password=\"Veh.Nvr-2031\" Serial=\"V1\" Added=\"1\">"
                  "<Channel No=\"1\" Name=\"Entrance\"/><Channel No=\"2\" Name=\"Reception\"/>"
                  "<PictureSearch Road=\"VehicleORVIX\" PerCamera=\"30\"/></Device>"
                  "<Device Kind=\"FixedCamera\" Name=\"Office Camera\" Address=\"192.0.2.21\" Port=\"8000\" "
                  "User=\"admin\" Password=\"Veh.Ipc-2031\" Serial=\"V2\" Added=\"1\">"
                  "<Channel No=\"1\" Name=\"Open Office\"/>"
                  "<PictureSearch Road=\"VehicleORVIX\" PerCamera=\"4\"/></Device></SimSite>");
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        StartRoad(2);
        // A fatal failure inside StartRoad leaves only that function, so SetUp has to look for it
        // before building a page on a site that did not start.
        if (HasFatalFailure())
        {
            return;
        }
        Chinese(false);
        Make();
    }

    void TearDown() override
    {
        // The page goes first, while the site and the simulators that it uses are still there.
        m_page.reset();
        CAlarmSiteTest::TearDown();
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        // The shortened wait is a setting of the whole process and is put back for the tests that
        // follow.
        OxelGUIToolkitSim::SetLongestWait(0);
    }

    // Writes the language switch into the client configuration. Cases that need the appearance
    // conditions switch it on and then call Make, so that the form is built in that language.
    void Chinese(bool on) { ASSERT_TRUE(Config()->SaveConfigXml(0, on ? "1" : "0", true)); }

    void Make()
    {
        // The new page is built before the old one is deleted by the assignment. References from
        // Ui() or Model() and indexes from Node() belong to the old page and must be fetched again
        // after this.
        m_page = std::make_unique<CSmartPictureVehicleORVIXDlg>();
        m_page->resize(1138, 820);
        // The page is shown and its events are handled so that the layout gives the grid a real
        // size, from which the tile size is worked out.
        m_page->show();
        QCoreApplication::processEvents();
        // A range of one day up to now, so that a case which does not care about times passes the
        // check that start lies before end.
        Ui().m_pStartDateTime->setDateTime(QDateTime::currentDateTime().addDays(-1));
        Ui().m_pEndDateTime->setDateTime(QDateTime::currentDateTime());
    }

    Ui::CSmartPictureVehicleORVIXDlg& Ui() { return *m_page->GetUi(); }
    CVehicleORVIXModel& Model() { return *m_page->GetCameraModel(); }

    // The model row of a camera ("<channel>_<device>").
    QModelIndex Node(const QString& name, const QModelIndex& parent = QModelIndex())
    {
        // Searches depth first and returns the first row whose text is the name. A row without
        // children ends the recursion, and an invalid index means that the name is nowhere below
        // the parent.
        for (int row = 0; row < Model().rowCount(parent); ++row)
        {
            const QModelIndex index = Model().index(row, 0, parent);
            if (index.data().toString() == name)
            {
                return index;
            }
            const QModelIndex below = Node(name, index);
            if (below.isValid())
            {
                return below;
            }
        }
        return QModelIndex();
    }

    // Ticking alone changes only the model. With `click` the page is also told of the tree click,
    // which makes the camera current and lets the page learn what the device can do, such as
    // searching several channels. Cases on the missing capability pass false.
    void Tick(const QString& name, bool click = true)
    {
        const QModelIndex index = Node(name);
        ASSERT_TRUE(index.isValid()) << name.toStdString();
        Model().setData(index, Qt::Checked, Qt::CheckStateRole);
        if (click)
        {
            m_page->OnCameraTreeIndexSelected(index);
        }
    }

    void Search()
    {
        // Handles the events already waiting, but the results may come later. Callers that need
        // tiles follow with WaitFor.
        m_page->OnBtnSearch();
        QCoreApplication::processEvents();
    }

    // The detail line as one line: each entry is on a row of its own.
    QString DetailLine() { return Ui().m_pLabelDetail->text().replace(QLatin1Char('\n'), QString()); }

    // The tiles the grid shows: a whole device page fits on one grid page.
    int Tiles() { return Ui().m_pPicResultFrame->GetShownLabels().size(); }

    void SetPerCamera(const char* address, unsigned int count)
    {
        // Takes effect from the next request on; tiles already shown stay. The count is for one
        // camera, so two ticked cameras with 2 each give 4 results.
        RekmoSim::PictureAnswer answer;
        answer.perCamera = count;
        RekmoSim::SetPictureAnswer(address, kPort, RekmoSim::PictureRoad::VehicleORVIX, answer);
    }

    // Exports the checked tiles into the folder, answering the folder chooser.
    void ExportInto(const QString& folder)
    {
        // The export blocks in the folder chooser, so nothing after it in this function can answer
        // the dialog. The timer still fires inside the dialog's own event loop and finds it there
        // as the active modal widget.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout,
                         [&]
                         {
                             if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                             {
                                 ChooseFolder(dialog, folder);
                             }
                         });
        answer.start(20);
        m_page->OnExportBtnClicked();
        // Stopped once the export is back, so that a later dialog is not answered by mistake.
        answer.stop();
    }

    std::unique_ptr<CSmartPictureVehicleORVIXDlg> m_page;
};

TEST_F(VehicleSearchPageTest, TheFormStartsEmptyWithItsDefaults)
{
    // The appearance conditions are hidden outside Chinese, which the fixture sets; the second
    // half of the test builds the page in Chinese and finds them shown.
    EXPECT_TRUE(Ui().m_pCheckBoxVehicleType->isHidden());
    EXPECT_TRUE(Ui().stackedWidget->isHidden());
    EXPECT_EQ(Ui().m_pSearchNumLineEdit->text(), "1000");
    EXPECT_EQ(Ui().m_pSearchNumLineEdit->toolTip(), "Optional. If specified, it should be between 0 and 2147483647.");
    for (QWidget* button : {static_cast<QWidget*>(Ui().m_pBtn_Export), static_cast<QWidget*>(Ui().m_pBtn_SelectAll),
                            static_cast<QWidget*>(Ui().m_pBtn_PicExport), static_cast<QWidget*>(Ui().m_pBtn_Return)})
    {
        EXPECT_TRUE(button->isHidden()) << button->objectName().toStdString();
    }
    // An empty result still counts as one page, so the page controller does not show zero pages.
    EXPECT_EQ(Ui().m_pPageController->GetPageCount(), 1);
    const QVariant header = Model().headerData(0, Qt::Horizontal, Qt::EditRole);
    EXPECT_EQ(header.toString(), "All");
    // 129 is Qt's AlignLeft, 1, together with AlignVCenter, 128.
    EXPECT_EQ(Model().headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    EXPECT_EQ(Model().headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 0);
    EXPECT_TRUE(Model().headerData(0, Qt::Horizontal, 386).toBool());
    EXPECT_EQ(Model().headerData(0, Qt::Horizontal, 365).toInt(), 1024);

    Chinese(true);
    Make();
    EXPECT_FALSE(Ui().m_pCheckBoxVehicleType->isHidden());
    EXPECT_FALSE(Ui().stackedWidget->isHidden());
    EXPECT_EQ(Ui().m_pTableViewLogo->model()->rowCount(), 247);
}

TEST_F(VehicleSearchPageTest, TheModelWalksCheckedNodesInTreeOrder)
{
    const QModelIndex recorder = Node("Entrance_Lobby NVR").parent();
    ASSERT_TRUE(recorder.isValid());
    // Ticked in the reverse of their order in the tree. The list below must come back in tree
    // order, so the order of ticking has no influence.
    Tick("Reception_Lobby NVR", false);
    Tick("Entrance_Lobby NVR", false);
    QVector<tessel::CameraStruct> cameras;
    Model().GetCheckedCameraStructs(cameras);
    ASSERT_EQ(cameras.size(), 2);
    EXPECT_EQ(cameras[0].strCameraName, "Entrance_Lobby NVR");
    EXPECT_EQ(cameras[1].strCameraName, "Reception_Lobby NVR");
    QVector<unsigned int> groups;
    Model().GetCheckedGroupIDs(groups);
    // Both cameras hang under the same recorder, so two ticked cameras give one group.
    EXPECT_EQ(groups.size(), 1);
    // An unchecked group hides the ticks below it.
    Model().setData(recorder, Qt::Unchecked, Qt::CheckStateRole);
    Model().setData(Node("Entrance_Lobby NVR"), Qt::Checked, Qt::CheckStateRole);
    // Ticking the camera may have ticked its group again. The rule about hidden ticks is checked
    // only when the group is in fact still unchecked.
    if (Model().data(recorder, Qt::CheckStateRole).toInt() == Qt::Unchecked)
    {
        Model().GetCheckedCameraStructs(cameras);
        EXPECT_TRUE(cameras.isEmpty());
    }
    Model().ResetCheckState();
    Model().GetCheckedCameraStructs(cameras);
    EXPECT_TRUE(cameras.isEmpty());
}

TEST_F(VehicleSearchPageTest, EveryNodeHasACheckBoxAndARemovalNamesTheFirstRemovedCameraOnly)
{
    const QModelIndex entrance = Node("Entrance_Lobby NVR");
    const QModelIndex recorder = entrance.parent();
    ASSERT_TRUE(recorder.isValid());
    // The tree draws an empty box on rows never ticked, groups and cameras alike.
    struct Probe : QStyledItemDelegate
    {
        using QStyledItemDelegate::initStyleOption;
    } probe;
    // The view shows a sorting proxy over the camera model. An index of the camera model means
    // nothing to the view until it is mapped, and the delegate has to be asked with the mapped
    // one.
    const auto* shown = qobject_cast<const QSortFilterProxyModel*>(Ui().m_pCameraTreeView->model());
    ASSERT_NE(shown, nullptr);
    for (const QModelIndex& node : {recorder, entrance})
    {
        const QVariant state = Model().data(node, Qt::CheckStateRole);
        // Validity is checked on its own because an invalid value also converts to 0, the number
        // for unchecked. Qt draws a check box only when the role returns a valid value.
        EXPECT_TRUE(state.isValid());
        EXPECT_EQ(state.toInt(), Qt::Unchecked);
        const QModelIndex row = shown->mapFromSource(node);
        ASSERT_TRUE(row.isValid());
        QStyleOptionViewItem option;
        option.initFrom(Ui().m_pCameraTreeView);
        probe.initStyleOption(&option, row);
        EXPECT_TRUE(option.features & QStyleOptionViewItem::HasCheckIndicator);
        EXPECT_EQ(option.checkState, Qt::Unchecked);
    }

    QList<unsigned int> removed;
    const QMetaObject::Connection watch = QObject::connect(&Model(), &CVehicleORVIXModel::SignalCameraRemoved,
                                                           [&](unsigned int id) { removed.append(id); });
    const CScopeGuard unwatch([&] { QObject::disconnect(watch); });
    struct Row
    {
        const char* name;
        QModelIndex parent;
        int first;
        int last;
        QList<unsigned int> expected;
    };
    const unsigned int entranceID = entrance.data(Tessel::StatisticsTree::kCameraIDRole).toUInt();
    // Removing the range with both cameras reports the first one's ID alone. Removing the
    // recorder's row reports nothing, because the removed row itself is a group and not a camera.
    const Row rows[] = {
        {"both cameras", recorder, 0, Model().rowCount(recorder) - 1, {entranceID}},
        {"the group", recorder.parent(), recorder.row(), recorder.row(), {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        removed.clear();
        // The handler is called directly and no row is really removed, so the indexes of the
        // second row of the table remain usable.
        Model().OnRowsAboutToBeRemoved(row.parent, row.first, row.last);
        EXPECT_EQ(removed, row.expected);
    }
}

TEST_F(VehicleSearchPageTest, TheButtonChecksTheConditionsBeforeAskingTheDevice)
{
    Search();
    EXPECT_THAT(Notices(), ElementsAre("Please select a camera."));

    // Two devices, before the channel rule.
    OxelGUIToolkitSim::Reset();
    // Ticked without a click, so that the page does not learn of the recorder's ability to search
    // several channels, on which the later step depends.
    Tick("Entrance_Lobby NVR", false);
    Tick("Open Office_Office Camera", false);
    Search();
    EXPECT_THAT(Notices(), ElementsAre("Select a device."));

    // Two channels while no capability has said the device searches several.
    OxelGUIToolkitSim::Reset();
    Model().ResetCheckState();
    Tick("Entrance_Lobby NVR", false);
    Tick("Reception_Lobby NVR", false);
    // This is the state the notice depends on: the recorder could search both channels, but the
    // page has not been told so.
    EXPECT_FALSE(m_page->IsMultiChannel());
    Search();
    EXPECT_THAT(Notices(), ElementsAre("The device does not support multiple channels."));

    // Start equal to end.
    OxelGUIToolkitSim::Reset();
    // Both cameras are still ticked and the page still takes the device for a single-channel one.
    // That the time notice comes alone shows that the times are checked before the channels.
    Ui().m_pEndDateTime->setDateTime(Ui().m_pStartDateTime->dateTime());
    Search();
    EXPECT_THAT(Notices(), ElementsAre("The start time can't be later than or equal to end time."));
    // No request at all has been recorded, so the four refusals came from the page before the
    // device was asked.
    EXPECT_FALSE(RekmoSim::LastVehicleRequest().has_value());
}

TEST_F(VehicleSearchPageTest, TheRequestCarriesTheTimesChannelsAndOnlyCheckedAppearance)
{
    Chinese(true);
    Make();
    // Real clicks this time: they load the recorder's abilities, which allows the two channels and
    // fills the list of event types.
    Tick("Entrance_Lobby NVR");
    Tick("Reception_Lobby NVR");
    EXPECT_TRUE(m_page->IsMultiChannel());
    // The recorder's event types, those the page knows, in the device's order.
    ASSERT_EQ(Ui().m_pCmbVehicleEventType->count(), 4);
    EXPECT_EQ(Ui().m_pCmbVehicleEventType->itemText(1), "Vehicle BlackList");
    EXPECT_EQ(Ui().m_pCmbVehicleEventType->itemData(3).toString(), "discardFalseAlarm");
    EXPECT_FALSE(Ui().m_pCmbVehicleEventType->isHidden());

    // Start and end differ in every part down to the seconds, so swapped fields or dropped seconds
    // would show in the request.
    const QDateTime start(QDate::currentDate().addDays(-1), QTime(8, 0, 0));
    const QDateTime end(QDate::currentDate(), QTime(18, 30, 5));
    Ui().m_pStartDateTime->setDateTime(start);
    Ui().m_pEndDateTime->setDateTime(end);
    // The literal is split because a hexadecimal escape takes in as many hexadecimal digits as
    // follow: written in one piece, the A and the digits would be read as part of the last escape.
    Ui().m_pLineEditVehiclePlate->setText(QString::fromUtf8("\xE4\xBA\xAC"
                                                            "A123"));
    Search();
    auto request = RekmoSim::LastVehicleRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->strStartTime, start.toString("yyyy-MM-ddTHH:mm:ss").toStdString());
    EXPECT_EQ(request->strEndTime, end.toString("yyyy-MM-ddTHH:mm:ss").toStdString());
    // The first page starts at result 0 and asks for 25, the number of tiles in the grid of five
    // by five.
    EXPECT_EQ(request->iSearchResultPosition, 0);
    EXPECT_EQ(request->iMaxResults, 25);
    EXPECT_EQ(request->iSearchNumber, 1000);
    EXPECT_FALSE(request->strSearchID.empty());
    ASSERT_EQ(request->vecChannels.size(), 2u);
    EXPECT_EQ(request->vecChannels[0].iChannel, 1);
    EXPECT_EQ(request->vecChannels[1].iChannel, 2);
    // Unchecked: the plate alone, with any brand, colour and model, and no event type.
    ASSERT_EQ(request->vecVehicleModes.size(), 1u);
    EXPECT_EQ(request->vecVehicleModes[0].strPlate, "\xE4\xBA\xAC"
                                                    "A123");
    // -1 stands for any brand, and the empty colour and model likewise set no condition.
    EXPECT_EQ(request->vecVehicleModes[0].iBrand, -1);
    EXPECT_EQ(request->vecVehicleModes[0].strColor, "");
    EXPECT_EQ(request->vecVehicleModes[0].strModel, "");
    EXPECT_TRUE(request->strEventType.empty());
    // Without a plate either: no filter at all.
    Ui().m_pLineEditVehiclePlate->clear();
    Search();
    request = RekmoSim::LastVehicleRequest();
    ASSERT_TRUE(request.has_value());
    // The list itself is empty. An entry without conditions is not sent in its place.
    EXPECT_TRUE(request->vecVehicleModes.empty());
    Ui().m_pLineEditVehiclePlate->setText(QString::fromUtf8("\xE4\xBA\xAC"
                                                            "A123"));

    struct Row
    {
        const char* brand;
        int code; // -2: refused
    };
    // A text that fits no brand is refused. BM is only a part of a name and is let through as any
    // brand, and the full name BMW gives its code 1037. The refused row has to come first: it
    // compares with the last request before the loop, the one without a plate.
    const Row rows[] = {{"Zzz", -2}, {"BM", -1}, {"BMW", 1037}, {"", -1}};
    // Ticking this box is what brings brand, colour, model and event type into the request; until
    // now they were left out.
    Ui().m_pCheckBoxVehicleType->setChecked(true);
    Ui().m_pComboBoxVehicleColor->setCurrentIndex(Ui().m_pComboBoxVehicleColor->findData(QStringLiteral("red")));
    Ui().m_pCmbVehicleEventType->setCurrentIndex(2);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.brand);
        OxelGUIToolkitSim::Reset();
        Ui().m_pLineEditVehicleLogo->setText(QString::fromLatin1(row.brand));
        Search();
        request = RekmoSim::LastVehicleRequest();
        ASSERT_TRUE(request.has_value());
        if (row.code == -2)
        {
            // Nothing new reached the device: the last request is still the one without a plate.
            EXPECT_THAT(Notices(), ElementsAre("Enter the correct vehicle brand."));
            // The plate was filled in again after the last request, so an empty list here proves
            // that no newer request was sent.
            EXPECT_TRUE(request->vecVehicleModes.empty());
            continue;
        }
        ASSERT_TRUE(request.has_value());
        ASSERT_EQ(request->vecVehicleModes.size(), 1u);
        EXPECT_EQ(request->vecVehicleModes[0].iBrand, row.code);
        EXPECT_EQ(request->vecVehicleModes[0].strPlate, "\xE4\xBA\xAC"
                                                        "A123");
        EXPECT_EQ(request->vecVehicleModes[0].strColor, "red");
        EXPECT_EQ(request->vecVehicleModes[0].strModel, "");
        EXPECT_EQ(request->strEventType, "vehicleWhiteList");
    }

    // An emptied count keeps the request's own value.
    Ui().m_pSearchNumLineEdit->clear();
    Search();
    request = RekmoSim::LastVehicleRequest();
    ASSERT_TRUE(request.has_value());
    // Compared with a freshly made request and not with a number, so the test follows the
    // library's own default.
    EXPECT_EQ(request->iSearchNumber, Cravel::VehicleRecognitionSearchDescriptionXML().iSearchNumber);
}

TEST_F(VehicleSearchPageTest, TotalsGiveThePagesAndEachPageAsksTheDeviceAgain)
{
    struct Row
    {
        unsigned int total;
        int pages;
        int firstTiles;
    };
    // The steps around a full page: nothing gives one empty page, 25 fill exactly one page, and
    // one more opens a second.
    const Row rows[] = {{0, 1, 0}, {25, 1, 25}, {26, 2, 25}};
    Tick("Entrance_Lobby NVR");
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.total);
        OxelGUIToolkitSim::Reset();
        // One camera is ticked, so the number per camera is also the total.
        SetPerCamera(kNvr, row.total);
        Search();
        ASSERT_TRUE(WaitFor([&] { return Tiles() == row.firstTiles; })) << Tiles();
        EXPECT_EQ(Ui().m_pPageController->GetPageCount(), row.pages);
        // The comparison works in both directions: the notice has to appear for an empty result
        // and has to be absent for the others.
        EXPECT_EQ(Notices().contains("No file found."), row.total == 0);
        EXPECT_EQ(Ui().m_pBtn_PicExport->isHidden(), row.total == 0);
    }
    // Page 2 of 26.
    m_page->OnChangePage(2);
    ASSERT_TRUE(WaitFor([&] { return Tiles() == 1; })) << Tiles();
    ASSERT_TRUE(RekmoSim::LastVehicleRequest().has_value());
    // Page 2 starts behind the 25 results of page 1. This relies on the last row of the table,
    // whose 26 results leave one for the second page.
    EXPECT_EQ(RekmoSim::LastVehicleRequest()->iSearchResultPosition, 25);
    // Every tile holds the device's picture cut to the tile.
    const OxelGUIToolkit::CPicBaseLabel* tile = Ui().m_pPicResultFrame->GetShownLabels().first();
    EXPECT_TRUE(tile->HasPicture());
    // Five columns and five rows share the grid after 25 pixels of spacing are taken off in each
    // direction.
    EXPECT_EQ(tile->size(),
              QSize((Ui().m_pPicResultFrame->width() - 25) / 5, (Ui().m_pPicResultFrame->height() - 25) / 5));
}

// "Number of Result to Show" caps what the device finds: the total, the pages and the tiles follow it; 0 and an
// emptied edit ask for every match.
TEST_F(VehicleSearchPageTest, TheNumberOfResultsToShowCapsTheTotal)
{
    struct Row
    {
        const char* wanted;
        int total;
        int pages;
        int firstTiles;
    };
    // The recorder has 30 matches and the smaller number wins: 26 gives two pages, with 25 tiles
    // on the first, while 1000 changes nothing. 0 and an empty field both mean no limit.
    const Row rows[] = {{"5", 5, 1, 5}, {"26", 26, 2, 25}, {"1", 1, 1, 1}, {"0", 30, 2, 25}, {"", 30, 2, 25},
                        {"1000", 30, 2, 25}};
    Tick("Entrance_Lobby NVR");
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.wanted);
        OxelGUIToolkitSim::Reset();
        Ui().m_pSearchNumLineEdit->setText(QString::fromLatin1(row.wanted));
        Search();
        // The total is awaited before the tiles. Several rows show 25 tiles, so waiting for the
        // tiles alone could be satisfied by the results of the row before.
        ASSERT_TRUE(WaitFor([&] {
            return Ui().m_pPageController->GetUi()->pSumLabel->text() == QString::number(row.total);
        })) << Ui().m_pPageController->GetUi()->pSumLabel->text().toStdString();
        ASSERT_TRUE(WaitFor([&] { return Tiles() == row.firstTiles; })) << Tiles();
        EXPECT_EQ(Ui().m_pPageController->GetPageCount(), row.pages);
    }
    // The last page of a capped search holds what is left of the cap.
    Ui().m_pSearchNumLineEdit->setText(QStringLiteral("27"));
    Search();
    ASSERT_TRUE(WaitFor([&] { return Tiles() == 25; })) << Tiles();
    m_page->OnChangePage(2);
    // 27 wanted less 25 on the first page leaves 2. Without the cap the page would hold 5 of the
    // recorder's 30.
    ASSERT_TRUE(WaitFor([&] { return Tiles() == 2; })) << Tiles();
}

TEST_F(VehicleSearchPageTest, ARefusedSearchLeavesTheShownResultsAndTheirPages)
{
    SetPerCamera(kNvr, 30);
    struct Row
    {
        const char* name;
        const char* notice;
    };
    const Row rows[] = {{"no camera", "Please select a camera."},
                        {"start equal to end", "The start time can't be later than or equal to end time."}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A new page for each row, since the row before unticked the camera or changed the times.
        Make();
        Tick("Entrance_Lobby NVR");
        Search();
        ASSERT_TRUE(WaitFor([&] { return Tiles() == 25; })) << Tiles();
        ASSERT_EQ(Ui().m_pPageController->GetPageCount(), 2);
        // Clears the notices of the successful search, so that the one of the refused search has
        // to stand alone.
        OxelGUIToolkitSim::Reset();
        if (std::string(row.name) == "no camera")
        {
            Model().ResetCheckState();
        }
        else
        {
            Ui().m_pEndDateTime->setDateTime(Ui().m_pStartDateTime->dateTime());
        }
        Search();
        EXPECT_THAT(Notices(), ElementsAre(row.notice));
        EXPECT_EQ(Tiles(), 25);
        // The results on screen still page: the second page of the same search, under "2/2".
        Ui().m_pPageController->OnNextBtnClicked();
        ASSERT_TRUE(WaitFor([&] { return Tiles() == 5; })) << Tiles();
        EXPECT_EQ(Ui().m_pPageController->GetCurrentPage(), 2);
        EXPECT_EQ(Ui().m_pPageController->GetPageCount(), 2);
        // The page change asks with the conditions of the search on screen and not with those in
        // the form: channel 1 is still named, although the first row has unticked the camera by
        // now.
        const auto request = RekmoSim::LastVehicleRequest();
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->iSearchResultPosition, 25);
        ASSERT_EQ(request->vecChannels.size(), 1u);
        EXPECT_EQ(request->vecChannels[0].iChannel, 1);
    }
}

TEST_F(VehicleSearchPageTest, TheTileInTheShownTilesPlaceOpensOnTheNextPageAndTheNextSearch)
{
    Chinese(true);
    Make();
    SetPerCamera(kNvr, 30);
    Tick("Entrance_Lobby NVR");
    Search();
    ASSERT_TRUE(WaitFor([&] { return Tiles() == 25; })) << Tiles();
    // Serials identify tiles to the page. They are read from the page and not assumed, because a
    // new page of results brings new tiles.
    m_page->OnPictrueClicked(m_page->GetTileSerials().at(0));
    ASSERT_TRUE(DetailLine().contains("Plate No.:B20000  ")) << DetailLine().toStdString();

    // Each road empties the detail; the first tile of what comes next opens on its click.
    struct Row
    {
        const char* name;
        int tiles;
        const char* plate;
    };
    // The simulated plates count up from B20000, so the second page begins with B20025 and a new
    // search with B20000 again.
    const Row rows[] = {{"next page", 5, "Plate No.:B20025  "}, {"new search", 25, "Plate No.:B20000  "}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        if (std::string(row.name) == "next page")
        {
            Ui().m_pPageController->OnNextBtnClicked();
        }
        else
        {
            Search();
        }
        ASSERT_TRUE(WaitFor([&] { return Tiles() == row.tiles; })) << Tiles();
        EXPECT_TRUE(Ui().m_pLabelDetail->text().isEmpty());
        const unsigned int first = m_page->GetTileSerials().at(0);
        // A click on the tile already shown does nothing. The page therefore has to forget the
        // shown tile when its results change, or the tile that takes its place could not be
        // opened.
        m_page->OnPictrueClicked(first);
        EXPECT_EQ(m_page->GetShownSerial(), first);
        EXPECT_TRUE(DetailLine().contains(row.plate)) << DetailLine().toStdString();
    }
}

TEST_F(VehicleSearchPageTest, ADeviceWithoutEventTypesIsSentNone)
{
    Chinese(true);
    Make();
    Tick("Entrance_Lobby NVR");
    ASSERT_EQ(Ui().m_pCmbVehicleEventType->count(), 4);
    // Leaves a choice standing in the list before the device is changed.
    Ui().m_pCmbVehicleEventType->setCurrentIndex(1);
    Model().ResetCheckState();
    // The office camera offers no event types, so the list is hidden. What was chosen for the
    // recorder must not travel into this request.
    Tick("Open Office_Office Camera");
    EXPECT_TRUE(Ui().m_pCmbVehicleEventType->isHidden());
    // The appearance box is ticked, so the event type is missing because of the device and not
    // because the conditions are switched off.
    Ui().m_pCheckBoxVehicleType->setChecked(true);
    Search();
    const auto request = RekmoSim::LastVehicleRequest();
    ASSERT_TRUE(request.has_value());
    ASSERT_EQ(request->vecChannels.size(), 1u);
    ASSERT_EQ(request->vecVehicleModes.size(), 1u);
    EXPECT_EQ(request->strEventType, "");
}

TEST_F(VehicleSearchPageTest, TilesCutTheVehicleToTheTileShape)
{
    Ui().m_pPicResultFrame->setFixedSize(525, 425); // tiles of 100 x 80, a ratio of 1.25
    QCoreApplication::processEvents();
    // Each pixel tells where it is: red and green the column, blue the row.
    QImage picture(1000, 800, QImage::Format_RGB32);
    // The picture carries its own coordinates. Column 473 is stored as red 217 and green 1, and
    // 217 + 256 gives 473 back; the row is kept modulo 256 in blue, so row 380 reads as 124.
    for (int y = 0; y < picture.height(); ++y)
    {
        for (int x = 0; x < picture.width(); ++x)
        {
            picture.setPixel(x, y, qRgb(x % 256, x / 256, y % 256));
        }
    }
    struct Row
    {
        const char* name;
        float x, y, w, h;
        QRect expected; // left and top with bit 1 cleared, width + 16 and height the same way
    };
    // Comparisons with NaN are false, so a check that merely asks whether a value is too large
    // would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // In the row "small, middle" the vehicle is 50 by 40 pixels around column 525 and row 420. A
    // 100 by 80 window around that starts at 475 and 380; clearing the bit worth 2 makes 475 into
    // 473 and leaves 380, and the width becomes 100 + 16 = 116. Rectangles that leave the picture
    // or are not finite give the whole picture.
    const Row rows[] = {
        // Smaller than a tile near the left edge: the tile-sized window starts at 0.
        {"small, left", 0.01f, 0.5f, 0.05f, 0.05f, QRect(0, 380, 116, 80)},
        {"small, middle", 0.5f, 0.5f, 0.05f, 0.05f, QRect(473, 380, 116, 80)},
        // Taller than a tile: the full height and the tile's ratio around it.
        {"taller", 0.5f, 0.1f, 0.05f, 0.5f, QRect(273, 80, 516, 400)},
        // Wider than a tile: the full width and the height of the tile's ratio.
        {"wider", 0.1f, 0.4f, 0.5f, 0.1f, QRect(100, 160, 516, 400)},
        {"past the right edge", 0.9f, 0.1f, 0.2f, 0.1f, QRect(0, 0, 1000, 800)},
        {"not a number", nan, 0.1f, 0.2f, 0.1f, QRect(0, 0, 1000, 800)},
        {"infinite", 0.1f, 0.1f, std::numeric_limits<float>::infinity(), 0.1f, QRect(0, 0, 1000, 800)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const QImage tile = m_page->GetSubVehicleImageZoom(picture, row.x, row.y, row.w, row.h);
        EXPECT_EQ(tile.size(), row.expected.size());
        const QRgb corner = tile.pixel(0, 0);
        // The top left pixel tells where the cut began, so the position is tested and not just the
        // size.
        EXPECT_EQ(qRed(corner) + 256 * qGreen(corner), row.expected.left());
        EXPECT_EQ(qBlue(corner), row.expected.top() % 256);
    }
}

TEST_F(VehicleSearchPageTest, AClickedTileShowsItsPictureLineAndRecordingOnce)
{
    Chinese(true);
    Make();
    SetPerCamera(kNvr, 8);
    Tick("Entrance_Lobby NVR");
    Search();
    ASSERT_TRUE(WaitFor([&] { return Tiles() == 8; })) << Tiles();
    // Read once and used after the language change too, since the results on screen stay the same.
    const QList<unsigned int> serials = m_page->GetTileSerials();
    Journal::Clear();
    m_page->OnPictrueClicked(serials.at(1));
    EXPECT_EQ(m_page->GetShownSerial(), serials.at(1));
    const QString line = DetailLine();
    // Entries end in two spaces. Including them in the comparison makes sure that the value stops
    // there and is not just the beginning of a longer one.
    EXPECT_TRUE(line.startsWith("Camera:Entrance_Lobby NVR  ")) << line.toStdString();
    // The second record of the simulated recorder: "ALFA ROMEO" is not it; brand 1037 is BMW.
    EXPECT_TRUE(line.contains("Vehicle Brand:BMW  ")) << line.toStdString();
    EXPECT_TRUE(line.contains("Vehicle Color:Black  ")) << line.toStdString();
    EXPECT_TRUE(line.contains("Plate No.:B20001  ")) << line.toStdString();
    EXPECT_TRUE(line.contains("Driving Direction:Backward  ")) << line.toStdString();
    EXPECT_FALSE(Ui().m_pLabelDetail->isHidden());
    // The same tile again: nothing.
    const std::size_t downloads = Calls("NET_HTTPCLIENT_ShortLinkExchange");
    m_page->OnPictrueClicked(serials.at(1));
    EXPECT_EQ(Calls("NET_HTTPCLIENT_ShortLinkExchange"), downloads);

    // Outside Chinese the line shows as well: it is where a result's plate and attributes are read.
    Chinese(false);
    // The page is not built again after the language change, so a page already open has to show
    // the line as well.
    m_page->OnPictrueClicked(serials.at(2));
    EXPECT_EQ(m_page->GetShownSerial(), serials.at(2));
    EXPECT_FALSE(Ui().m_pLabelDetail->isHidden());
    EXPECT_TRUE(DetailLine().contains("Plate No.:B20002  ")) << DetailLine().toStdString();
    EXPECT_TRUE(DetailLine().contains("Vehicle Color:Red  ")) << DetailLine().toStdString();
}

TEST_F(VehicleSearchPageTest, ThePlateFiltersInEveryLanguageAndEachTileShowsItsPlate)
{
    // English: the appearance conditions are hidden, the plate field is not.
    ASSERT_TRUE(Ui().m_pCheckBoxVehicleType->isHidden());
    SetPerCamera(kNvr, 30);
    Tick("Entrance_Lobby NVR");
    struct Row
    {
        const char* plate;
        int tiles;
        int total;
        const char* first; // the first tile's plate
    };
    // The plates run from B20000 to B20029. B2001 fits B20010 to B20019 and 2002 fits B20020 to
    // B20029, ten each, so a part is found at the beginning and in the middle of a plate; A12 fits
    // none.
    const Row rows[] = {
        {"", 25, 30, "B20000"}, {"B2001", 10, 10, "B20010"}, {"2002", 10, 10, "B20020"}, {"A12", 0, 0, ""}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.plate);
        OxelGUIToolkitSim::Reset();
        Ui().m_pLineEditVehiclePlate->setText(QString::fromLatin1(row.plate));
        Search();
        ASSERT_TRUE(WaitFor([&] { return Tiles() == row.tiles; })) << Tiles();
        // The pages are rounded up: 30 gives 54 / 25 = 2 and 10 gives 34 / 25 = 1. An empty result
        // gives 24 / 25 = 0 and is raised to 1.
        EXPECT_EQ(Ui().m_pPageController->GetPageCount(), std::max(1, (row.total + 24) / 25));
        EXPECT_EQ(Notices().contains("No file found."), row.total == 0);
        const QList<unsigned int> serials = m_page->GetTileSerials();
        for (int i = 0; i < row.tiles; ++i)
        {
            const QString plate = Ui().m_pPicResultFrame->GetLabelTip(serials.at(i));
            EXPECT_TRUE(plate.contains(QString::fromLatin1(row.plate))) << plate.toStdString();
            // The tip is asked for by serial and the caption by place. Equal texts show that
            // serials and tiles run in the same order.
            EXPECT_EQ(Ui().m_pPicResultFrame->GetShownLabels().at(i)->GetCaption(), plate);
        }
        if (row.tiles > 0)
        {
            EXPECT_EQ(Ui().m_pPicResultFrame->GetLabelTip(serials.first()), row.first);
        }
    }
    // A relayout keeps the captions.
    Ui().m_pLineEditVehiclePlate->setText(QStringLiteral("B2001"));
    Search();
    ASSERT_TRUE(WaitFor([&] { return Tiles() == 10; }));
    m_page->resize(1200, 860);
    QCoreApplication::processEvents();
    // The fourth of the plates from B20010 on is B20013, so after the relayout the texts still
    // belong to their tiles.
    EXPECT_EQ(Ui().m_pPicResultFrame->GetLabelTip(m_page->GetTileSerials().at(3)), "B20013");
}

TEST_F(VehicleSearchPageTest, TheWholeDetailLineShowsInItsColumnBesideTheFiveColumnsOfTiles)
{
    // The tab's room in a window of 1024 x 768, with every attribute of the line shown.
    Chinese(true);
    Make();
    m_page->resize(1014, 640);
    QCoreApplication::processEvents();
    SetPerCamera(kNvr, 25);
    Tick("Entrance_Lobby NVR");
    Search();
    ASSERT_TRUE(WaitFor([&] { return Tiles() == 25; }));
    const QWidget* grid = Ui().m_pPicResultFrame;
    const QWidget* detail = Ui().widget_4;
    // Measured before a result is opened, for comparison with the column once the long line is in
    // it.
    const int detailWidth = detail->width();
    m_page->OnPictrueClicked(m_page->GetTileSerials().at(1));
    // Layout changes can post further events, so several rounds are handled before anything is
    // measured.
    for (int i = 0; i < 5; ++i)
    {
        QCoreApplication::processEvents();
    }
    const QString line = Ui().m_pLabelDetail->text();
    // Makes sure that the long line is really there; the measurements below would prove nothing
    // with a short one.
    ASSERT_TRUE(DetailLine().contains("Passenger Safe Belt:")) << line.toStdString();
    EXPECT_EQ(detail->width(), detailWidth);
    // The fifth tile of the first row lies whole inside the grid, and the grid inside its area.
    const OxelGUIToolkit::CPicBaseLabel* fifth = Ui().m_pPicResultFrame->GetShownLabels().at(4);
    EXPECT_LE(fifth->geometry().right(), grid->width()) << fifth->geometry().right() << " " << grid->width();
    // Both rectangles are mapped into the page, because positions relative to different parents
    // cannot be compared.
    const QRect area(Ui().widget_2->mapTo(m_page.get(), QPoint(0, 0)), Ui().widget_2->size());
    const QRect shown(fifth->mapTo(m_page.get(), QPoint(0, 0)), fifth->size());
    EXPECT_TRUE(area.contains(shown)) << shown.right() << " " << area.right();
    EXPECT_LE(area.right(), QRect(detail->mapTo(m_page.get(), QPoint(0, 0)), detail->size()).left());
    // The whole line can be read under the picture, not its first entries only: it wraps between entries in the
    // column's width, and what the picture leaves no room for scrolls.
    const QLabel* label = Ui().m_pLabelDetail;
    const QRect room = label->contentsRect();
    const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    // Measures the text in the label's own font at the width of the column, with more height than
    // it can use. The result is the room that the line needs, which is then held against the room
    // that the label has.
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000), flags, line);
    EXPECT_LE(needed.width(), room.width()) << line.toStdString();
    EXPECT_LE(needed.height(), room.height()) << needed.height() << " " << room.height();
    EXPECT_LE(QRect(label->mapTo(detail, QPoint(0, 0)), label->size()).right(), detail->width());
    // The line must not win its room at the picture's expense: the picture keeps at least half of
    // the column.
    EXPECT_GE(Ui().m_pVehicleSearchFrameBigPicture->height(), detail->height() / 2);
}

TEST_F(VehicleSearchPageTest, SeveralCamerasFindTheResultCameraByItsHttpChannel)
{
    Chinese(true);
    Make();
    SetPerCamera(kNvr, 2);
    Tick("Entrance_Lobby NVR");
    Tick("Reception_Lobby NVR");
    Search();
    ASSERT_TRUE(WaitFor([&] { return Tiles() == 4; })) << Tiles();
    // The order of the cameras' results is not assumed. Each tile is opened, and one of them has
    // to name the second camera.
    bool sawReception = false;
    for (unsigned int serial : m_page->GetTileSerials())
    {
        m_page->OnPictrueClicked(serial);
        sawReception = sawReception || Ui().m_pLabelDetail->text().startsWith("Camera:Reception_Lobby NVR  ");
    }
    EXPECT_TRUE(sawReception);
}

TEST_F(VehicleSearchPageTest, AChannelTheDeviceCannotConvertIsNamedAndLeavesTheLineAndRecording)
{
    SetPerCamera(kNvr, 2);
    Tick("Entrance_Lobby NVR");
    Tick("Reception_Lobby NVR");
    Search();
    ASSERT_TRUE(WaitFor([&] { return Tiles() == 4; })) << Tiles();
    const QList<unsigned int> serials = m_page->GetTileSerials();
    // Opened while the conversion still works, so there is a line that the failed click could
    // wrongly change.
    m_page->OnPictrueClicked(serials.at(0));
    const QString before = Ui().m_pLabelDetail->text();
    ASSERT_TRUE(before.startsWith("Camera:")) << before.toStdString();

    DaxoSim::Fail(DaxoSim::Call::SDKChannelToORVIX);
    // The failure is a setting of the simulator and not of the page, so the guard lifts it even
    // when an assertion ends the test early.
    const CScopeGuard succeed([] { DaxoSim::Succeed(DaxoSim::Call::SDKChannelToORVIX); });
    OxelGUIToolkitSim::Reset();
    Journal::Clear();
    m_page->OnPictrueClicked(serials.at(1));
    // The picture is the new one; the line and the recording stay those of the first result.
    EXPECT_EQ(m_page->GetShownSerial(), serials.at(1));
    // The notice is the bare error number, and there is just one.
    EXPECT_THAT(Notices(), ElementsAre(QString::number(DaxoSim::kErrorRefused)));
    EXPECT_EQ(Ui().m_pLabelDetail->text(), before);
    // The journal was cleared right before the click: one click tries the conversion once and does
    // not repeat it.
    EXPECT_EQ(Calls("DAXO_SDKChannelToORVIX"), 1u);
}

TEST_F(VehicleSearchPageTest, TheEntryMakesItsPageOnceAndDeletesItWithItself)
{
    QPointer<QWidget> page;
    {
        // The inner block ends the entry's life before the test does, so that the page can be
        // checked afterwards.
        Tessel::CSmartPictureVehicleORVIXInterface entry;
        entry.InitUi();
        page = entry.GetOperatorView();
        ASSERT_NE(page, nullptr);
        EXPECT_NE(qobject_cast<CSmartPictureVehicleORVIXDlg*>(page.data()), nullptr);
        // The page has no Qt parent that would delete it, so its end has to come from the entry.
        EXPECT_EQ(page->parent(), nullptr);
        entry.InitUi();
        EXPECT_EQ(entry.GetOperatorView(), page.data());
    }
    // A QPointer becomes null when its object is deleted, so this proves that the page went with
    // the entry.
    EXPECT_TRUE(page.isNull());
}

TEST_F(VehicleSearchPageTest, RemovingTheCurrentCameraClearsThePageWhateverRowsGo)
{
    SetPerCamera(kNvr, 30);
    Tick("Entrance_Lobby NVR");
    Search();
    ASSERT_TRUE(WaitFor([&] { return Tiles() == 25; }));
    ASSERT_EQ(Ui().m_pPageController->GetPageCount(), 2);
    const QModelIndex recorder = Node("Entrance_Lobby NVR").parent();

    // Another camera's removal changes nothing.
    const QModelIndex reception = Node("Reception_Lobby NVR");
    // The removal is announced by calling the handler, and the model keeps its rows. That is why
    // the same indexes serve for the whole test.
    m_page->OnRowsAboutToBeRemoved(recorder, reception.row(), reception.row());
    EXPECT_EQ(Tiles(), 25);
    EXPECT_NE(m_page->GetCurrentCamera(), nullptr);

    // The current camera inside a removed range, and below a removed group.
    struct Row
    {
        const char* name;
        bool group;
    };
    // The camera is reached in two ways: as one of several rows in the removed range, and below a
    // removed row that is a group itself. The second needs a look at the parents and not only at
    // the range.
    for (const Row& row : {Row{"range", false}, Row{"group", true}})
    {
        SCOPED_TRACE(row.name);
        Search();
        ASSERT_TRUE(WaitFor([&] { return Tiles() == 25; }));
        if (row.group)
        {
            m_page->OnRowsAboutToBeRemoved(QModelIndex(), recorder.row(), recorder.row());
        }
        else
        {
            m_page->OnRowsAboutToBeRemoved(recorder, 0, Model().rowCount(recorder) - 1);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(Tiles(), 0);
        EXPECT_EQ(m_page->GetCurrentCamera(), nullptr);
        EXPECT_EQ(Ui().m_pPageController->GetPageCount(), 1);
        // A later page change, click or export reaches nothing released.
        m_page->OnChangePage(2);
        m_page->OnPictrueClicked(1);
        // Makes the camera current again for the next row, since the removal has cleared it.
        Tick("Entrance_Lobby NVR");
    }
}

TEST_F(VehicleSearchPageTest, RemovingACameraTheShownSearchUsesClearsThePage)
{
    SetPerCamera(kNvr, 2);
    struct Row
    {
        const char* name;
        const char* searched[2];
        const char* clickedAfter; // a tree click that makes another camera current
        const char* removed;
        int tiles;
    };
    // The camera that leaves is not necessarily the current one. In the second row the tiles
    // belong to Entrance while the click has made Reception current.
    const Row rows[] = {
        {"the second of two searched",
         {"Entrance_Lobby NVR", "Reception_Lobby NVR"},
         nullptr,
         "Reception_Lobby NVR",
         4},
        {"searched, then another ticked",
         {"Entrance_Lobby NVR", nullptr},
         "Reception_Lobby NVR",
         "Entrance_Lobby NVR",
         2},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Make();
        for (const char* name : row.searched)
        {
            // The second place is empty for a search over a single camera.
            if (name != nullptr)
            {
                Tick(name);
            }
        }
        Search();
        ASSERT_TRUE(WaitFor([&] { return Tiles() == row.tiles; })) << Tiles();
        if (row.clickedAfter != nullptr)
        {
            // Clears the ticks without touching the tiles, so that the tree and the shown results
            // no longer agree.
            Model().ResetCheckState();
            Tick(row.clickedAfter);
        }
        const QModelIndex removed = Node(row.removed);
        m_page->OnRowsAboutToBeRemoved(removed.parent(), removed.row(), removed.row());
        EXPECT_EQ(Tiles(), 0);
        // Cleared in the second row as well, where the removed camera was used by the search but
        // was not the current one.
        EXPECT_EQ(m_page->GetCurrentCamera(), nullptr);
        EXPECT_EQ(Ui().m_pPageController->GetPageCount(), 1);
    }
}

TEST_F(VehicleSearchPageTest, EnlargingThePictureOrRecordingHidesTheRestAndRestoringKeepsTheChecks)
{
    SetPerCamera(kNvr, 5);
    Tick("Entrance_Lobby NVR");
    Search();
    ASSERT_TRUE(WaitFor([&] { return Tiles() == 5; }));
    m_page->OnPictureExportBtnClicked();
    const QList<OxelGUIToolkit::CPicBaseLabel*> tiles = Ui().m_pPicResultFrame->GetShownLabels();
    // Two tiles that are not neighbours, so that checks moved to other places by the relayout
    // would be noticed.
    tiles.at(0)->findChild<QCheckBox*>()->click();
    tiles.at(3)->findChild<QCheckBox*>()->click();
    const QList<unsigned int> checked = Ui().m_pPicResultFrame->GetCheckedPics();
    ASSERT_EQ(checked.size(), 2);

    struct Row
    {
        const char* name;
        std::function<void()> press;
        QList<QWidget*> hidden;
    };
    // Enlarging the picture hides the grid and the recording, and enlarging the recording hides
    // the grid and the column with the picture.
    const Row rows[] = {
        {"picture",
         [&] { emit Ui().m_pVehicleSearchFrameBigPicture->SignalMaxBtnClicked(); },
         {Ui().widget_2, Ui().m_pPlayWnd}},
        {"recording", [&] { emit Ui().m_pPlayWnd->SignalMaxBtnClicked(); }, {Ui().widget_2, Ui().widget_4}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        row.press();
        for (QWidget* widget : row.hidden)
        {
            EXPECT_TRUE(widget->isHidden()) << widget->objectName().toStdString();
        }
        // The same signal switches both ways: the first one enlarges and the second restores.
        row.press();
        for (QWidget* widget : row.hidden)
        {
            EXPECT_FALSE(widget->isHidden()) << widget->objectName().toStdString();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(Tiles(), 5);
        // Hiding and showing the grid lays its tiles out again, and the checked serials have to
        // come through that unchanged.
        EXPECT_EQ(Ui().m_pPicResultFrame->GetCheckedPics(), checked);
        EXPECT_TRUE(Ui().m_pPicResultFrame->IsCheckBoxVisible());
    }
}

TEST_F(VehicleSearchPageTest, CheckedTilesExportAsPictureFilesIntoTheChosenFolder)
{
    SetPerCamera(kNvr, 5);
    Tick("Entrance_Lobby NVR");
    Search();
    ASSERT_TRUE(WaitFor([&] { return Tiles() == 5; }));
    m_page->OnPictureExportBtnClicked();
    EXPECT_TRUE(m_page->IsExportMode());
    // With nothing checked there is nothing to export, so the button stays disabled and shows no
    // number.
    EXPECT_FALSE(Ui().m_pBtn_Export->isEnabled());
    EXPECT_EQ(Ui().m_pBtn_Export->text(), "Export");
    const QList<OxelGUIToolkit::CPicBaseLabel*> tiles = Ui().m_pPicResultFrame->GetShownLabels();
    for (int i = 0; i < 3; ++i)
    {
        tiles.at(i)->findChild<QCheckBox*>()->click();
    }
    EXPECT_EQ(Ui().m_pBtn_Export->text(), "Export(3)");
    EXPECT_TRUE(Ui().m_pBtn_Export->isEnabled());
    // Adds the two unchecked tiles to the three. The button then offers the opposite action, since
    // everything is checked.
    m_page->OnSelectAllBtnClicked();
    EXPECT_EQ(Ui().m_pBtn_Export->text(), "Export(5)");
    EXPECT_EQ(Ui().m_pBtn_SelectAll->text(), "Deselect All");

    // A relayout keeps the checks.
    m_page->resize(1200, 860);
    QCoreApplication::processEvents();
    EXPECT_EQ(Ui().m_pPicResultFrame->GetCheckedPicCount(), 5);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QTimer answer;
    // Counts the dialogs answered: one export of five pictures must ask for the folder once and
    // not once for each picture.
    int asked = 0;
    QObject::connect(&answer, &QTimer::timeout,
                     [&]
                     {
                         if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                         {
                             ++asked;
                             EXPECT_EQ(dialog->windowTitle(), "Export Pictures");
                             ChooseFolder(dialog, folder.path());
                         }
                     });
    answer.start(20);
    m_page->OnExportBtnClicked();
    answer.stop();
    EXPECT_EQ(asked, 1);
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 5) << files.join(",").toStdString();
    for (const QString& file : files)
    {
        EXPECT_TRUE(file.endsWith(".jpg"));
        // Loading the file shows that it holds a picture; a name and a size alone would also fit
        // an error page.
        EXPECT_FALSE(QImage(folder.path() + "/" + file).isNull()) << file.toStdString();
    }
    EXPECT_TRUE(Notices().contains("Picture(s) are downloaded.")) << Notices().join("|").toStdString();

    // A second export into the same folder takes new names and leaves the first files.
    OxelGUIToolkitSim::Reset();
    answer.start(20);
    m_page->OnExportBtnClicked();
    answer.stop();
    // Five and five make ten only if no file was overwritten, because the second export would
    // otherwise reuse the names of the first.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 10);

    m_page->OnReturnBtnClicked();
    EXPECT_FALSE(m_page->IsExportMode());
    EXPECT_FALSE(Ui().m_pBtn_PicExport->isHidden());
    EXPECT_FALSE(Ui().m_pPicResultFrame->IsCheckBoxVisible());
}

// A camera of another device clicked in the tree after a search: the shown results still open and export with
// the login of the device they were searched on.
TEST_F(VehicleSearchPageTest, ATreeClickAfterASearchLeavesTheResultsWithTheSearchedDevicesLogin)
{
    SetPerCamera(kNvr, 3);
    Tick("Entrance_Lobby NVR");
    Search();
    ASSERT_TRUE(WaitFor([&] { return Tiles() == 3; }));
    // Unticked in the model alone, so the office camera becomes the one ticked camera without any
    // new search.
    Model().setData(Node("Entrance_Lobby NVR"), Qt::Unchecked, Qt::CheckStateRole);
    Tick("Open Office_Office Camera");
    ASSERT_NE(m_page->GetCurrentCamera(), nullptr);
    // Confirms that the current camera now belongs to the other device; without this the rest of
    // the test would prove nothing.
    ASSERT_EQ(m_page->GetCurrentCamera()->GetCameraName(), "Open Office_Office Camera");

    const QList<unsigned int> serials = m_page->GetTileSerials();
    ASSERT_EQ(serials.size(), 3);
    m_page->OnPictrueClicked(serials.at(1));
    EXPECT_EQ(m_page->GetShownSerial(), serials.at(1));
    // The line names the camera of the search and not the current one, so the result was resolved
    // on the recorder.
    EXPECT_TRUE(DetailLine().startsWith("Camera:Entrance_Lobby NVR")) << DetailLine().toStdString();

    m_page->OnPictureExportBtnClicked();
    m_page->OnSelectAllBtnClicked();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    OxelGUIToolkitSim::Reset();
    ExportInto(folder.path());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 3);
    // The single notice is the success message: no picture failed for want of the right login.
    EXPECT_THAT(Notices(), ElementsAre("Picture(s) are downloaded."));
}

TEST_F(VehicleSearchPageTest, AFailedDownloadStillExportsTheRestAndSaysSo)
{
    SetPerCamera(kNvr, 3);
    Tick("Entrance_Lobby NVR");
    Search();
    ASSERT_TRUE(WaitFor([&] { return Tiles() == 3; }));
    // The search and the choice of tiles are done before the device starts to refuse, so the
    // failure hits the export alone.
    m_page->OnPictureExportBtnClicked();
    m_page->OnSelectAllBtnClicked();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The device refuses the picture download from now on.
    DaxoUtilsSim::Fail(DaxoUtilsSim::Call::HttpExchange);
    // Lifts the refusal at the end of the test in any case, since the simulator is shared with the
    // tests that follow.
    const CScopeGuard succeed([] { DaxoUtilsSim::Succeed(DaxoUtilsSim::Call::HttpExchange); });
    // Another call of the GUI thread failed just before: the notice names the download's own error instead.
    Tamber::Error::SetLastError(0, 217);
    OxelGUIToolkitSim::Reset();
    ExportInto(folder.path());
    // A refused picture must not leave an empty file behind.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    const CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    ASSERT_NE(facade, nullptr);
    const QString own = facade->GetErrorInfoByCode(17, NET_UTILS_ERROR_PARAMETER);
    // The two error texts have to differ, or the last check could not tell the download's own
    // error from the older one set above.
    ASSERT_NE(own, facade->GetErrorInfoByCode(0, 217));
    EXPECT_THAT(Notices(), ElementsAre("Downloading picture(s) failed." + own));
}
} // namespace tessel::test
