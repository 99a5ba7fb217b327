#include <Vistrel/EmailManager.h>
#include <Vistrel/SendEmailDlg.h>

#include <Journal/Journal.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>

#include <QtCore/QFileInfo>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

CSendEmailDlg::CSendEmailDlg(QWidget* parent, const QStringList& attachments, const QString& subject,
                             const QString& body)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_attachments(attachments),
      m_pSubjectEdit(new QLineEdit(subject, GetSetUpUiWidget())), m_pBodyEdit(new QTextEdit(GetSetUpUiWidget()))
{
    SetTitle(tr("Send Email"));
    m_pBodyEdit->setPlainText(body);
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    layout->addWidget(m_pSubjectEdit);
    layout->addWidget(m_pBodyEdit);
    for (const QString& attachment : attachments)
    {
        auto* label = new QLabel(QFileInfo(attachment).fileName(), GetSetUpUiWidget());
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
    }
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnSend()));
}

QString CSendEmailDlg::GetSubject() const
{
    return m_pSubjectEdit->text();
}

QString CSendEmailDlg::GetBody() const
{
    return m_pBodyEdit->toPlainText();
}

void CSendEmailDlg::OnSend()
{
    Journal::Record("CSendEmailDlg::Send", m_attachments.size());
    // The manager sends one kind of message so far: that of the stored account to the stored receivers.
    if (OxelGUIToolkit::CUiSingleton<CEmailManager>::Instance()->CreateEmail(
            this, GetSubject(), GetBody(), m_attachments, CEmailManager::kSendWithStoredSettings,
            CEmailManager::kOperationAlarm))
    {
        accept();
        return;
    }
    // Nothing went out: the operator must not take the open dialog for a message on its way.
    OxelGUIToolkit::CWarningDlg::ShowMessageInfo(tr("Send Email"),
                                                 tr("The e-mail cannot be sent. Check the e-mail settings."), this);
}
