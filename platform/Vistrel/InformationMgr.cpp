/*
 * Shows notices, error messages and snapshots, and announces event entries by signal. Each public
 * Show method follows one path: PostToGuiThread queues the same call again when it comes from
 * another thread, and the run on the GUI thread records the notice with the hooks, then shows it
 * or emits its signal. Both notice methods share ShowNotice, which keeps track of the refusal
 * notice on screen.
 */
#include <Vistrel/InformationMgr.h>
#include <Vistrel/SimHooks.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/WarningDlg.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

namespace Vistrel
{
QString CInformationMgr::NoPermissionText()
{
    return tr("No permission.");
}

// Without an application object there is no thread to hand over to, so the call goes on where it
// is. The queued call finds itself on the application's thread, gets false here and does the work,
// so it is posted just once.
template <class F> bool CInformationMgr::PostToGuiThread(F&& call)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() == application->thread())
    {
        return false;
    }
    QMetaObject::invokeMethod(application, std::forward<F>(call), Qt::QueuedConnection);
    return true;
}

void CInformationMgr::ShowNotice(const QString& text, QWidget* parent)
{
    // Recognises the refusal by its text, both translated and in English, so that a caller passing
    // the untranslated words gets the same treatment.
    const bool refusal = text == NoPermissionText() || text == QLatin1String("No permission.");
    if (refusal && !m_pNoPermissionNotice.isNull())
    {
        m_pNoPermissionNotice->close();
    }
    OxelGUIToolkit::CInformationDlg* notice =
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, parent, false, false, false);
    if (refusal)
    {
        // A QPointer, so it turns null by itself once the notice is deleted and no dead window is
        // closed later.
        m_pNoPermissionNotice = notice;
    }
}

void CInformationMgr::ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent, bool, bool, bool)
{
    // The parent may be deleted while the call waits in the queue; the guarded pointer then hands
    // on null instead of a dangling address. The other methods with a parent do the same.
    QPointer<QWidget> guardedParent(parent);
    if (PostToGuiThread([this, text, guardedParent] { ShowInformationAtScreenRightBottom(text, guardedParent); }))
    {
        return;
    }
    VistrelSim::Hooks::Record(VistrelSim::NoticeKind::Notice, QString(), text, QString(), parent);
    ShowNotice(text, parent);
}

void CInformationMgr::ShowInfoAtRightBottomANDAddEvent(const QString& text, QWidget* parent)
{
    QPointer<QWidget> guardedParent(parent);
    if (PostToGuiThread([this, text, guardedParent] { ShowInfoAtRightBottomANDAddEvent(text, guardedParent); }))
    {
        return;
    }
    VistrelSim::Hooks::Record(VistrelSim::NoticeKind::NoticeAndEvent, QString(), text, QString(), parent);
    ShowNotice(text, parent);
    // Emitted in the second run only, so a call from another thread still makes one event entry.
    emit SignalShowEventInfo(text);
}

void CInformationMgr::ShowEventInformation(const QString& text)
{
    if (PostToGuiThread([this, text] { ShowEventInformation(text); }))
    {
        return;
    }
    VistrelSim::Hooks::Record(VistrelSim::NoticeKind::Event, QString(), text);
    emit SignalShowEventInfo(text);
}

void CInformationMgr::ShowLastErrorInfo(const QString& errorText, const QString& objectName, const QString& message,
                                        QWidget* parent)
{
    QPointer<QWidget> guardedParent(parent);
    if (PostToGuiThread([this, errorText, objectName, message, guardedParent]
                        { ShowLastErrorInfo(errorText, objectName, message, guardedParent); }))
    {
        return;
    }
    VistrelSim::Hooks::Record(VistrelSim::NoticeKind::LastError, objectName, message, errorText, guardedParent.data());
    // With object "Camera 1", message "No video" and error "Timeout" the text becomes "Camera 1:
    // No video", a line break and "Timeout". The colon is left out when either of the first two is
    // empty, and an empty part leaves no blank line.
    QString subject = objectName;
    if (!subject.isEmpty() && !message.isEmpty())
    {
        subject += QStringLiteral(": ");
    }
    subject += message;
    QStringList lines;
    if (!subject.isEmpty())
    {
        lines << subject;
    }
    if (!errorText.isEmpty())
    {
        lines << errorText;
    }
    const QString text = lines.join(QLatin1Char('\n'));
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
    {
        // No widget application: a pixmap cannot even be made; the toolkit records the message.
        OxelGUIToolkit::CWarningDlg::ShowMessageInfo(tr("Error"), text, parent);
        return;
    }
    // The style belongs to QApplication, so this may run only after the check above.
    const QPixmap icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32);
    OxelGUIToolkit::CWarningDlg::ShowMessageInfo(tr("Error"), text, parent, icon);
}

void CInformationMgr::ShowMessageInfo(const QString& title, const QString& text, QWidget* parent)
{
    QPointer<QWidget> guardedParent(parent);
    if (PostToGuiThread([this, title, text, guardedParent] { ShowMessageInfo(title, text, guardedParent); }))
    {
        return;
    }
    VistrelSim::Hooks::Record(VistrelSim::NoticeKind::Message, title, text);
    OxelGUIToolkit::CWarningDlg::ShowMessageInfo(title, text, parent);
}

void CInformationMgr::ShowSnapshotAtScreenRightBottom(const QString& path, QWidget* parent)
{
    QPointer<QWidget> guardedParent(parent);
    if (PostToGuiThread([this, path, guardedParent] { ShowSnapshotAtScreenRightBottom(path, guardedParent); }))
    {
        return;
    }
    VistrelSim::Hooks::Record(VistrelSim::NoticeKind::Snapshot, QString(), path);
    OxelGUIToolkit::CInformationDlg::ShowSnapshotAtScreenRightBottom(path, parent);
    // Comes after the picture was handed to the toolkit, with the parent as it is now, which may
    // be null.
    emit SignalShowSnapshotAtScreenRightBottom(path, parent);
}
} // namespace Vistrel
