// The checkable camera tree as a real window on an X server: the groups with their cameras, the "All" header with
// its box, and the ticks an operator clicks. Run under xvfb-run on the xcb platform.
#include "ui/resources/CheckedEncodeGroupModel.h"

#include "tests/support/ScreenPixels.h"
#include "tests/ui/resources/ResourceModelTest.h"

#include <OxelGUIToolkit/HeaderView.h>
#include <OxelGUIToolkit/TreeView.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;

bool Dark(QColor colour)
{
    return colour.lightness() < 110;
}

QImage Screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

class CheckedTreeScreenshotTest : public CResourceModelTest
{
protected:
    void SetUp() override
    {
        CResourceModelTest::SetUp();
        StartPlugins({"FakeManagerNorv.so"});
        m_gate = NewGroup("Gate");
        for (int number : {1, 2, 3})
        {
            const std::string guid = "gate" + std::to_string(number);
            AddChannel(guid, number);
            CameraRef camera = Create(m_gate, guid);
            ASSERT_TRUE(camera);
            m_cameras.push_back(camera->GetID());
        }
        DrainNotifications();
    }

    void TearDown() override
    {
        m_gate = GroupRef();
        CResourceModelTest::TearDown();
    }

    // Where the view draws the check box of a row, in the view's viewport.
    static QRect CheckBoxOf(const QTreeView& view, const QModelIndex& index)
    {
        QStyleOptionViewItem option;
        option.initFrom(view.viewport());
        option.rect = view.visualRect(index);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.state |= QStyle::State_Enabled;
        return view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view);
    }

    GroupRef m_gate;
    std::vector<unsigned int> m_cameras;
};

TEST_F(CheckedTreeScreenshotTest, AnOperatorTicksTwoCamerasAndTheTreeShowsTheirMarks)
{
    CCheckedEncodeGroupModel model(nullptr);
    OxelGUIToolkit::CTreeView view;
    auto* header = new OxelGUIToolkit::CHeaderView(&view);
    view.setHeader(header);
    view.setModel(&model);
    view.setWindowTitle("Cameras");
    view.resize(360, 240);
    view.move(40, 40);
    view.expandAll();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    const QModelIndex gate = model.index(0, 0);
    ASSERT_EQ(model.rowCount(gate), 3);
    for (int row : {0, 2})
    {
        const QModelIndex camera = model.index(row, 0, gate);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, CheckBoxOf(view, camera).center());
    }
    EXPECT_THAT(model.GetCheckedCameras(), ElementsAre(m_cameras[0], m_cameras[2]));
    EXPECT_EQ(model.index(0, 0, gate).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model.index(1, 0, gate).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    view.viewport()->repaint();
    QApplication::processEvents();

    const QImage shot = Screen();
    const QPoint origin = view.viewport()->mapToGlobal(QPoint(0, 0));
    auto marks = [&](int row)
    {
        const QRect box = CheckBoxOf(view, model.index(row, 0, gate)).translated(origin).adjusted(2, 2, -2, -2);
        return CountPixels(shot, box, Dark);
    };
    // A ticked box holds its dark mark; the unticked one between them is empty inside.
    EXPECT_GT(marks(0), marks(1) + 4);
    EXPECT_GT(marks(2), marks(1) + 4);
    // The header reads "All" beside its own box.
    EXPECT_EQ(header->model()->headerData(0, Qt::Horizontal).toString(), "All");
    EXPECT_GT(CountPixels(shot, OnScreen(header), Dark), 20);
    if (qEnvironmentVariableIsSet("TESSEL_SHOT"))
    {
        shot.save(qEnvironmentVariable("TESSEL_SHOT"));
    }
}
} // namespace
} // namespace tessel::test
