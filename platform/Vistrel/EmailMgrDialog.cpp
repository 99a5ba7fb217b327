/*
 * Shows the e-mail queue as a three-column list, or a label in its place when the queue is empty.
 * Showing the dialog reads the queue at once and starts a timer that reads it again; hiding it
 * stops the timer, so a hidden dialog asks nothing of the manager. Each read takes a fresh
 * snapshot and rebuilds the rows, so no row outlives the next read.
 */
#include <Vistrel/EmailManager.h>
#include <Vistrel/EmailMgrDialog.h>

#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QTimer>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

namespace
{
// How often the shown list reads the queue again.
constexpr int kRefreshMs = 1000;
} // namespace

CEmailMgrDialog::CEmailMgrDialog(QWidget* parent)
    : OxelGUIToolkit::CBaseDialog(parent), m_pEmptyLabel(new QLabel(GetSetUpUiWidget())),
      m_pList(new QTreeWidget(GetSetUpUiWidget())), m_pTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("EmailMgrDialog"));
    SetTitle(tr("Message Queue"));
    SetCloseBtnVisible(true);
    resize(600, 400);

    m_pEmptyLabel->setObjectName(QStringLiteral("m_pEmptyLabel"));
    m_pEmptyLabel->setText(tr("No e-mail is waiting to be sent."));
    m_pEmptyLabel->setAlignment(Qt::AlignCenter);
    m_pList->setObjectName(QStringLiteral("m_pMailList"));
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::NoSelection);
    // Setting the labels creates the three columns, so it has to come before the resize modes,
    // which address sections 0 to 2.
    m_pList->setHeaderLabels({tr("Subject"), tr("Receivers"), tr("State")});
    // A tree view stretches its last section by default; switched off here so that the subject
    // takes the spare width.
    m_pList->header()->setStretchLastSection(false);
    m_pList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_pList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_pList->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    layout->addWidget(m_pList);
    layout->addWidget(m_pEmptyLabel);

    m_pTimer->setInterval(kRefreshMs);
    connect(m_pTimer, &QTimer::timeout, this, &CEmailMgrDialog::OnRefresh);
    // The queue is read when the dialog shows.
    m_pList->hide();
}

CEmailMgrDialog::~CEmailMgrDialog() = default;

void CEmailMgrDialog::SetEmailManager(CEmailManager* manager)
{
    m_pManager = manager;
    // A visible dialog would otherwise show the former manager's mails until the next tick; a
    // hidden one reads when it is shown.
    if (isVisible())
    {
        OnRefresh();
    }
}

CEmailManager* CEmailMgrDialog::Manager() const
{
    return m_pManager != nullptr ? m_pManager : OxelGUIToolkit::CUiSingleton<CEmailManager>::Instance();
}

void CEmailMgrDialog::OnRefresh()
{
    const std::vector<CEmailManager::QueuedMail> mails = Manager()->QueuedMails();
    m_pList->clear();
    for (const CEmailManager::QueuedMail& mail : mails)
    {
        auto* row = new QTreeWidgetItem(m_pList);
        row->setText(0, mail.subject);
        row->setToolTip(0, mail.subject);
        row->setText(1, QString::number(mail.iReceivers));
        row->setText(2, mail.bSending ? tr("Sending") : tr("Waiting"));
    }
    // Exactly one of the two is visible, so the shared layout gives it the whole area.
    m_pList->setVisible(!mails.empty());
    m_pEmptyLabel->setVisible(mails.empty());
}

void CEmailMgrDialog::showEvent(QShowEvent* event)
{
    OnRefresh();
    m_pTimer->start();
    OxelGUIToolkit::CBaseDialog::showEvent(event);
}

void CEmailMgrDialog::hideEvent(QHideEvent* event)
{
    m_pTimer->stop();
    OxelGUIToolkit::CBaseDialog::hideEvent(event);
}
