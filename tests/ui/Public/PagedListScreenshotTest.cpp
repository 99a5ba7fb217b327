// The paged list with its filter panel as a real window on an X server, driven with clicks and keys: the items
// per page, the four page buttons, the page input, a header sort, the panel with its chained combo boxes and
// the keyword filter. Run under xvfb-run (xcb).

#include "ui/Public/PublicWidget/ComboBoxEx.h"
#include "ui/Public/PublicWidget/ComboBoxModel.h"
#include "ui/Public/PublicWidget/FilterProxyModelEx.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/FilterWidgetEx.h"
#include "ui/Public/PublicWidget/MutiPageWidget.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"
#include "ui_FilterWidgetUi.h"
#include "ui_MutiPageWidgetUi.h"
#include "ui_SimpleMutiPageWidgetUi.h"

#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/FilterViewContainer.h>
#include <OxelGUIToolkit/TableView.h>
#include <OxelGUIToolkit/TreeViewItem.h>
#include <OxelGUIToolkit/TreeViewModel.h>

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>

namespace
{
using tessel::test::CountPixels;
using tessel::test::OnScreen;
using tessel::test::WaitFor;

constexpr int kLocalKind = 1357;
const char* const kKinds[] = {"AlarmLog", "OperationLog", "SystemLog"};
const char* const kSubTypes[] = {"Motion", "Login", "Start"};

// 250 log rows: time, main type, sub-type (keyed by its kind), camera, description. Every fifth row names a
// camera in capitals.
QList<OxelGUIToolkit::CTreeViewItem*> LogRows()
{
    QList<OxelGUIToolkit::CTreeViewItem*> items;
    for (int i = 0; i < 250; ++i)
    {
        const int kind = i % 3;
        auto* item = new OxelGUIToolkit::CTreeViewItem(
            {QString("2026-12-17 %1:%2:00").arg(i / 60 + 10, 2, 10, QChar('0')).arg(i % 60, 2, 10, QChar('0')),
             kKinds[kind], kSubTypes[kind], i % 5 == 0 ? QString("CAM %1").arg(i) : QString("cam %1").arg(i),
             QString("Entry %1").arg(i)});
        item->SetData(2, kKinds[kind], kLocalKind);
        items << item;
    }
    return items;
}

bool Exposed(const QWidget* widget)
{
    return widget->isVisible() && widget->window()->windowHandle() != nullptr &&
           widget->window()->windowHandle()->isExposed();
}

bool Dark(QColor colour)
{
    return colour.lightness() < 110;
}

QImage Screen()
{
    QApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Waits until the screen shows dark pixels (text) in `widget`, then saves the screen under `name`.
QImage Shoot(const QWidget* widget, const QString& name, int darkPixels)
{
    QImage shot;
    EXPECT_TRUE(WaitFor(
        [&]
        {
            shot = Screen();
            return CountPixels(shot, OnScreen(widget), Dark) > darkPixels;
        },
        std::chrono::seconds(20)))
        << name.toStdString();
    shot.save(QDir::current().filePath(name));
    return shot;
}

// Chooses an entry of a combo box through its own drop-down: a click opens it, the arrow keys move to the entry
// and Return takes it (the drop-down ignores a release that comes right after it opened).
void ChooseWithClicks(QComboBox* combo, const QString& text)
{
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(WaitFor([list] { return Exposed(list); }, std::chrono::seconds(20)));
    const int row = combo->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    while (list->currentIndex().row() != row)
    {
        const int before = list->currentIndex().row();
        QTest::keyClick(list, before < row ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_NE(list->currentIndex().row(), before);
    }
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(WaitFor([list] { return !list->isVisible(); }, std::chrono::seconds(20)));
    ASSERT_EQ(combo->currentText(), text);
}

QString FirstTag(Tessel::CFilterTreeViewEx* view)
{
    return view->model()->index(0, 0).data(Tessel::CFilterProxyModelEx::kPageTagRole).toString();
}

TEST(PagedListScreenshotTest, PagedListAndFilterPanelAreDrivenWithClicksAndKeys)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    OxelGUIToolkit::CTreeViewModel model;
    model.setHorizontalHeaderLabels({"Time", "Main Type", "Sub Type", "Camera", "Description"});
    Tessel::CMutiPageWidgetEx widget;
    widget.SetBaseInformation(&model, 1, 2);
    widget.resize(1000, 720);
    widget.move(120, 80);
    widget.show();
    ASSERT_TRUE(WaitFor([&widget] { return Exposed(&widget); }, std::chrono::seconds(20)));
    QList<OxelGUIToolkit::CTreeViewItem*> items = LogRows();
    widget.AddTopLevelItems(items);

    const Ui::SimpleMutiPageWidgetUi* bar = widget.GetPageWidget()->GetUi();
    Tessel::CFilterTreeViewEx* list = widget.GetTreeView();
    EXPECT_EQ(bar->pSumLabel->text(), "250");
    EXPECT_EQ(bar->pSumCaption->text(), "Total:");

    // "100": three pages, then through them with the buttons.
    ChooseWithClicks(bar->pPageCmbBox, "100");
    EXPECT_EQ(bar->pPageLabel->text(), "1/3");
    QTest::mouseClick(bar->pNextBtn, Qt::LeftButton);
    QTest::mouseClick(bar->pNextBtn, Qt::LeftButton);
    EXPECT_EQ(bar->pPageLabel->text(), "3/3");
    EXPECT_EQ(list->model()->rowCount(), 50) << "rows 201 to 250";
    EXPECT_EQ(FirstTag(list), "Page003");
    EXPECT_FALSE(bar->pNextBtn->isEnabled());
    EXPECT_FALSE(bar->pLastPageBtn->isEnabled());
    QTest::mouseClick(bar->pHomePageBtn, Qt::LeftButton);
    EXPECT_EQ(bar->pPageLabel->text(), "1/3");
    EXPECT_FALSE(bar->pHomePageBtn->isEnabled());

    // The page input: Return goes to page 2; "Go" with the same number changes nothing.
    QSignalSpy changed(widget.GetPageWidget(), &Tessel::CMutiPageWidget::SignalPageChanged);
    QTest::mouseClick(bar->pPageEdit, Qt::LeftButton);
    QTest::keyClicks(bar->pPageEdit, "2");
    QTest::keyClick(bar->pPageEdit, Qt::Key_Return);
    EXPECT_EQ(bar->pPageLabel->text(), "2/3");
    EXPECT_EQ(FirstTag(list), "Page002");
    QTest::mouseClick(bar->pJumpBtn, Qt::LeftButton);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(bar->pPageLabel->text(), "2/3");

    // A column hidden on the view stays hidden; "Adaptive" fits the rows to the height and shows page 1.
    list->setColumnHidden(4, true);
    ChooseWithClicks(bar->pPageCmbBox, "Adaptive");
    EXPECT_TRUE(list->isColumnHidden(4));
    const int perPage = list->GetItemsPerPage();
    EXPECT_GT(perPage, 5);
    EXPECT_LT(perPage * list->GetRowHeight(), list->height());
    EXPECT_EQ(bar->pPageLabel->text(), QString("1/%1").arg((250 + perPage - 1) / perPage));
    EXPECT_EQ(list->model()->rowCount(), perPage);

    // A header click sorts the whole list and returns to page 1.
    QTest::mouseClick(bar->pNextBtn, Qt::LeftButton);
    QHeaderView* header = list->header();
    const QPoint camera(header->sectionViewportPosition(3) + header->sectionSize(3) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, camera);
    EXPECT_EQ(header->sortIndicatorSection(), 3);
    EXPECT_TRUE(bar->pPageLabel->text().startsWith("1/"));
    QAbstractItemModel* all = list->GetBackupModel();
    const QString first = all->index(0, 3).data().toString();
    const QString last = all->index(all->rowCount() - 1, 3).data().toString();
    EXPECT_TRUE(header->sortIndicatorOrder() == Qt::AscendingOrder ? first < last : last < first)
        << first.toStdString();
    EXPECT_EQ(list->model()->index(0, 3).data().toString(), first);
    EXPECT_TRUE(list->isColumnHidden(4));

    // The panel, opened by the thin bar's button.
    const Ui::CMutiPageWidget* ui = widget.GetUi();
    QTest::mouseClick(ui->pShowHideBtn, Qt::LeftButton);
    Tessel::CFilterWidgetEx* panel = ui->pFilterWidget;
    ASSERT_TRUE(WaitFor([panel] { return Exposed(panel); }, std::chrono::seconds(20)));
    const Ui::FilterWidgetUi* filter = panel->GetUi();
    EXPECT_EQ(filter->pKeywordBtn->text(), "Filter by Keyword:");
    EXPECT_EQ(filter->pConditionBtn->text(), "Filter by Condition:");
    EXPECT_TRUE(filter->pConditionBtn->isChecked());
    EXPECT_EQ(filter->pLblA->text(), "Main Type:");
    EXPECT_EQ(filter->pComboMainType->currentText(), "All");

    // The main-type pop-up: untick "All", tick OperationLog, close; the sub-types narrow to its kind.
    Tessel::CComboBoxEx* mainType = filter->pComboMainType;
    QTest::mouseClick(mainType, Qt::LeftButton, Qt::NoModifier, QPoint(mainType->width() - 8, mainType->height() / 2));
    OxelGUIToolkit::CFilterViewContainer* popup = mainType->GetPopupContainer();
    ASSERT_TRUE(WaitFor([popup] { return Exposed(popup); }, std::chrono::seconds(20)));
    EXPECT_EQ(popup->height(), 150);
    EXPECT_EQ(popup->width(), mainType->width());
    EXPECT_EQ(popup->geometry().top(), mainType->mapToGlobal(QPoint(0, mainType->height())).y());
    const QImage open = Shoot(popup, "PagedListFilterPanelAndPopup.png", 60);
    EXPECT_GT(CountPixels(open, OnScreen(filter->pKeywordBtn), Dark), 40);
    EXPECT_GT(CountPixels(open, OnScreen(filter->pFilterBtn), Dark), 20);
    EXPECT_GT(CountPixels(open, OnScreen(bar->pSumLabel), Dark), 10);

    OxelGUIToolkit::CTableView* rows = mainType->GetPopupView();
    ASSERT_EQ(rows->model()->rowCount(), 3);
    QHeaderView* all_ = rows->header();
    QTest::mouseClick(all_->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, all_->height() / 2));
    EXPECT_EQ(mainType->GetSelectedStringItems(), QStringList());
    const QRect operation = rows->visualRect(rows->model()->index(1, 0));
    ASSERT_EQ(rows->model()->index(1, 0).data().toString(), "OperationLog");
    // The check box sits at the left of the cell.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(operation.left() + rows->style()->pixelMetric(QStyle::PM_IndicatorWidth) / 2 + 4,
                             operation.center().y()));
    EXPECT_EQ(mainType->GetSelectedStringItems(), QStringList{"OperationLog"});
    QTest::keyClick(popup, Qt::Key_Escape);
    ASSERT_TRUE(WaitFor([popup] { return !popup->isVisible(); }, std::chrono::seconds(20)));
    EXPECT_EQ(mainType->currentText(), "OperationLog");
    EXPECT_EQ(filter->pComboSubType->GetSelectedStringItems(), QStringList{"Login"});

    // "Filter" in condition mode: the owner gathers the lists, exact values and a time range.
    QObject::connect(&widget, &Tessel::CMutiPageWidgetEx::SignalFilterWithKeyWords, &widget,
                     [&]
                     {
                         std::vector<QStringList> lists{{"2026-12-17 10:00:00", "2026-12-17 23:59:59"},
                                                        mainType->GetSelectedStringItems(),
                                                        filter->pComboSubType->GetSelectedStringItems()};
                         widget.SetCompareFilterCol(0);
                         widget.FilterWithKeyWords(lists);
                     });
    QTest::mouseClick(filter->pFilterBtn, Qt::LeftButton);
    EXPECT_EQ(bar->pSumLabel->text(), "83");

    // Keyword mode: CAM in capitals only.
    QTest::mouseClick(filter->pKeywordBtn, Qt::LeftButton);
    ASSERT_TRUE(filter->pKeywordEdt->isEnabled());
    QTest::mouseClick(filter->pKeywordEdt, Qt::LeftButton);
    QTest::keyClicks(filter->pKeywordEdt, "CAM");
    QTest::keyClick(filter->pKeywordEdt, Qt::Key_Return);
    EXPECT_EQ(bar->pSumLabel->text(), "50");
    EXPECT_TRUE(bar->pPageLabel->text().startsWith("1/"));
    const QImage filtered = Shoot(list, "PagedListKeywordFiltered.png", 200);
    EXPECT_GT(CountPixels(filtered, OnScreen(filter->pKeywordEdt), Dark), 10);
}
} // namespace
