#include "ui/EventManagement/EventPageWorker.h"

#include <OxelGUIToolkit/ChaseDialog.h>

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QCoreApplication>
#include <QtCore/QFutureWatcher>
#include <QtCore/QThreadPool>

namespace EventPage
{
void RunWithWaitDialog(QWidget* parent, const std::function<void()>& work)
{
    OxelGUIToolkit::CChaseDialog dialog(parent,
                                        QStringLiteral(":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif"),
                                        QCoreApplication::translate("CBaseEventConfig", "Processing..."), false);
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &dialog,
                     &OxelGUIToolkit::CChaseDialog::OnStopChaseByAccept);
    QFuture<void> future = QtConcurrent::run(QThreadPool::globalInstance(), work);
    watcher.setFuture(future);
    dialog.exec();
    // The dialog can end on another path (a closed parent); the page's records are the work's until it ends.
    future.waitForFinished();
}
} // namespace EventPage
