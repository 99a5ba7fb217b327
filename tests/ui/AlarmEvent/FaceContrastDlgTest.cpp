// The face comparison dialog filled from alarm rows: the similarity, the person's data, the threshold and the
// two pictures a row names.

#include "ui/AlarmEvent/FaceContrastDlg.h"

#include "tests/ui/AlarmEvent/AlarmPictureWorld.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"

#include <OxelGUIToolkit/Label.h>

#include <QtCore/QDateTime>
#include <QtGui/QStandardItem>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace tessel::test
{
namespace
{
using Tessel::CAlarmModel;
using Tessel::CFaceContrastDlg;

using Row = CAlarmPictureWorld::FaceRow;

class FaceContrastDlgTest : public CAlarmPictureWorld
{
protected:
    void SetUp() override
    {
        CAlarmPictureWorld::SetUp();
        m_dialog = std::make_unique<CFaceContrastDlg>(&m_model);
    }
    void TearDown() override
    {
        m_dialog.reset();
        CAlarmPictureWorld::TearDown();
    }

    QModelIndex AddRow(const Row& row) { return AddFaceRow(m_model, row); }

    QString Text(const char* label) const { return m_dialog->findChild<QLabel*>(QString::fromLatin1(label))->text(); }
    bool Shown(const char* label) const
    {
        return !m_dialog->findChild<QLabel*>(QString::fromLatin1(label))->isHidden();
    }
    CAlarmPictureWnd* Picture(const char* name) const
    {
        return m_dialog->findChild<CAlarmPictureWnd*>(QString::fromLatin1(name));
    }

    CAlarmModel m_model;
    std::unique_ptr<CFaceContrastDlg> m_dialog;
};

TEST_F(FaceContrastDlgTest, IsTheToolkitDialogWithTheTitleAndOnlyTheConfirmButton)
{
    EXPECT_EQ(m_dialog->GetTitle(), QStringLiteral("Face Picture Comparison Info"));
    EXPECT_EQ(m_dialog->size(), QSize(900, 640));
    m_dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    EXPECT_TRUE(m_dialog->GetCloseBtn()->isVisible());
    EXPECT_FALSE(m_dialog->GetCancelBtn()->isVisible());

    m_dialog->GetConfirmBtn()->click();
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(m_dialog->result(), 0) << "hidden, neither accepted nor rejected";
}

TEST_F(FaceContrastDlgTest, ShowsTheMatchOfARow)
{
    m_dialog->ShowFaceContrastResult(AddRow(Row{}));

    EXPECT_EQ(Text("m_pLabelSnapTime"), QStringLiteral("Snaped Time:2026-01-02 03:04:05"));
    EXPECT_EQ(Text("m_pLableSimilarity"), QStringLiteral("Similarity:86%"));
    EXPECT_EQ(Text("m_pLabelName"), QStringLiteral("Name:Person 1"));
    EXPECT_EQ(Text("m_pLabelGender"), QStringLiteral("Gender:Male"));
    EXPECT_EQ(Text("m_pLabelProvince"), QStringLiteral("Province:North"));
    EXPECT_EQ(Text("m_pLabelBirthday"), QStringLiteral("Date of Birth:1990-05-06"));
    EXPECT_EQ(Text("m_pLabelCertificateType"), QStringLiteral("ID Type:ID Card"));
    EXPECT_EQ(Text("m_pLabelCertificateNumber"), QStringLiteral("ID No.:A123"));
    EXPECT_EQ(Text("m_pLabelFaceLibraryName"), QStringLiteral("Face Picture Library Name:Staff"));
    EXPECT_EQ(Text("m_pLabelthresholdValue"), QStringLiteral("Threshold:70"));
    EXPECT_EQ(Text("m_pLabelCustomFields1"), QStringLiteral("Dept:Lab"));
    EXPECT_EQ(Text("m_pLabelCustomFields2"), QStringLiteral("Floor:3"));
    EXPECT_TRUE(Shown("m_pLabelName"));
    EXPECT_TRUE(Shown("m_pLabelGender"));
    EXPECT_EQ(Picture("m_pSnapPic")->GetAlarmImageUrl(), "pic://ss/snap");
    EXPECT_EQ(Picture("m_pConstractPic")->GetAlarmImageUrl(), "pic://ss/library");
}

TEST_F(FaceContrastDlgTest, RowsWithoutAMatchOrWithoutSomeValues)
{
    struct Case
    {
        const char* name;
        Row row;
        QString similarity;
        QString threshold;
        bool person;
        std::string snap, library;
        QString tip; // what a window without a URL shows
    };
    auto row = [](auto change)
    {
        Row r;
        change(r);
        return r;
    };
    const std::vector<Case> cases = {
        {"similarity 0", row([](Row& r) { r.similarity = "0"; }), "No Match Result.", "Threshold:70", true,
         "pic://ss/snap", "pic://ss/library", ""},
        {"no similarity", row([](Row& r) { r.similarity = ""; }), "No Match Result.", "Threshold:70", true,
         "pic://ss/snap", "pic://ss/library", ""},
        {"threshold 0", row([](Row& r) { r.threshold = "0"; }), "Similarity:86%", "Threshold:", true, "pic://ss/snap",
         "pic://ss/library", ""},
        {"no name", row([](Row& r) { r.name = ""; }), "Similarity:86%", "Threshold:70", false, "pic://ss/snap",
         "pic://ss/library", ""},
        {"a match again", Row{}, "Similarity:86%", "Threshold:70", true, "pic://ss/snap", "pic://ss/library", ""},
        {"one URL and the separator", row([](Row& r) { r.urls = QStringLiteral("pic://ss/snap##"); }),
         "No Match Result.", "Threshold:70", true, "pic://ss/snap", "", ""},
        {"one URL", row([](Row& r) { r.urls = QStringLiteral("pic://ss/only"); }), "No Match Result.", "Threshold:70",
         true, "pic://ss/only", "", ""},
        {"no URL", row([](Row& r) { r.urls.clear(); }), "Similarity:86%", "Threshold:70", true, "", "", ""},
        {"an unknown camera", row([](Row& r) { r.knownCamera = false; }), "Similarity:86%", "Threshold:70", true, "",
         "", "Please config the storage server"},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.name);
        m_dialog->ShowFaceContrastResult(AddRow(item.row));

        EXPECT_EQ(Text("m_pLableSimilarity"), item.similarity);
        EXPECT_EQ(Text("m_pLabelthresholdValue"), item.threshold);
        EXPECT_EQ(Shown("m_pLabelName"), item.person);
        EXPECT_EQ(Shown("m_pLabelGender"), item.person);
        EXPECT_EQ(Picture("m_pSnapPic")->GetAlarmImageUrl(), item.snap);
        EXPECT_EQ(Picture("m_pConstractPic")->GetAlarmImageUrl(), item.library);
        for (const char* name : {"m_pSnapPic", "m_pConstractPic"})
        {
            if (Picture(name)->GetAlarmImageUrl().empty())
            {
                EXPECT_EQ(Picture(name)->findChild<QLabel*>()->text(), item.tip) << name;
            }
        }
    }
}

TEST_F(FaceContrastDlgTest, ARowWithoutTheRecordOnlyChangesTheTime)
{
    m_dialog->ShowFaceContrastResult(AddRow(Row{}));
    Row plain;
    plain.intel = false;
    const QModelIndex index = AddRow(plain);
    m_model.setData(index, static_cast<unsigned int>(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)).toSecsSinceEpoch()),
                    CAlarmModel::ROLE_TIME);

    m_dialog->ShowFaceContrastResult(index);
    m_dialog->ShowFaceContrastResult(QModelIndex());

    EXPECT_EQ(Text("m_pLabelSnapTime"), QStringLiteral("Snaped Time:2026-03-04 05:06:07"));
    EXPECT_EQ(Text("m_pLableSimilarity"), QStringLiteral("Similarity:86%"));
    EXPECT_EQ(Picture("m_pSnapPic")->GetAlarmImageUrl(), "pic://ss/snap");
}
} // namespace
} // namespace tessel::test
