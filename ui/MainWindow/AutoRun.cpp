#include "ui/MainWindow/AutoRun.h"

#include "logical/System/DatabaseSession/AutoRunSession.h"
#include "ui/MainWindow/AutoRunDlg.h"

#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTextCodec>

#include <cstring>

CAutoRun::~CAutoRun() = default;

void CAutoRun::ShowAutoRun(QWidget* parent)
{
    CAutoRunDlg dialog(parent);
    const QString title = QCoreApplication::translate("CAutoRun", "AutoRun Configuration");
    dialog.setWindowTitle(title);
    dialog.SetTitle(title);
    dialog.SetCloseBtnVisible(true);
    bool enable = false;
    tessel::AutoRunSession::GetAutoRunCfg(enable);
    dialog.SetViewAutoRunState(enable ? CAutoRunDlg::AutoRunSet : CAutoRunDlg::AutoRunNotSet);
    // The operating-system log-in part always opens empty and checked: nothing of it is kept.
    QString userName;
    QString password;
    dialog.SetViewAutoLoginOSState(CAutoRunDlg::AutoLoginOSSet, userName, password);
    dialog.setFixedSize(354, 240);
    if (dialog.exec() == QDialog::Accepted &&
        !tessel::AutoRunSession::SetAutoRunCfg(dialog.GetViewAutoRunState() != CAutoRunDlg::AutoRunNotSet))
    {
        // The operator would otherwise meet the old choice next time without a word.
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(
            QString(), QString(), QCoreApplication::translate("CAutoRun", "Failed to save the auto-run setting."),
            parent);
    }
}

bool CAutoRun::IsSetAutoRun()
{
    bool enable = false;
    tessel::AutoRunSession::GetAutoRunCfg(enable);
    return enable;
}

void CAutoRun::SetAutoRun()
{
    tessel::AutoRunSession::SetAutoRunCfg(true);
}

void CAutoRun::CancelAutoRun()
{
    tessel::AutoRunSession::SetAutoRunCfg(false);
}

void CAutoRun::SetRegAutoRun(bool /*set*/) {}

void CAutoRun::SetAutoLoginOS(QString& /*userName*/, QString& /*password*/) {}

void CAutoRun::CancelAutoLoginOS(QString& /*userName*/, QString& /*password*/) {}

void CAutoRun::SetRegAutoLoginOS(QString& /*userName*/, QString& /*password*/, bool /*set*/) {}

bool CAutoRun::IsSetAutoLoginOS(QString& /*userName*/, QString& /*password*/)
{
    // Nothing of the operating-system log-in is stored, so none is set.
    return false;
}

std::string ConvertStringFromUnicodeQString(const QString& text)
{
    QTextCodec* pCodec = QTextCodec::codecForLocale();
    const QByteArray bytes = pCodec != nullptr ? pCodec->fromUnicode(text) : text.toUtf8();
    if (pCodec == nullptr)
    {
        return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    return std::string(bytes.constData(), strnlen(bytes.constData(), static_cast<size_t>(bytes.size())));
}

QString ConvertStringToUnicodeQString(const std::string& text)
{
    QTextCodec* pCodec = QTextCodec::codecForLocale();
    if (pCodec == nullptr)
    {
        return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    }
    const size_t length = strnlen(text.data(), text.size());
    return pCodec->toUnicode(text.data(), static_cast<int>(length));
}
