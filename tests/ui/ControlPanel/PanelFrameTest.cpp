// The control panel frame and its layouts: the pages of the operation panel with their placeholders and page
// buttons, the maintenance panel, the mark of the chosen tile, the lay-out after a filter change, the tiles as they
// are painted, and the frame's hold on its manager.

#include "tests/ui/ControlPanel/ControlPanelTest.h"

#include "ui/ControlPanel/OperationPanelFrameLayout.h"
#include "ui/ControlPanel/PageButton.h"
#include "ui/ControlPanel/PageListButton.h"
#include "ui/ControlPanel/PanelFrame.h"
#include "ui/ControlPanel/PanelFrameLayout.h"
#include "ui/ControlPanel/PanelItemLabel.h"

#include "tests/support/ClientFont.h"
#include "tests/support/Layouts.h"
#include "tests/support/ScreenPixels.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>

#include <gmock/gmock.h>

#include <map>
#include <vector>

namespace tessel::test
{
namespace
{
using Tessel::CPageButton;
using Tessel::CPanelFrame;
using Tessel::CPanelItemLabel;
using ::testing::ElementsAre;

// What a panel shows: the six cells in grid order ("-" a placeholder), and the page buttons' checked states.
struct Shown
{
    QStringList cells;
    std::vector<bool> pages;
};

Shown ShownIn(const Tessel::CPanelFrameLayout& layout)
{
    std::map<std::pair<int, int>, QString> cells;
    Shown shown;
    for (int index = 0; index < layout.count(); ++index)
    {
        QWidget* widget = layout.itemAt(index)->widget();
        if (widget == nullptr || widget->isHidden())
        {
            continue;
        }
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        layout.getItemPosition(index, &row, &column, &rows, &columns);
        if (auto* tile = qobject_cast<CPanelItemLabel*>(widget))
        {
            cells[{row, column}] = tile->GetPairData(CPanelItemLabel::kFrameIDKey).toString();
        }
        else if (qobject_cast<Tessel::CPageListButton*>(widget) != nullptr)
        {
            EXPECT_EQ(row, 3);
            EXPECT_EQ(column, 1);
            for (CPageButton* button : widget->findChildren<CPageButton*>())
            {
                if (!button->isHidden())
                {
                    shown.pages.resize(std::max<std::size_t>(shown.pages.size(), button->GetPageIndex() + 1));
                    shown.pages[button->GetPageIndex()] = button->isChecked();
                }
            }
        }
        else if (auto* placeholder = qobject_cast<QToolButton*>(widget))
        {
            EXPECT_FALSE(placeholder->isEnabled());
            EXPECT_EQ(placeholder->size(), QSize(layout.GetTileWidth(), 92));
            cells[{row, column}] = "-";
        }
    }
    for (const auto& [cell, name] : cells)
    {
        EXPECT_LT(cell.first, 2);
        shown.cells << name;
    }
    return shown;
}

CPageButton* PageButton(const QWidget& frame, unsigned int page)
{
    for (CPageButton* button : frame.findChildren<CPageButton*>())
    {
        if (button->GetPageIndex() == page && !button->isHidden())
        {
            return button;
        }
    }
    return nullptr;
}

std::vector<CPanelItemLabel*> TilesOf(const QGridLayout& layout)
{
    std::vector<CPanelItemLabel*> tiles;
    for (int index = 0; index < layout.count(); ++index)
    {
        if (auto* tile = qobject_cast<CPanelItemLabel*>(layout.itemAt(index)->widget()))
        {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

// A panel frame over a manager of the test's lists, shown on the offscreen screen.
class PanelFrameTest : public CControlPanelTest
{
protected:
    void Build()
    {
        m_frame = std::make_unique<CPanelFrame>();
        m_frame->SetControlPanelManager(&m_manager);
        m_frame->resize(1400, 700);
        m_frame->show();
    }

    void TearDown() override
    {
        m_frame.reset();
        CControlPanelTest::TearDown();
    }

    Shown Operation() const { return ShownIn(*m_frame->GetOperationLayout()); }
    Shown Management() const { return ShownIn(*m_frame->GetManagementLayout()); }
    QWidget& OperationFrame() const { return *m_frame->GetOperationLayout()->parentWidget(); }

    CListManager m_manager;
    std::unique_ptr<CPanelFrame> m_frame;
};

TEST_F(PanelFrameTest, EveryPageShowsItsSixCellsAndAPageButtonForEachPage)
{
    for (const int count : {0, 6, 7, 13, 31})
    {
        SCOPED_TRACE(count);
        m_manager.m_operation = m_manager.m_filtered = CListManager::Tiles(count);
        Build();
        const int pages = std::max(1, (count + 5) / 6);
        for (int page = 0; page < pages; ++page)
        {
            SCOPED_TRACE(page);
            if (page > 0)
            {
                CPageButton* button = PageButton(OperationFrame(), page);
                ASSERT_NE(button, nullptr);
                QTest::mouseClick(button, Qt::LeftButton);
            }
            EXPECT_EQ(m_frame->GetOperationLayout()->GetCurrentPage(), static_cast<unsigned int>(page));
            QStringList cells;
            for (int index = page * 6; index < page * 6 + 6; ++index)
            {
                cells << (index < count ? "Module" + QString::number(index) : "-");
            }
            const Shown shown = Operation();
            EXPECT_EQ(shown.cells, cells);
            std::vector<bool> buttons;
            for (int button = 0; pages > 1 && button < pages; ++button)
            {
                buttons.push_back(button == page);
            }
            EXPECT_EQ(shown.pages, buttons);
        }
        m_frame.reset();
    }
}

TEST_F(PanelFrameTest, ALastPageThatGoesAwayTakesThePanelBackToTheFirstPageWithoutPageButtons)
{
    m_manager.m_operation = m_manager.m_filtered = CListManager::Tiles(7);
    Build();
    QTest::mouseClick(PageButton(OperationFrame(), 1), Qt::LeftButton);
    ASSERT_EQ(Operation().cells, QStringList({"Module6", "-", "-", "-", "-", "-"}));

    m_manager.Filter(CListManager::Tiles(6));
    EXPECT_EQ(m_frame->GetOperationLayout()->GetCurrentPage(), 0u);
    const Shown shown = Operation();
    EXPECT_EQ(shown.cells, QStringList({"Module0", "Module1", "Module2", "Module3", "Module4", "Module5"}));
    EXPECT_TRUE(shown.pages.empty());
    EXPECT_EQ(PageButton(OperationFrame(), 0), nullptr);
}

TEST_F(PanelFrameTest, AModuleWithoutATileTakesNoCellAndTheMaintenancePanelStopsAtSix)
{
    m_manager.m_operation = CListManager::Tiles(3);
    m_manager.m_filtered = {CListManager::Tile("Module0"), CListManager::Tile("Late"), CListManager::Tile("Module1"),
                            CListManager::Tile("Module2")};
    m_manager.m_management = CListManager::Tiles(7, "Maintenance");
    Build();
    EXPECT_EQ(Operation().cells, QStringList({"Module0", "Module1", "Module2", "-", "-", "-"}));
    EXPECT_EQ(Management().cells, QStringList({"Maintenance0", "Maintenance1", "Maintenance2", "Maintenance3",
                                               "Maintenance4", "Maintenance5"}));
    EXPECT_EQ(m_frame->findChild<QLabel*>("m_pOperationLabel")->text(), "Operation title");
    EXPECT_EQ(m_frame->findChild<QLabel*>("m_pManagementLabel")->text(), "Maintenance title");
    EXPECT_EQ(OperationFrame().height(), 270);
    EXPECT_NE(m_frame->windowTitle(), "Control Panel");

    const auto tiles = TilesOf(*m_frame->GetManagementLayout());
    ASSERT_FALSE(tiles.empty());
    EXPECT_EQ(tiles.front()->size(), QSize(m_frame->GetManagementLayout()->GetTileWidth(), 92));
    EXPECT_EQ(tiles.front()->toolTip(), "Maintenance0 description");
    EXPECT_EQ(tiles.front()->GetPairData(CPanelItemLabel::kPluginIDKey).toString(), "Plugin");
}

// The client's own font, the names of its longest tiles, and the width the main window's page gives the panel at
// full screen on 1280 x 1024 and at the least window of 1024 x 768.
TEST_F(PanelFrameTest, TheTilesShareTheShownWidthSoTheirNamesReadWholeAt1280AndAllFitAt1024)
{
    const CClientFont clientFont;
    QPixmap icon(48, 48);
    icon.fill(QColor(40, 160, 90));
    const auto named = [&](const QStringList& names)
    {
        QVector<Tessel::PanelElementStruct> tiles;
        for (const QString& name : names)
        {
            tiles.append({name, "Plugin", name, "Display Face Picture Comparison Alarm Info.", icon});
        }
        return tiles;
    };
    m_manager.m_operation = m_manager.m_filtered =
        named({"Face Picture Comparison Alarm", "Multi-Target-Type Alarm", "Frequently Appeared Person",
               "Face Recognition Check-in", "Vehicle Recogination", "Target Capture Alarm"});
    m_manager.m_management = named({"Device Management", "Event Management", "Record Schedule", "Account Management",
                                    "Log Search", "System Option"});
    QFont bold = QApplication::font();
    bold.setWeight(75);
    const QFontMetrics metrics(bold);
    for (const int width : {1278, 1022})
    {
        SCOPED_TRACE(width);
        Build();
        m_frame->resize(width, 900);
        SettleLayouts();
        const QWidget* shown = m_frame->findChild<QScrollArea*>("scrollArea")->viewport();
        for (const Tessel::CPanelFrameLayout* layout :
             {static_cast<const Tessel::CPanelFrameLayout*>(m_frame->GetOperationLayout()),
              static_cast<const Tessel::CPanelFrameLayout*>(m_frame->GetManagementLayout())})
        {
            const auto tiles = TilesOf(*layout);
            ASSERT_EQ(tiles.size(), 6u);
            for (const CPanelItemLabel* tile : tiles)
            {
                SCOPED_TRACE(tile->GetPairData(CPanelItemLabel::kFrameIDKey).toString().toStdString());
                EXPECT_EQ(tile->height(), 92);
                EXPECT_GE(tile->width(), 288);
                EXPECT_LE(tile->mapTo(shown, QPoint(tile->width(), 0)).x(), shown->width());
                const int band = tile->width() - 2 - (48 + 5) - 2;
                if (width > 1024)
                {
                    EXPECT_LE(metrics.horizontalAdvance(tile->GetPairData(CPanelItemLabel::kFrameIDKey).toString()),
                              band);
                }
            }
        }
        m_frame.reset();
    }
}

TEST_F(PanelFrameTest, AClickOpensTheModuleAndMarksItsTileUntilThePointerEntersAnotherOrThePanelIsShownAgain)
{
    m_manager.m_operation = m_manager.m_filtered = CListManager::Tiles(2);
    m_manager.m_management = CListManager::Tiles(2, "Maintenance");
    Build();
    const auto maintenance = TilesOf(*m_frame->GetManagementLayout());
    ASSERT_EQ(maintenance.size(), 2u);

    QTest::mouseClick(maintenance[0], Qt::LeftButton);
    EXPECT_EQ(m_manager.m_opened, QStringList({"Maintenance0/Plugin"}));
    EXPECT_TRUE(maintenance[0]->IsSelected());
    EXPECT_EQ(m_frame->GetCurrentItem(), maintenance[0]);

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(maintenance[1], &enter);
    EXPECT_FALSE(maintenance[0]->IsSelected());
    EXPECT_FALSE(maintenance[1]->IsSelected());
    EXPECT_EQ(m_frame->GetCurrentItem(), maintenance[1]);

    const auto operation = TilesOf(*m_frame->GetOperationLayout());
    ASSERT_EQ(operation.size(), 2u);
    QTest::mouseClick(operation[1], Qt::LeftButton);
    EXPECT_TRUE(operation[1]->IsSelected());
    m_frame->hide();
    m_frame->show();
    EXPECT_FALSE(operation[1]->IsSelected());
    EXPECT_EQ(m_manager.m_opened, QStringList({"Maintenance0/Plugin", "Module1/Plugin"}));

    // Once told to forget its tile, the panel leaves the mark alone.
    QTest::mouseClick(operation[0], Qt::LeftButton);
    VistrelSim::RaiseClearPanel(*Facade());
    EXPECT_EQ(m_frame->GetCurrentItem(), nullptr);
    QCoreApplication::sendEvent(operation[1], &enter);
    EXPECT_TRUE(operation[0]->IsSelected());
}

TEST_F(PanelFrameTest, TheMaintenanceTilesOfEarlierLayOutsGoAndTheMarkedOneWithThem)
{
    m_manager.m_management = CListManager::Tiles(6, "Maintenance");
    Build();
    QWidget& frame = *m_frame->GetManagementLayout()->parentWidget();
    QTest::mouseClick(TilesOf(*m_frame->GetManagementLayout()).front(), Qt::LeftButton);
    for (int layout = 0; layout < 100; ++layout)
    {
        m_frame->GetManagementLayout()->InitLayout();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(frame.findChildren<CPanelItemLabel*>(QString(), Qt::FindDirectChildrenOnly).size(), 6);
    EXPECT_EQ(m_frame->GetCurrentItem(), nullptr);
    EXPECT_EQ(Management().cells.size(), 6);
}

// The panel frame over the real manager and view elements.
class PanelOverManagerTest : public CControlPanelTest
{
protected:
    Tessel::CControlPanelManager* Manager() const
    {
        return OxelGUIToolkit::CObjectSingleton<Tessel::CControlPanelManager>::Instance();
    }
};

QStringList TileIDs(const CPanelFrame& frame)
{
    QStringList ids;
    for (const QString& cell : ShownIn(*frame.GetOperationLayout()).cells)
    {
        if (cell != "-")
        {
            ids << cell;
        }
    }
    return ids;
}

TEST_F(PanelOverManagerTest, ADeviceKindThatGoesTakesItsModulesOffThePanelBeforeTheChangeIsAnnounced)
{
    const CViewElementSet set({"EditFunction", "AlarmEvent", "TVWallPlugin"});
    Support({Device::ENCODE_DEVICE});
    CPanelFrame frame;
    frame.SetControlPanelManager(Manager());
    EXPECT_EQ(TileIDs(frame), QStringList({"EditFunction", "AlarmEvent"}));

    QStringList atAnnouncement;
    QObject::connect(Manager(), &Tessel::CControlPanelManager::SignalControlPanelManagerChanged,
                     [&] { atAnnouncement = TileIDs(frame); });
    Support({});
    EXPECT_EQ(atAnnouncement, QStringList({"EditFunction"}));
    Support({Device::DECODE_DEVICE});
    EXPECT_EQ(TileIDs(frame), QStringList({"EditFunction", "AlarmEvent", "TVWallPlugin"}));
    frame.SetControlPanelManager(nullptr);
}

TEST_F(PanelOverManagerTest, TheOperationLayoutIsRegisteredOnceAndLetsGoBeforeItsManagerDoes)
{
    const CViewElementSet set({"Counting"});
    auto frame = std::make_unique<CPanelFrame>();
    frame->SetControlPanelManager(Manager());
    EXPECT_FALSE(Manager()->RegisterObserver(frame->GetOperationLayout()));
    frame.reset();
    // A layout still registered would be called after its death here.
    Manager()->OnControlPanelManagerChanged();

    CPanelFrame kept;
    kept.SetControlPanelManager(Manager());
    QPointer<CPanelItemLabel> tile = TilesOf(*kept.GetOperationLayout()).front();
    kept.SetControlPanelManager(nullptr);
    EXPECT_EQ(kept.GetOperationLayout(), nullptr);
    EXPECT_EQ(kept.GetManagementLayout(), nullptr);
    EXPECT_TRUE(tile.isNull());
    delete Manager();
    kept.show();
    kept.hide();
    EXPECT_EQ(kept.GetControlPanelManager(), nullptr);
}

// One tile painted on its own.
class TilePaintTest : public CControlPanelTest
{
protected:
    static QImage Paint(CPanelItemLabel& tile)
    {
        tile.setFixedSize(288, 92);
        return tile.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The first and last rows that hold pixels of the colour.
    static std::pair<int, int> Rows(const QImage& image, QColor colour)
    {
        int first = -1;
        int last = -1;
        for (int y = 0; y < image.height(); ++y)
        {
            if (CountPixels(image, QRect(0, y, image.width(), 1), NearColour(colour, 12)) > 0)
            {
                first = first < 0 ? y : first;
                last = y;
            }
        }
        return {first, last};
    }

    const QColor m_name{114, 147, 164};
    const QColor m_description{130, 130, 130};
    const QColor m_hover{90, 127, 153};
};

TEST_F(TilePaintTest, TheNameSitsInItsBandOverTheDescriptionBesideTheIconAndWhiteOverTheHoverPicture)
{
    CPanelItemLabel tile;
    QPixmap icon(48, 48);
    icon.fill(QColor(40, 160, 90));
    tile.SetItemPixmap(icon);
    tile.SetItemText("Record Schedule");
    tile.SetItemDescription("Configure the recording schedule and related parameters of the cameras of every "
                            "device, the storage servers and the pictures they keep");
    EXPECT_TRUE(tile.toolTip().startsWith("Configure the recording schedule"));
    QImage image = Paint(tile);

    const auto [nameTop, nameBottom] = Rows(image, m_name);
    EXPECT_GE(nameTop, 2);
    EXPECT_LT(nameBottom, 2 + 36);
    const auto [descriptionTop, descriptionBottom] = Rows(image, m_description);
    EXPECT_GE(descriptionTop, 2 + 36 + 3);
    // Only whole lines: a line the band would cut is left out, the last one shown ends in an ellipsis.
    const int lines = 48 / QFontMetrics(tile.font()).lineSpacing();
    EXPECT_LE(descriptionBottom, 2 + 36 + 3 + lines * QFontMetrics(tile.font()).lineSpacing());
    const auto [iconTop, iconBottom] = Rows(image, QColor(40, 160, 90));
    EXPECT_EQ(iconTop, 22);
    EXPECT_EQ(iconBottom, 69);
    EXPECT_EQ(CountPixels(image, QRect(2 + 48 + 5, 0, 288, 92), NearColour(QColor(40, 160, 90), 4)), 0);
    EXPECT_EQ(CountPixels(image, QRect(0, 0, 288, 92), NearColour(m_hover, 6)), 0);

    tile.SetSelect(true);
    image = Paint(tile);
    // White text blends into the hover picture, never into grey.
    EXPECT_EQ(CountPixels(image, QRect(0, 0, 288, 92), NearColour(m_description, 4)), 0);
    EXPECT_GT(CountPixels(image, QRect(0, 0, 288, 92), NearColour(m_hover, 6)), 288 * 92 / 2);
    EXPECT_GT(CountPixels(image, QRect(2 + 48 + 5, 2, 200, 36), NearColour(Qt::white, 30)), 20);
    EXPECT_GT(CountPixels(image, QRect(2 + 48 + 5, 41, 200, 48), NearColour(Qt::white, 30)), 20);
}

TEST_F(TilePaintTest, ANameLongerThanItsBandEndsInAnEllipsis)
{
    QPixmap icon(48, 48);
    icon.fill(QColor(40, 160, 90));
    const QString name = "Face Picture Comparison of Every Camera on the Site";
    const QString description = "Display Face Picture Comparison Alarm Info.";
    QFont bold = CPanelItemLabel().font();
    bold.setWeight(75);
    const int band = 288 - 2 - (48 + 5) - 2;
    const QString elided = QFontMetrics(bold).elidedText(name, Qt::ElideRight, band);
    ASSERT_NE(elided, name);
    ASSERT_TRUE(elided.endsWith(QChar(0x2026)));
    for (const bool withDescription : {true, false})
    {
        SCOPED_TRACE(withDescription ? "with a description" : "alone");
        CPanelItemLabel tile;
        tile.SetItemPixmap(icon);
        tile.SetItemText(name);
        CPanelItemLabel shortened;
        shortened.SetItemPixmap(icon);
        shortened.SetItemText(elided);
        if (withDescription)
        {
            tile.SetItemDescription(description);
            shortened.SetItemDescription(description);
        }
        EXPECT_EQ(Paint(tile), Paint(shortened));
    }
}

TEST_F(TilePaintTest, ANameAloneIsCentredAndNoTextLeavesTheIcon)
{
    CPanelItemLabel tile;
    tile.SetItemText("LocalLog");
    const QImage image = Paint(tile);
    const auto [top, bottom] = Rows(image, m_name);
    ASSERT_GE(top, 0);
    EXPECT_NEAR((top + bottom) / 2.0, 46, 4);
    EXPECT_GT(CountPixels(image, QRect(0, 0, 20, 92), NearColour(m_name, 12)), 0);

    CPanelItemLabel empty;
    EXPECT_EQ(CountPixels(Paint(empty), QRect(0, 0, 288, 92), NearColour(m_name, 12)), 0);
}

// A right-to-left name turns both texts right-to-left: they start at the tile's right edge; a left-to-right name
// keeps both at the left, even over a right-to-left description.
TEST_F(TilePaintTest, ARightToLeftNameDrawsBothTextsFromTheRight)
{
    const QString hebrewName = QString::fromUtf8("\xd7\x9c\xd7\x95\xd7\x97 \xd7\x91\xd7\xa7\xd7\xa8\xd7\x94");
    const QString hebrewDescription = QString::fromUtf8("\xd7\xa4\xd7\xaa\xd7\x97 \xd7\x90\xd7\xaa "
                                                        "\xd7\x94\xd7\x9c\xd7\x95\xd7\x97");
    const struct
    {
        const char* name;
        QString text;
        bool fromTheRight;
    } cases[] = {{"right-to-left", hebrewName, true}, {"left-to-right", QStringLiteral("Panel"), false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPanelItemLabel tile;
        tile.SetItemText(c.text);
        tile.SetItemDescription(hebrewDescription);
        const QImage image = Paint(tile);
        const QRect left(0, 0, 144, 92);
        const QRect right(144, 0, 144, 92);
        for (const QColor& colour : {m_name, m_description})
        {
            SCOPED_TRACE(colour.name().toStdString());
            EXPECT_GT(CountPixels(image, c.fromTheRight ? right : left, NearColour(colour, 12)), 0);
            EXPECT_EQ(CountPixels(image, c.fromTheRight ? left : right, NearColour(colour, 12)), 0);
        }
    }
}
} // namespace
} // namespace tessel::test
