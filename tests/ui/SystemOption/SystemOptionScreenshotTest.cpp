// The system options dialog as a real window under a window manager: the list with its icons, the green
// description, a page change and a save that the next opening shows; a toolbar icon dragged with the pointer.
#include "tests/ui/SystemOption/SystemOptionTest.h"

#include "tests/ui/SystemOption/RealPointer.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/ToolbarConfig.h"
#include "ui/SystemOption/DDNSSettings.h"
#include "ui/SystemOption/NTPSettings.h"
#include "ui/SystemOption/SysOptNetSettings.h"
#include "ui_SystemOptionWidget.h"

#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"

#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/SelfDrawnButton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/ToolIconView.h>
#include <Tamber/Singleton.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
class SystemOptionScreenshotTest : public CSystemOptionTest
{
};

QStringList Names(const QListWidget& list)
{
    QStringList names;
    for (int row = 0; row < list.count(); ++row)
    {
        names << list.item(row)->text();
    }
    return names;
}

using namespace tessel::test::RealPointer;

TEST_F(SystemOptionScreenshotTest, TheDialogShowsItsListAndGreenDescriptionAndKeepsASavedChoice)
{
    {
        const auto dialog = Open();
        // The rows under the current one show their own pictures (the current row's is tinted by the selection).
        const QListWidget* list = List(*dialog);
        const QStringList pictures = {"General.png", "Preview.png", "Image.png", "File.png", "Toolbar.png"};
        // Rows are found where the X server has the window: under load the toolkit may not yet have heard
        // where the window manager put it.
        QPoint origin = ServerPlace(*dialog);
        const auto shows = [&](const QImage& image, int row, const QString& picture)
        {
            const QRect rect = list->visualItemRect(list->item(row));
            const QPoint at = origin + list->viewport()->mapTo(dialog.get(), rect.topLeft());
            return PictureShare(image, QRect(at, rect.size()),
                                ":/Tessel/LocalConfig/Images/LocalConfig/" + picture, list->iconSize());
        };
        const auto rowShows = [&](const QImage& image, int row) { return shows(image, row, pictures[row]); };
        // The window manager places the dialog itself, so the whole screen is searched for the description.
        const QImage shot = GrabScreenWhen(
            [&](const QImage& image)
            {
                origin = ServerPlace(*dialog);
                if (CountPixels(image, image.rect(), NearColour(QColor("#467735"), 30)) <= 400)
                {
                    return false;
                }
                for (int row = 1; row < pictures.size(); ++row)
                {
                    if (rowShows(image, row) <= 0.9)
                    {
                        return false;
                    }
                }
                return true;
            });
        ASSERT_FALSE(shot.isNull()) << "the green description and the list's pictures were not painted";
        // A row does not show another row's picture.
        EXPECT_LT(shows(shot, 2, pictures[3]), 0.5);
        EXPECT_LT(shows(shot, 3, pictures[2]), 0.5);

        ClickRow(*dialog, 5);
        EXPECT_EQ(Stack(*dialog)->currentWidget()->objectName(), "pageAlarm");
        ClickRow(*dialog, 0);
        Find<OxelGUIToolkit::CSelfDrawnButton>(*dialog, "m_pRankBtnNetworkPerformance")->SetCurIndex(0);
        ClickButton(*dialog, "m_pSaveBtn");
        EXPECT_THAT(NoticeTexts(),
                    ::testing::ElementsAre("Save successful.The network performance modified, please re-preview."));
    }
    const auto dialog = Open();
    EXPECT_EQ(Find<OxelGUIToolkit::CSelfDrawnButton>(*dialog, "m_pRankBtnNetworkPerformance")->GetCurIndex(), 0);
    EXPECT_EQ(Config()->GetNetworkPerfor(), ISystemConfig::NETWORK_PERFORMANCE_NORMAL);
}
TEST_F(SystemOptionScreenshotTest, AToolbarIconDraggedWithThePointerTakesItsPlaceInItsOwnListOnly)
{
    const CScopeGuard reset([] { Tamber::CSingleton<CSystemManager>::Instance()->GetToolbarConfig()->Default(); });
    const auto dialog = Open(SystemOptionType::Toolbar);
    ASSERT_EQ(Stack(*dialog)->currentWidget()->objectName(), "pageToolbar");
    auto* preview = Find<OxelGUIToolkit::CToolIconView>(*dialog, "m_pListWidgetPreview");
    auto* playback = Find<OxelGUIToolkit::CToolIconView>(*dialog, "m_pListWidgetPlayback");
    const QStringList loaded = Names(*preview);
    ASSERT_EQ(loaded.last(), "Config");

    // A click on the page's description first, as a person's first click lands: the window manager gives the
    // dialog the focus on a click, and a drag that began with that click would keep its first point.
    auto* description = Find<QLabel>(*dialog, "m_pToolbarInfoLabel");
    MoveThePointer(*description, QPoint(4, 4));
    Xdotool("click 1");
    ASSERT_TRUE(WaitFor([&] { return dialog->isActiveWindow(); }));
    ASSERT_TRUE(AgreeOnThePlace(*dialog)) << "the toolkit does not know where the window is";

    // The pointer is over "Config" as the window shows it.
    CPointerWatch watch;
    preview->viewport()->setMouseTracking(true);
    preview->viewport()->installEventFilter(&watch);
    const CScopeGuard unwatch([&] { preview->viewport()->removeEventFilter(&watch); });
    const QRect config = preview->visualItemRect(preview->item(7));
    // The window manager may still be placing the dialog: the pointer follows where the icon is now.
    int nudge = 0;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            MoveThePointer(*preview->viewport(), config.center() + QPoint(++nudge % 2, 0));
            QTest::qWait(50);
            return config.contains(watch.m_last);
        }))
        << "the pointer is not over the icon";

    // Onto the left half of the first icon: "Config" comes first, the others follow in their order.
    const QRect first = preview->visualItemRect(preview->item(0));
    EXPECT_TRUE(DragWithThePointer(*preview->viewport(), config.center(), *preview->viewport(),
                                   QPoint(first.left() + 4, first.center().y())));
    QStringList expected = loaded;
    expected.move(7, 0);
    EXPECT_EQ(Names(*preview).join("|").toStdString(), expected.join("|").toStdString());
    EXPECT_EQ(preview->count(), 8);
    // Laid out again in the new order: the first place shows "Config".
    EXPECT_EQ(preview->itemAt(first.center())->text(), "Config");

    // Over to the playback list: refused, both lists stay as they are.
    const QRect stop = preview->visualItemRect(preview->item(1));
    EXPECT_TRUE(DragWithThePointer(*preview->viewport(), stop.center(), *playback->viewport(),
                                   playback->visualItemRect(playback->item(0)).center()));
    EXPECT_EQ(Names(*preview).join("|").toStdString(), expected.join("|").toStdString());
    EXPECT_EQ(Names(*playback), QStringList({"Snapshot", "Record", "Digital Zoom", "Download"}));

    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_THAT(NoticeTexts(), ::testing::ElementsAre("Save successful."));
    const ToolbarStruct& stored =
        Tamber::CSingleton<CSystemManager>::Instance()->GetToolbarConfig()->GetToolbarStruct();
    const int order[8] = {7, 0, 1, 2, 3, 4, 5, 6};
    for (int place = 0; place < 8; ++place)
    {
        EXPECT_EQ(stored.iButtons[place], order[place]) << place;
    }
}
// No screen opens the recorder's network page: it is shown here on its panel of the form, as a window of its own.
TEST_F(SystemOptionScreenshotTest, TheNetworkPageShowsItsThreeTabsWithTheRecorderAndTheEmbeddedForms)
{
    DaxoSim::Reset();
    const CScopeGuard reset([] { DaxoSim::Reset(); });
    const int login = LogInRecorder("10.30.0.9", 8000);
    ASSERT_GE(login, 0);
    DAXO_NETCFG_V30 net{};
    std::strcpy(reinterpret_cast<char*>(net.byData + DAXO_NETCFG_V30::kDeviceIPAt), "10.30.0.9");
    std::strcpy(reinterpret_cast<char*>(net.byData + DAXO_NETCFG_V30::kMaskAt), "255.255.255.0");
    net.SetNICType(5);
    net.SetPort(DAXO_NETCFG_V30::kDevicePortAt, 8000);
    ASSERT_TRUE(DaxoSim::SetChannelConfig("10.30.0.9", 8000, 1000, -1,
                                          std::vector<unsigned char>(net.byData, net.byData + sizeof(net))));
    const auto dialog = Open();
    QWidget host;
    Ui::CSysOptWidget form;
    SetUpSystemOptionForm(form, &host);
    Tessel::CSysOptNetSettings page(form, dialog.get(), login);
    ASSERT_TRUE(page.Load());
    dialog->hide();
    form.pageNwkSet->setParent(nullptr);
    const CScopeGuard back([&] { form.pageNwkSet->setParent(form.m_pStackedWidget); });
    form.pageNwkSet->resize(600, 520);
    form.pageNwkSet->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.pageNwkSet));
    EXPECT_EQ(form.m_pNICTypeLabel->text(), "10M/100M/1000M Auto");
    // Every label and field of the General tab is shown whole inside the tab, one below the other.
    for (QLabel* label : form.tabGeneral->findChildren<QLabel*>())
    {
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
    }
    QRect above;
    for (QWidget* field : std::vector<QWidget*>{
             form.m_pNICTypeLabel, form.m_plineEdit_IPAddress, form.m_plineEdit_DevicePort, form.m_plineEdit_Mask,
             form.m_plineEdit_Gateway, form.m_plineEdit_DNS1, form.m_plineEdit_DNS2, form.m_plineEdit_HostIP,
             form.m_plineEdit_HostPort, form.lineEditHttpPort, form.lineEditRtspPort})
    {
        const QRect place(field->mapTo(form.tabGeneral, QPoint(0, 0)), field->size());
        EXPECT_TRUE(field->isVisible()) << field->objectName().toStdString();
        EXPECT_TRUE(form.tabGeneral->rect().contains(place)) << field->objectName().toStdString();
        EXPECT_GE(place.top(), above.bottom()) << field->objectName().toStdString();
        above = place;
    }
    for (int tab : {1, 2, 0})
    {
        form.m_pNetConfigTable->setCurrentIndex(tab);
        QWidget* content = tab == 1 ? page.DDNSDialog()->ContentWidget() : page.NTPDialog()->ContentWidget();
        if (tab != 0)
        {
            ASSERT_TRUE(WaitFor([&] { return content->isVisible(); }));
            EXPECT_TRUE(form.m_pNetConfigTable->currentWidget()->rect().contains(
                QRect(content->mapTo(form.m_pNetConfigTable->currentWidget(), QPoint(0, 0)), content->size())))
                << tab;
        }
        QTest::qWait(300);
        const QImage shot = GrabScreenWhen([](const QImage& image) { return !image.isNull(); });
        if (qEnvironmentVariableIsSet("TESSEL_SHOTS"))
        {
            shot.save(qEnvironmentVariable("TESSEL_SHOTS") + QString("/network-%1.png").arg(tab));
        }
    }
}
} // namespace
} // namespace tessel::test
