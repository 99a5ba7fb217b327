#pragma once
// The e-mail dialog of the UI data controller: subject and body editable, the attachments listed; confirm
// queues the message with the stored e-mail settings (CEmailManager) and closes the dialog when it was queued;
// otherwise it says that it cannot send and stays open.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QStringList>

class QLineEdit;
class QTextEdit;

class CSendEmailDlg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CSendEmailDlg(QWidget* parent, const QStringList& attachments, const QString& subject, const QString& body);

    QStringList GetAttachments() const { return m_attachments; }
    QString GetSubject() const;
    QString GetBody() const;

private slots:
    void OnSend();

private:
    QStringList m_attachments;
    QLineEdit* m_pSubjectEdit;
    QTextEdit* m_pBodyEdit;
};
