#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FaceHighFrequencyInterface.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FaceHighFrequencyDlg.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FrequentPersonResources.h"

namespace Tessel
{
namespace
{
const SModuleEntryTexts kFaceHighFrequencyInterfaceTexts = {
    "CFaceHighFrequencyInterface",
    "FaceHighFrequencyAlarm",
    QT_TRANSLATE_NOOP("CFaceHighFrequencyInterface", "Frequently Appeared Person"),
    QT_TRANSLATE_NOOP("CFaceHighFrequencyInterface", "Showing the detected frequently appeared persons."),
    "HFPD.png",
    InitFrequentPersonResources,
    QT_TRANSLATE_NOOP("CFaceHighFrequencyInterface", "The live view is in process.")};
} // namespace

CFaceHighFrequencyInterface::CFaceHighFrequencyInterface() : CPageModuleEntry(kFaceHighFrequencyInterfaceTexts) {}

QWidget* CFaceHighFrequencyInterface::MakePage() const
{
    return new CFaceHighFrequencyDlg;
}
} // namespace Tessel
