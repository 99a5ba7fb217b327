#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/WaitWatcher.h>

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QFutureWatcher>
#include <QtCore/QPointer>
#include <QtCore/QThreadPool>
#include <QtWidgets/QPushButton>

namespace OxelGUIToolkit
{
void CWaitWatcher::RunAndWait(std::function<void()> work, QObject* cancelReceiver, const char* cancelSlot,
                              QWidget* parent, const QString& animation, const QString& text)
{
    const bool cancelable = cancelReceiver != nullptr && cancelSlot != nullptr;
    // On the heap and guarded: the window it belongs to may be deleted while it runs, and takes its children along.
    QPointer<CChaseDialog> dialog = new CChaseDialog(parent, animation, text, cancelable);
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, dialog.data(), &CChaseDialog::OnStopChaseByAccept);
    if (cancelable)
    {
        dialog->ReConnect(dialog->GetCancelBtn(), SIGNAL(clicked()), cancelReceiver, cancelSlot);
    }
    QFuture<void> future = QtConcurrent::run(QThreadPool::globalInstance(), std::move(work));
    // A future that has already finished still reports it through the event loop, so exec() ends.
    watcher.setFuture(future);
    dialog->exec();
    delete dialog.data();
    // The caller reads what the work wrote only after this returns.
    future.waitForFinished();
}
} // namespace OxelGUIToolkit
