// Toolkit dialogs answered through the scripted operator of OxelGUIToolkit/Sim.h.

#include "tests/support/AppFolderTest.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/BaseDialogWithBottom.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/WarningDlg.h>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace
{
using OxelGUIToolkitSim::Answer;

class DialogTest : public tessel::test::CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        OxelGUIToolkitSim::Reset();
    }
    void TearDown() override
    {
        OxelGUIToolkitSim::Reset();
        for (OxelGUIToolkit::CInformationDlg* notice : OxelGUIToolkit::CInformationDlg::VisibleNotices())
        {
            delete notice;
        }
        CAppFolderTest::TearDown();
    }
};

// Notices delete themselves later; the test's waits do not run a loop that would.
bool Deleted(const QPointer<OxelGUIToolkit::CInformationDlg>& notice)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return notice.isNull();
}

// Confirms only when its form holds a name, as a page's own check would.
class CNameCheck : public QObject
{
    Q_OBJECT

public:
    CNameCheck(OxelGUIToolkit::CBaseDialogWithBottom& dialog, QLineEdit& edit) : m_dialog(dialog), m_edit(edit) {}
    int m_nChecks = 0;

public slots:
    void OnConfirm()
    {
        ++m_nChecks;
        if (!m_edit.text().isEmpty())
        {
            m_dialog.accept();
        }
    }

private:
    OxelGUIToolkit::CBaseDialogWithBottom& m_dialog;
    QLineEdit& m_edit;
};

TEST_F(DialogTest, ExecGivesOneOnConfirmAndZeroOnCancelOrClose)
{
    struct Case
    {
        std::vector<Answer> answers;
        int expected;
    };
    const std::vector<Case> cases = {
        {{Answer::Confirm}, 1},
        {{Answer::Cancel}, 0},
        {{Answer::Close}, 0},
        {{Answer::Left, Answer::Confirm}, 1}, // the left button is the owner's: it does not end the dialog
        {{Answer::Left}, 0},                  // the operator gave up: the dialog ends as rejected
    };
    for (const Case& c : cases)
    {
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkit::CBaseDialogWithBottom dialog;
        dialog.SetTitle("Add Group");
        for (Answer answer : c.answers)
        {
            OxelGUIToolkitSim::PushAnswer(answer);
        }
        EXPECT_EQ(dialog.exec(), c.expected);
        EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
        const auto shown = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, "Add Group");
    }
}

TEST_F(DialogTest, ReConnectReplacesTheConfirmHandling)
{
    for (int arguments : {4, 5})
    {
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkit::CBaseDialogWithBottom dialog;
        auto* edit = new QLineEdit(dialog.GetSetUpUiWidget());
        CNameCheck check(dialog, *edit);
        const bool connected =
            arguments == 4 ? dialog.ReConnect(dialog.GetConfirmBtn(), SIGNAL(clicked()), &check, SLOT(OnConfirm()))
                           : dialog.ReConnect(dialog.GetConfirmBtn(), SIGNAL(clicked()), &check, SLOT(OnConfirm()),
                                              Qt::DirectConnection);
        ASSERT_TRUE(connected);

        // An empty form does not close the dialog; filling it and confirming again does.
        OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
        OxelGUIToolkitSim::PushAction([edit](QDialog&) { edit->setText("Gate"); });
        OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
        EXPECT_EQ(dialog.exec(), 1);
        EXPECT_EQ(check.m_nChecks, 2);

        // Cancel keeps the bar's own handling.
        OxelGUIToolkitSim::PushAnswer(Answer::Cancel);
        EXPECT_EQ(dialog.exec(), 0);
        EXPECT_EQ(check.m_nChecks, 2);
    }
}

TEST_F(DialogTest, ReConnectRefusesMissingArguments)
{
    OxelGUIToolkit::CBaseDialogWithBottom dialog;
    QObject receiver;
    EXPECT_FALSE(dialog.ReConnect(nullptr, SIGNAL(clicked()), &receiver, SLOT(deleteLater())));
    EXPECT_FALSE(dialog.ReConnect(dialog.GetConfirmBtn(), SIGNAL(clicked()), nullptr, SLOT(deleteLater())));
    // A failed reconnection leaves nothing in place of the default; the bar still confirms.
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    EXPECT_EQ(dialog.exec(), 1);
}

TEST_F(DialogTest, ContentWidgetHoldsTheFormAndCanBeReplaced)
{
    OxelGUIToolkit::CBaseDialog dialog;
    QWidget* setUp = dialog.GetSetUpUiWidget();
    ASSERT_NE(setUp, nullptr);
    EXPECT_TRUE(dialog.isAncestorOf(setUp));
    auto* layout = new QVBoxLayout(setUp);
    layout->addWidget(new QLabel("Name"));

    auto* content = new QWidget;
    dialog.SetContentWnd(content);
    EXPECT_EQ(dialog.GetSetUpUiWidget(), content);
    EXPECT_TRUE(dialog.isAncestorOf(content));
    EXPECT_FALSE(setUp->isVisibleTo(&dialog));

    dialog.SetCloseBtnVisible(false);
    EXPECT_FALSE(dialog.GetCloseBtn()->isVisibleTo(&dialog));
}

TEST_F(DialogTest, WarningQuestionsAnswerWithoutAModalLoop)
{
    struct Case
    {
        Answer answer;
        int question;
        int message;
    };
    for (const Case& c : {Case{Answer::Confirm, 1, 1}, Case{Answer::Cancel, 0, 0}, Case{Answer::Close, 0, 0}})
    {
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::PushAnswer(c.answer);
        EXPECT_EQ(OxelGUIToolkit::CWarningDlg::CheckMessageInfo("Delete", "Delete <b>Gate</b>?", nullptr), c.question);
        OxelGUIToolkitSim::PushAnswer(c.answer);
        EXPECT_EQ(OxelGUIToolkit::CWarningDlg::ShowMessageInfo("Information", "Saved.", nullptr), c.message);

        const auto shown = OxelGUIToolkitSim::ShownItems();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].kind, OxelGUIToolkitSim::Kind::Question);
        EXPECT_EQ(shown[0].title, "Delete");
        EXPECT_EQ(shown[0].text, "Delete <b>Gate</b>?");
        EXPECT_EQ(shown[1].kind, OxelGUIToolkitSim::Kind::Message);
    }
}

TEST_F(DialogTest, AnswerAllWithEndsEveryLaterDialog)
{
    OxelGUIToolkitSim::AnswerAllWith(Answer::Confirm);
    EXPECT_EQ(OxelGUIToolkit::CWarningDlg::CheckMessageInfo("Delete", "Delete?", nullptr), 1);
    EXPECT_EQ(OxelGUIToolkit::CWarningDlg::CheckMessageInfo("Delete", "Delete?", nullptr), 1);
    OxelGUIToolkitSim::PushAnswer(Answer::Cancel);
    EXPECT_EQ(OxelGUIToolkit::CWarningDlg::CheckMessageInfo("Delete", "Delete?", nullptr), 0);
}

// The window a question belongs to goes while the question is open: it ends unanswered, and nothing touches it
// afterwards.
TEST_F(DialogTest, AQuestionWhoseWindowIsDeletedWhileOpenEndsUnanswered)
{
    for (const bool scripted : {false, true})
    {
        SCOPED_TRACE(scripted ? "scripted" : "modal");
        OxelGUIToolkitSim::Reset();
        auto* window = new QWidget;
        window->show();
        QPointer<QWidget> guard(window);
        if (scripted)
        {
            OxelGUIToolkitSim::PushAction([window](QDialog&) { delete window; });
        }
        else
        {
            QTimer::singleShot(0, window, [window] { window->deleteLater(); });
        }
        EXPECT_EQ(OxelGUIToolkit::CWarningDlg::CheckMessageInfo("Delete", "Delete?", window), 0);
        EXPECT_TRUE(tessel::test::WaitFor([&] { return guard.isNull(); }));
    }
}

TEST_F(DialogTest, MessageTextIsPlainText)
{
    OxelGUIToolkit::CWarningDlg dialog;
    dialog.SetMessage("<img src=\"x\">Camera");
    for (QLabel* label : dialog.findChildren<QLabel*>())
    {
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
}

TEST_F(DialogTest, ANoticeOutlivesThePageThatShowedIt)
{
    auto* page = new QWidget;
    page->show();
    QPointer<OxelGUIToolkit::CInformationDlg> notice =
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom("Save successful.", page);
    ASSERT_FALSE(notice.isNull());
    delete page;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(notice.isNull());
    EXPECT_TRUE(notice->isVisible());
}

TEST_F(DialogTest, NoticesStackAtTheLowerRightAndCloseByThemselves)
{
    using OxelGUIToolkit::CInformationDlg;
    CInformationDlg* first = CInformationDlg::ShowInformationAtScreenRightBottom("Save successful.", nullptr);
    CInformationDlg* second = CInformationDlg::ShowInformationAtScreenRightBottom("<b>Gate</b> offline", nullptr);
    ASSERT_EQ(CInformationDlg::VisibleNotices(), (QList<CInformationDlg*>{first, second}));

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(second->frameGeometry().right(), screen.right());
    EXPECT_LE(second->frameGeometry().bottom(), screen.bottom());
    EXPECT_GT(second->frameGeometry().left(), screen.center().x());
    EXPECT_GT(second->frameGeometry().top(), screen.center().y());
    EXPECT_LT(first->frameGeometry().bottom(), second->frameGeometry().top()); // older above newer
    for (QLabel* label : second->findChildren<QLabel*>())
    {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    EXPECT_EQ(second->GetText(), "<b>Gate</b> offline");
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice).size(), 2u);

    // Closing the newer lets the older move down into its place.
    QPointer<CInformationDlg> guardedSecond(second);
    const int lowest = second->frameGeometry().bottom();
    second->close();
    ASSERT_TRUE(tessel::test::WaitFor([&] { return Deleted(guardedSecond); }, std::chrono::seconds(20)));
    ASSERT_TRUE(
        tessel::test::WaitFor([&] { return first->frameGeometry().bottom() == lowest; }, std::chrono::seconds(20)));

    // The older notice's lifetime runs: once it is over (passed here at once) the notice closes by itself.
    auto* lifetime = first->findChild<QTimer*>(QStringLiteral("NoticeLifetime"));
    ASSERT_NE(lifetime, nullptr);
    EXPECT_TRUE(lifetime->isActive());
    EXPECT_TRUE(lifetime->isSingleShot());
    EXPECT_EQ(lifetime->interval(), CInformationDlg::kLifetimeMs);
    EXPECT_GT(lifetime->remainingTime(), 0);
    QPointer<CInformationDlg> guardedFirst(first);
    lifetime->start(0);
    EXPECT_TRUE(tessel::test::WaitFor([&] { return Deleted(guardedFirst); }, std::chrono::seconds(20)));
}
} // namespace

#include "DialogTest.moc"
