/*
 * Adds a row of three buttons under the content area of a CBaseDialog and ties two of them to
 * accept and reject. The constructor makes those connections with the dialog as receiver, and
 * ReConnect relies on that to find and drop them. Scripted answers other than Close press the same
 * buttons, so they run whatever handling is connected at the time.
 */
#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include "ui_BaseDialogWithBottom.h"

#include <QtWidgets/QVBoxLayout>

namespace
{
// An id selector outranks QPushButton:hover and QPushButton:disabled, so the confirm button needs
// its own hover and disabled rules; without the last one it would stay red when disabled.
const char* const kBottomBarStyle =
    "#BottomBar { background-color: #e4e6e8; border-top: 1px solid #c9ccd0; }"
    "QPushButton { color: #2f3338; background-color: #ffffff; border: 1px solid #b8bcc1; padding: 0 12px; }"
    "QPushButton:hover { border-color: #c8102e; }"
    "QPushButton:disabled { color: #9a9ea3; background-color: #eceef0; }"
    "#ConfirmBtn { color: #ffffff; background-color: #c8102e; border-color: #a50d26; }"
    "#ConfirmBtn:hover { background-color: #dc1f3c; }"
    "#ConfirmBtn:disabled { color: #f0c4cb; background-color: #d97b89; }";
} // namespace

namespace OxelGUIToolkit
{
CBaseDialogWithBottom::CBaseDialogWithBottom(QWidget* parent)
    : CBaseDialog(parent), m_pBottomUi(new Ui::CBaseDialogWithBottom), m_pBottomBar(new QWidget(this))
{
    m_pBottomUi->setupUi(m_pBottomBar);
    m_pBottomBar->setAttribute(Qt::WA_StyledBackground, true);
    m_pBottomBar->setStyleSheet(QString::fromLatin1(kBottomBarStyle));
    GetFrameLayout()->addWidget(m_pBottomBar);
    m_pBottomUi->LeftBtn->hide();
    connect(m_pBottomUi->ConfirmBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pBottomUi->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

CBaseDialogWithBottom::~CBaseDialogWithBottom()
{
    // Frees only the struct of pointers; the buttons belong to the bar, which Qt deletes with the
    // dialog.
    delete m_pBottomUi;
}

QPushButton* CBaseDialogWithBottom::GetConfirmBtn() const
{
    return m_pBottomUi->ConfirmBtn;
}

QPushButton* CBaseDialogWithBottom::GetCancelBtn() const
{
    return m_pBottomUi->CancelBtn;
}

QPushButton* CBaseDialogWithBottom::GetLeftBtn() const
{
    return m_pBottomUi->LeftBtn;
}

void CBaseDialogWithBottom::SetConfirmBtnVisible(bool visible)
{
    m_pBottomUi->ConfirmBtn->setVisible(visible);
}

void CBaseDialogWithBottom::SetCancelBtnVisible(bool visible)
{
    m_pBottomUi->CancelBtn->setVisible(visible);
}

void CBaseDialogWithBottom::SetConfirmBtnText(const QString& text)
{
    m_pBottomUi->ConfirmBtn->setText(text);
}

void CBaseDialogWithBottom::SetCancelBtnText(const QString& text)
{
    m_pBottomUi->CancelBtn->setText(text);
}

bool CBaseDialogWithBottom::ReConnect(const QObject* sender, const char* signal, const QObject* receiver,
                                      const char* slot, Qt::ConnectionType type)
{
    // Checked before the disconnect, so a null argument leaves the present handling in place.
    if (sender == nullptr || signal == nullptr || receiver == nullptr || slot == nullptr)
    {
        return false;
    }
    // With a null slot, Qt drops all connections from this signal to the dialog, lambdas included.
    // Connections to other receivers stay, so a second call with another receiver adds to the
    // first.
    QObject::disconnect(sender, signal, this, nullptr);
    return static_cast<bool>(QObject::connect(sender, signal, receiver, slot, type));
}

void CBaseDialogWithBottom::PerformAnswer(OxelGUIToolkitSim::Answer answer)
{
    // click() emits clicked even on a hidden button but does nothing on a disabled one, so such an
    // answer then has no effect.
    switch (answer)
    {
    case OxelGUIToolkitSim::Answer::Confirm:
        m_pBottomUi->ConfirmBtn->click();
        break;
    case OxelGUIToolkitSim::Answer::Cancel:
        m_pBottomUi->CancelBtn->click();
        break;
    case OxelGUIToolkitSim::Answer::Left:
        m_pBottomUi->LeftBtn->click();
        break;
    case OxelGUIToolkitSim::Answer::Close:
        CBaseDialog::PerformAnswer(answer);
        break;
    }
}
} // namespace OxelGUIToolkit
