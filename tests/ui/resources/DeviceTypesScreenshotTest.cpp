// The add-device-type dialog and a group combo box as real windows on an X server: the dialog folded and with
// its instruction, and the combo box's drop-down with "Clear" and the groups. Run under xvfb-run on xcb; with
// TESSEL_SHOT_DIR set the pictures are saved there.

#include "controller/Plugin/PluginManager.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/ui/resources/ResourceModelTest.h"
#include "ui/resources/AddDeviceTypeDlg.h"
#include "ui/resources/AdvancedSearchWidget.h"
#include "ui/resources/CombinationModelWithClearItem.h"
#include "ui/resources/DeviceResourceMgr.h"
#include "ui/resources/DeviceResourceModel.h"
#include "ui/resources/DeviceResourceTranslation.h"
#include "ui/resources/GroupComboBox.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QItemSelectionModel>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QScreen>
#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeView>

#include <gtest/gtest.h>

namespace tessel::test
{
namespace
{
// Lightness runs from 0 to 255 and is the mean of the largest and smallest colour channel. The
// blue of the instruction bar, (88, 166, 220), gives 154 and so is neither Dark nor Light, which
// is why it is looked for with NearColour.
bool Dark(QColor colour)
{
    return colour.lightness() < 110;
}

bool Light(QColor colour)
{
    return colour.lightness() > 200;
}

// The tests call this before they assert that the shot exists, so a failed wait still leaves a
// picture of the whole screen. The image is taken by value because a null one is replaced here.
void Save(QImage shot, const char* name)
{
    if (shot.isNull())
    {
        // What was there instead, to see why.
        shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    }
    // Without the variable nothing is written, and the tests rest on the pixel checks alone.
    if (qEnvironmentVariableIsSet("TESSEL_SHOT_DIR"))
    {
        shot.save(qEnvironmentVariable("TESSEL_SHOT_DIR") + QLatin1Char('/') + QLatin1String(name));
    }
}

// Leaves the plug-ins and the facade's listener to the tests, since they need different managers,
// but ends the listener and deletes the facade for all of them.
class DeviceTypesScreenshotTest : public CResourceModelTest
{
protected:
    void SetUp() override
    {
        CResourceModelTest::SetUp();
        OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->LoadConfigXml(
            QString::fromStdString(PathOf("Setup.xml")));
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    }

    void TearDown() override
    {
        m_pFacade->UninitAlarmListener();
        delete m_pFacade;
        OxelGUIToolkitSim::Reset();
        CResourceModelTest::TearDown();
    }

    CPublicClientController* m_pFacade = nullptr;
};

TEST_F(DeviceTypesScreenshotTest, TheAddDialogOffersTheFamiliesAndUnfoldsTheirDescriptions)
{
    StartPlugins({"FakeManagerNorv.so", "FakeManagerQuelt.so", "FakeManagerTransport.so", "FakeManagerCalvor.so"});
    const CPluginManager* plugins = Tamber::CSingleton<CPluginManager>::Instance();
    // The managers are fetched after StartPlugins. No stream server and no upgrade manager are
    // passed, so those two stay null for the facade.
    m_pFacade->InitAlarmListener(plugins->GetIAbstractNorvDeviceManager(), nullptr,
                                 plugins->GetIAbstractTransportThirdPartyDeviceManager(),
                                 plugins->GetIAbstractQueltManager(), plugins->GetIAbstractCalvorManager(), nullptr);
    ASSERT_TRUE(m_pFacade->SetEnableDeviceMgr(tessel::Device::TRANSPORT_THIRD_PARTY_DEVICE, true));

    CAddDeviceTypeDlg dialog;
    dialog.move(60, 60);
    dialog.show();
    // Screen positions and pixels mean something only once the window system has put the window
    // up, so the test waits for that before it measures or grabs.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_EQ(dialog.size(), QSize(540, 300));
    auto* transport = dialog.findChild<QCheckBox*>(QStringLiteral("m_pCheckBoxTransportThirdPartyDevice"));
    auto* calvor = dialog.findChild<QCheckBox*>(QStringLiteral("m_pCheckBoxCalvor"));
    auto* bar = dialog.findChild<Tessel::CAdvancedSearchWidget*>(QStringLiteral("widget"));
    ASSERT_TRUE(transport->isVisible() && calvor->isVisible() && bar->isVisible());
    // Every option and the bar lie inside the dialog's content, above its buttons.
    const QRect content = OnScreen(&dialog);
    for (QWidget* widget : std::initializer_list<QWidget*>{transport, calvor, bar})
    {
        EXPECT_TRUE(content.contains(OnScreen(widget))) << widget->objectName().toStdString();
        // The buttons must start strictly below the lowest pixel row of the widget, so touching by
        // a single row already counts as overlap.
        EXPECT_LT(OnScreen(widget).bottom(), OnScreen(dialog.GetConfirmBtn()).top());
    }
    // The grab is accepted when the last option shows more than 40 dark pixels and the bar more
    // than 20 near its blue, which means that text has been painted and not just an empty window.
    // A null image means this did not come about.
    const QImage folded = GrabScreenWhen(
        [&](const QImage& image)
        {
            // The bar's text is drawn in its blue.
            return CountPixels(image, OnScreen(calvor), Dark) > 40 &&
                   CountPixels(image, OnScreen(bar), NearColour(QColor(88, 166, 220), 40)) > 20;
        });
    Save(folded, "tessel-add-device-type.png");
    ASSERT_FALSE(folded.isNull()) << "the dialog did not paint its options";

    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(10, bar->height() / 2));
    // The click unfolds the descriptions and the dialog grows from 300 to 490 in height at the
    // same width. Label positions are read after that, as they would be wrong in the folded
    // layout.
    ASSERT_TRUE(WaitFor([&] { return dialog.size() == QSize(540, 490); }));
    auto* calvorText = dialog.findChild<QLabel*>(QStringLiteral("m_pLabeCalvor"));
    ASSERT_TRUE(WaitFor([&] { return calvorText->isVisible(); }));
    EXPECT_LT(OnScreen(calvorText).bottom(), OnScreen(dialog.GetConfirmBtn()).top());
    const QImage unfolded = GrabScreenWhen(
        [&](const QImage& image)
        {
            // The descriptions on the dialog's light ground, not the screen behind a dialog not grown yet.
            const QRect frame = OnScreen(dialog.findChild<QFrame*>(QStringLiteral("frame")));
            // Three quarters of the frame must be light: for a frame of 500 by 160 pixels that is
            // more than 60000 of 80000. The rest leaves room for the text, whose own label must
            // show more than 40 dark pixels.
            return CountPixels(image, frame, Light) > frame.width() * frame.height() * 3 / 4 &&
                   CountPixels(image, OnScreen(calvorText), Dark) > 40;
        });
    Save(unfolded, "tessel-add-device-type-instruction.png");
    ASSERT_FALSE(unfolded.isNull()) << "the descriptions did not show";
}

TEST_F(DeviceTypesScreenshotTest, TheDeviceTypePanelShowsTheAddNodeUnderOrganizationAndTheDescription)
{
    StartPlugins({"FakeManagerNorv.so", "FakeManagerQuelt.so"});
    const CPluginManager* plugins = Tamber::CSingleton<CPluginManager>::Instance();
    // Just the Norv and Quelt managers are handed over, and Quelt is left switched off, which is
    // what calls for the add node.
    m_pFacade->InitAlarmListener(plugins->GetIAbstractNorvDeviceManager(), nullptr, nullptr,
                                 plugins->GetIAbstractQueltManager(), nullptr, nullptr);
    CDeviceResourceMgr panel;
    panel.SetLableInfo(Tessel::CDeviceResourceTranslation().GetNorvDeviceDescription());
    panel.move(60, 60);
    panel.resize(250, 500);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // The cloud family is off: its plug-in leaves the add node, the only row here.
    ASSERT_EQ(panel.GetModel()->rowCount(), 1);
    auto* tree = panel.findChild<QTreeView*>(QStringLiteral("m_pDeviceTreeView"));
    const QModelIndex addNode = panel.GetModel()->index(0, 0);
    // visualRect is relative to the viewport of the tree, while the grabbed picture covers the
    // screen, so the corner is mapped to global coordinates and the size kept.
    const QRect addRow(tree->viewport()->mapToGlobal(tree->visualRect(addNode).topLeft()),
                       tree->visualRect(addNode).size());
    auto* title = panel.findChild<QLabel*>(QStringLiteral("label_2"));
    auto* info = panel.findChild<QLabel*>(QStringLiteral("m_pLableInfo"));
    // A selected row tints its icon with the highlight: the picture is compared as an unselected row shows it.
    tree->selectionModel()->clear();
    const QImage shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            // More than nine tenths of the icon must match the picture file. A view without an
            // icon size of its own reports an invalid one, and 16 by 16 is used instead.
            return PictureShare(image, addRow, QStringLiteral(":/Tessel/Icon/Images/Public/Icon/Add.png"),
                                tree->iconSize().isValid() ? tree->iconSize() : QSize(16, 16)) > 0.9 &&
                   CountPixels(image, OnScreen(title), Dark) > 20 &&
                   CountPixels(image, OnScreen(info), Dark) > 40;
        });
    Save(shot, "tessel-device-type-panel.png");
    ASSERT_FALSE(shot.isNull()) << "the panel did not show its add node, title and description";
    // Checks the model's side apart from the pixels: the add node itself must supply an icon.
    EXPECT_FALSE(addNode.data(Qt::DecorationRole).value<QIcon>().isNull());
}

TEST_F(DeviceTypesScreenshotTest, TheGroupComboBoxDropsDownClearAndTheGroups)
{
    // Two groups with two cameras each. The model is declared before the combination that refers
    // to it, so it is destroyed after it.
    QStandardItemModel groups;
    for (const char* name : {"Entrance", "Parking"})
    {
        auto* group = new QStandardItem(QString::fromLatin1(name));
        for (int camera = 1; camera <= 2; ++camera)
        {
            group->appendRow(new QStandardItem(QStringLiteral("%1 Camera %2").arg(QLatin1String(name)).arg(camera)));
        }
        groups.appendRow(group);
    }
    // The combined model puts "Clear" in row 0 and moves the groups down by one: Entrance is row 1
    // and Parking row 2, which are the rows used below.
    CCombinationModelWithClearItem combination;
    combination.AddModel(&groups);

    QWidget host;
    host.setWindowTitle(QStringLiteral("Linkage"));
    auto* layout = new QHBoxLayout(&host);
    layout->addWidget(new QLabel(QStringLiteral("Trigger Camera"), &host));
    auto* box = new CGroupComboBox(&host);
    box->SetLocationModel(&combination);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setMinimumWidth(220);
    layout->addWidget(box);
    host.move(80, 80);
    host.resize(360, 60);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // The first number counts the "Clear" row, the second the cameras from zero, so (1, 1) is the
    // second camera of the first group, "Entrance Camera 2".
    box->SetCurrentIndex(1, 1);

    box->showPopup();
    QTreeView* tree = box->GetTreeView();
    // The drop-down is a window of its own, so the row rectangles are taken after it is visible;
    // before that their screen positions would not hold.
    ASSERT_TRUE(WaitFor([&] { return tree->window()->isVisible(); }));
    const QModelIndex clear = combination.index(0, 0);
    ASSERT_EQ(clear.data().toString(), QStringLiteral("Clear"));
    const QRect clearRow(tree->viewport()->mapToGlobal(tree->visualRect(clear).topLeft()),
                         tree->visualRect(clear).size());
    const QModelIndex parking = combination.index(2, 0);
    const QRect parkingRow(tree->viewport()->mapToGlobal(tree->visualRect(parking).topLeft()),
                           tree->visualRect(parking).size());
    // visualRect gives an empty rectangle for a row that is not laid out, and counting pixels in
    // it would tell nothing about the text.
    EXPECT_FALSE(clearRow.isEmpty());
    EXPECT_FALSE(parkingRow.isEmpty());
    EXPECT_EQ(tree->window()->height(), CGroupComboBox::kPopupHeight);
    const QImage shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            // Both rows and the closed box must show text in the same picture, so the drop-down
            // may not cover the box it belongs to.
            return CountPixels(image, clearRow, Dark) > 20 && CountPixels(image, parkingRow, Dark) > 20 &&
                   CountPixels(image, OnScreen(box), Dark) > 20;
        });
    Save(shot, "tessel-group-combo.png");
    ASSERT_FALSE(shot.isNull()) << "the drop-down did not show Clear and the groups";
    // Closing the drop-down without choosing a row must leave the earlier choice in place.
    box->HidePupup();
    EXPECT_EQ(box->currentText(), QStringLiteral("Entrance Camera 2"));
}
} // namespace
} // namespace tessel::test
