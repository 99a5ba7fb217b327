// The file-list model's columns and numbering, the tag models over one tag search, and the "Edit Tag" dialog.

#include "tests/playwindow/controller/Playback/SearchWorld.h"
#include "tests/support/Wait.h"

#include "playwindow/controller/Playback/SearchCameraFileController.h"
#include "playwindow/controller/Playback/SearchLabelFileController.h"
#include "playwindow/ui/BaseTagFileModel.h"
#include "playwindow/ui/EditTagFileModel.h"
#include "playwindow/ui/PlaybackEditTag.h"

#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TableView.h>
#include <OxelGUIToolkit/TagEditDialog.h>
#include <Rekmo/Sim.h>
#include <Vistrel/Sim.h>

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

namespace
{
using namespace tessel::test;
using OxelPlayWindow::CBaseFileModel;
using OxelPlayWindow::CBaseTagFileModel;
using OxelPlayWindow::CEditTagFileModel;
using OxelPlayWindow::CPlaybackEditTag;
using OxelPlayWindow::CSearchCameraFileController;
using OxelPlayWindow::CSearchLabelFileController;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

QStringList Column(const QAbstractItemModel& model, int column, int role = Qt::DisplayRole)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
    {
        values << model.index(row, column).data(role).toString();
    }
    return values;
}

QStringList Headers(const QAbstractItemModel& model, int role = Qt::DisplayRole)
{
    QStringList values;
    for (int column = 0; column < model.columnCount(); ++column)
    {
        values << model.headerData(column, Qt::Horizontal, role).toString();
    }
    return values;
}

TEST(BaseFileModelTest, ColumnsGetTheHeaderTextsWidthsAndRolesOfTheirTypes)
{
    using C = CBaseFileModel;
    CBaseFileModel edit(
        {C::INDEX_COLUMN, C::TAG_NAME_COLUMN, C::TIME_COLUMN, C::EDIT_COLUMN, C::DELETE_COLUMN, C::LOCATING_COLUMN});
    EXPECT_EQ(Headers(edit), QStringList({"Index", "Tag Name", "Time", "Edit", "Delete", "Locating"}));
    EXPECT_EQ(Headers(edit, 388), QStringList({"70", "160", "160", "60", "60", "60"}));
    EXPECT_EQ(Headers(edit, 387), QStringList({"2", "4", "5", "10", "11", "12"}));
    EXPECT_EQ(Headers(edit, Qt::TextAlignmentRole), QStringList({"129", "129", "129", "129", "129", "129"}));
    EXPECT_EQ(edit.GetColumnByColumnType(C::INDEX_CHECK_COLUMN), -1);
    EXPECT_EQ(edit.GetColumnByColumnType(C::EDIT_COLUMN), 3);
    EXPECT_FALSE(edit.headerData(0, Qt::Horizontal, 386).isValid());

    CBaseFileModel all({C::INDEX_CHECK_COLUMN, C::CAMERA_COLUMN, C::START_TIME_COLUMN, C::END_TIME_COLUMN,
                        C::SIZE_COLUMN, C::STATUS_COLUMN, static_cast<C::ColumnType>(40)});
    EXPECT_EQ(Headers(all), QStringList({"Index", "Camera", "Start Time", "End Time", "Size", "Status", ""}));
    EXPECT_EQ(Headers(all, 388), QStringList({"70", "160", "160", "160", "80", "120", ""}));
    EXPECT_EQ(Headers(all, 387).last(), "40");
    EXPECT_EQ(Headers(all, Qt::TextAlignmentRole).last(), "129");
    EXPECT_TRUE(all.headerData(0, Qt::Horizontal, 386).toBool());
    EXPECT_EQ(all.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

TEST(BaseFileModelTest, RowsAreRenumberedOnceTheEventLoopHasRun)
{
    CBaseFileModel model({CBaseFileModel::INDEX_CHECK_COLUMN, CBaseFileModel::TAG_NAME_COLUMN});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (const char* name : {"a", "b", "c"})
    {
        auto* index = new QStandardItem();
        index->setCheckable(true);
        model.appendRow({index, new QStandardItem(name)});
    }
    model.removeRow(0);
    EXPECT_FALSE(model.GetFirstCheckStateIndex().isValid());
    ASSERT_TRUE(WaitFor([&] { return Column(model, 0) == QStringList({"1", "2"}); }));
    EXPECT_EQ(Column(model, 0, 396), QStringList({"1", "2"}));
    EXPECT_EQ(Column(model, 1), QStringList({"b", "c"}));

    model.item(1, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ(model.GetFirstCheckStateIndex(), model.index(1, 0));
    model.item(0, 0)->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(model.GetFirstCheckStateIndex(), model.index(0, 0)) << "a partly checked row counts as checked";
    model.SetCheckBoxEnable(false);
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, 386).toBool());
    EXPECT_FALSE(model.item(0, 0)->isCheckable());
    model.SetCheckBoxEnable(true);
    EXPECT_TRUE(model.item(1, 0)->isCheckable());
}

class TagModelTest : public CSearchWorldTest
{
protected:
    void SetUp() override
    {
        CSearchWorldTest::SetUp();
        m_pCamera = &Camera(1, "Hall");
        m_pRecords = std::make_unique<CSearchCameraFileController>(nullptr);
        m_pTags = std::make_unique<CSearchLabelFileController>(nullptr);
    }
    void TearDown() override
    {
        m_pTags.reset();
        m_pRecords.reset();
        CSearchWorldTest::TearDown();
    }

    // Record files of 00:00 to 04:00, then the tags within them.
    bool SearchTags()
    {
        bool done = false;
        QObject::connect(m_pRecords.get(), &CSearchCameraFileController::SignalSearchFileComplete,
                         [&] { done = true; });
        if (!m_pRecords->SearchRecordFiles(m_pCamera, At(14, 0), At(14, 4)) || !WaitFor([&] { return done; }))
        {
            return false;
        }
        std::vector<Rekmo::CPlaybackFile*> files;
        m_pRecords->GetFiles(files);
        done = false;
        QObject::connect(m_pTags.get(), &CSearchLabelFileController::SignalSearchFileComplete, [&] { done = true; });
        return m_pTags->SearchLabelFiles(m_pCamera, files, std::string()) && WaitFor([&] { return done; });
    }

    const tessel::ICamera* m_pCamera = nullptr;
    std::unique_ptr<CSearchCameraFileController> m_pRecords;
    std::unique_ptr<CSearchLabelFileController> m_pTags;
};

TEST_F(TagModelTest, TwoModelsOverOneControllerFollowEveryChange)
{
    using C = CBaseFileModel;
    CBaseTagFileModel list({C::INDEX_CHECK_COLUMN, C::CAMERA_COLUMN, C::TAG_NAME_COLUMN, C::TIME_COLUMN, C::SIZE_COLUMN,
                            C::STATUS_COLUMN, C::LOCATING_COLUMN},
                           m_pTags.get(), m_pRecords.get());
    CEditTagFileModel edit(m_pTags.get());
    QAbstractItemModelTester listTester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester editTester(&edit, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(SearchTags());
    EXPECT_EQ(list.rowCount(), 0);

    ASSERT_EQ(m_pTags->InsertLabelFile(At(14, 2, 30), -1, "Van"), 0u);
    ASSERT_EQ(m_pTags->InsertLabelFile(At(14, 1, 15), -1, "Door"), 0u);
    for (const QAbstractItemModel* model :
         {static_cast<QAbstractItemModel*>(&list), static_cast<QAbstractItemModel*>(&edit)})
    {
        const int name = model == &list ? 2 : 1;
        EXPECT_EQ(Column(*model, name), QStringList({"Door", "Van"}));
    }
    EXPECT_EQ(Column(edit, 2), QStringList({"2026-12-14 01:15:00", "2026-12-14 02:30:00"}));
    EXPECT_EQ(edit.index(0, 5).data(1264).userType(), QMetaType::Long);
    EXPECT_EQ(edit.index(1, 5).data(1264).toLongLong(), At(14, 2, 30));
    EXPECT_EQ(edit.index(0, 3).data(436).toString(), ":/Tessel/Toolbar/Images/Public/Control/Toolbar/Edit.png");
    EXPECT_FALSE(edit.index(0, 1).flags() & Qt::ItemIsEditable);
    EXPECT_EQ(Column(list, 5), QStringList({"Wait", "Wait"}));
    EXPECT_EQ(Column(list, 4), QStringList({"0 B", "0 B"}));
    EXPECT_EQ(list.index(0, 0).data(1256).toULongLong(), 0u);
    EXPECT_EQ(list.index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(Column(list, 1), QStringList({"", ""}));

    ASSERT_TRUE(edit.ModifyLabelName(1, "Truck"));
    EXPECT_EQ(Column(list, 2), QStringList({"Door", "Truck"}));
    EXPECT_EQ(Column(edit, 1), QStringList({"Door", "Truck"}));
    ASSERT_TRUE(edit.DeleteLabel(0));
    EXPECT_EQ(Column(list, 2), QStringList({"Truck"}));
    EXPECT_EQ(Column(edit, 1), QStringList({"Truck"}));

    // A model that lost step is rebuilt from the whole list by an insertion at or past its end.
    edit.removeRow(0);
    emit m_pTags->SignalInsertLabelFile(7);
    EXPECT_EQ(Column(edit, 1), QStringList({"Truck"}));
    EXPECT_EQ(Column(list, 2), QStringList({"Truck"}));

    // A new search empties the models first and fills them at its end; a new model starts full.
    ASSERT_TRUE(SearchTags());
    EXPECT_EQ(Column(edit, 1), QStringList({"Truck"}));
    CEditTagFileModel late(m_pTags.get());
    EXPECT_EQ(Column(late, 1), QStringList({"Truck"}));
    ASSERT_TRUE(WaitFor([&] { return Column(edit, 0) == QStringList({"1"}); }));
}

TEST_F(TagModelTest, AModelOverAGoneControllerStaysAsItIs)
{
    CEditTagFileModel edit(m_pTags.get());
    ASSERT_TRUE(SearchTags());
    ASSERT_EQ(m_pTags->InsertLabelFile(At(14, 1), -1, "Door"), 0u);
    m_pTags.reset();
    EXPECT_FALSE(edit.DeleteLabel(0));
    EXPECT_FALSE(edit.ModifyLabelName(0, "Gone"));
    edit.OnInsertLabelFile(3);
    EXPECT_EQ(Column(edit, 1), QStringList({"Door"}));
}

class EditTagDialogTest : public TagModelTest
{
protected:
    static void Click(OxelGUIToolkit::CTableView& view, int row, int column)
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                          view.visualRect(view.model()->index(row, column)).center());
    }
    static QStringList NoticeTexts()
    {
        QStringList texts;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            texts << notice.text;
        }
        return texts;
    }
};

TEST_F(EditTagDialogTest, TheCellsRenameDeleteAndLocateTags)
{
    CPlaybackEditTag dialog(m_pTags.get());
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Edit Tag"));
    EXPECT_EQ(dialog.size(), QSize(650, 600));
    EXPECT_FALSE(dialog.GetConfirmBtn()->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.GetCancelBtn()->text(), QStringLiteral("Close"));
    ASSERT_TRUE(SearchTags());
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Edit Tag(Hall)"));
    ASSERT_EQ(m_pTags->InsertLabelFile(At(14, 1, 15), -1, "Door"), 0u);
    ASSERT_EQ(m_pTags->InsertLabelFile(At(14, 2, 30), -1, "Van"), 1u);
    CEditTagFileModel other(m_pTags.get());
    auto* view = dialog.findChild<OxelGUIToolkit::CTableView*>("m_pViewLog");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Headers(*view->model()), QStringList({"Index", "Tag Name", "Time", "Edit", "Delete", "Locating"}));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    VistrelSim::Reset();

    QSignalSpy located(&dialog, &CPlaybackEditTag::SignalSetPlaybackTime);
    Click(*view, 1, 5);
    ASSERT_EQ(located.size(), 1);
    EXPECT_EQ(located.front().at(0).value<time_t>(), At(14, 2, 30));
    Click(*view, 1, 1);
    Click(*view, 1, 2);
    EXPECT_EQ(located.size(), 1);
    EXPECT_THAT(VistrelSim::Notices(), IsEmpty());

    QString shownTime;
    OxelGUIToolkitSim::PushAction(
        [&](QDialog& tagDialog)
        {
            auto* edit = tagDialog.findChild<QLineEdit*>();
            shownTime = tagDialog.findChild<QLabel*>("m_pTimeValue")->text();
            if (edit != nullptr && edit->text() == QStringLiteral("Van"))
            {
                edit->setText(QStringLiteral("Truck"));
            }
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Click(*view, 1, 3);
    EXPECT_EQ(shownTime, QStringLiteral("2026-12-14 02:30:00"));
    EXPECT_EQ(Column(*view->model(), 1), QStringList({"Door", "Truck"}));
    EXPECT_EQ(Column(other, 1), QStringList({"Door", "Truck"}));
    EXPECT_EQ(RekmoSim::Tags(kAddress, kPort, 1).back().name, "Truck");

    Click(*view, 0, 4);
    EXPECT_EQ(Column(*view->model(), 1), QStringList({"Truck"}));
    EXPECT_EQ(Column(other, 1), QStringList({"Truck"}));
    EXPECT_EQ(NoticeTexts(), QStringList({"Hall modify label successful.", "Hall delete label successful."}));
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question), IsEmpty());
    ASSERT_EQ(RekmoSim::Tags(kAddress, kPort, 1).size(), 1u);

    // Clearing the search keeps the last camera's name for the messages but drops it from the title.
    m_pTags->Clear();
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Edit Tag"));
    Click(*view, 0, 4);
    EXPECT_EQ(VistrelSim::Notices().back().title, QStringLiteral("Hall"));
    EXPECT_EQ(VistrelSim::Notices().back().text, QStringLiteral("delete label failed!"));
}

TEST_F(EditTagDialogTest, ARenameTheLibraryRefusesKeepsTheNameAndTellsTheError)
{
    CPlaybackEditTag dialog(m_pTags.get());
    ASSERT_TRUE(SearchTags());
    ASSERT_EQ(m_pTags->InsertLabelFile(At(14, 1, 15), -1, "Door"), 0u);
    auto* view = dialog.findChild<OxelGUIToolkit::CTableView*>("m_pViewLog");
    ASSERT_NE(view, nullptr);
    view->setCurrentIndex(view->model()->index(0, 3));
    VistrelSim::Reset();

    // The dialog itself sets no rule on the name: the library refuses an empty one.
    dialog.OnModifyName(QStringLiteral("2026-12-14 01:15:00"), QString());

    EXPECT_EQ(Column(*view->model(), 1), QStringList({"Door"}));
    const auto notices = VistrelSim::Notices();
    ASSERT_EQ(notices.size(), 1u);
    const VistrelSim::Notice& notice = notices.front();
    EXPECT_EQ(notice.kind, VistrelSim::NoticeKind::LastError);
    EXPECT_EQ(notice.title, QStringLiteral("Hall"));
    EXPECT_EQ(notice.text, QStringLiteral("modify label failed!"));
    EXPECT_FALSE(notice.detail.isEmpty()) << "the library's error text";
    EXPECT_EQ(notice.parent, &dialog);
    EXPECT_EQ(RekmoSim::Tags(kAddress, kPort, 1).front().name, "Door");
}
} // namespace
