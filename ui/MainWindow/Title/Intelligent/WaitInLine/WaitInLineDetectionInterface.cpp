/*
 * Describes the queue management module in a fixed table handed to the page-module base class, and
 * builds its page when the base asks for one.
 */
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineDetectionInterface.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineDetectionDlg.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineResources.h"

namespace Tessel
{
namespace
{
// The translation macros only mark the strings for extraction, so the table itself holds the
// untranslated source texts.
const SModuleEntryTexts kWaitInLineDetectionInterfaceTexts = {
    "CWaitInLineDetectionInterface",
    "WaitInLineDetection",
    QT_TRANSLATE_NOOP("CWaitInLineDetectionInterface", "Queue Management"),
    QT_TRANSLATE_NOOP("CWaitInLineDetectionInterface",
                      "Displaying the statistic of regional people amount and queue status."),
    "WaitInLineDetection.png",
    InitWaitInLineResources};
} // namespace

CWaitInLineDetectionInterface::CWaitInLineDetectionInterface() : CPageModuleEntry(kWaitInLineDetectionInterfaceTexts) {}

QWidget* CWaitInLineDetectionInterface::MakePage() const
{
    return new CWaitInLineDetectionDlg;
}
} // namespace Tessel
