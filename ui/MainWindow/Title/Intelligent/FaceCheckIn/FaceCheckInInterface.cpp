#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInInterface.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInResources.h"

namespace Tessel
{
namespace
{
const SModuleEntryTexts kFaceCheckInInterfaceTexts = {
    "CFaceCheckInInterface",
    "FaceCheckIn",
    QT_TRANSLATE_NOOP("CFaceCheckInInterface", "Face Recognition Check-in"),
    QT_TRANSLATE_NOOP("CFaceCheckInInterface", "Displaying the attendance records checked in/out by face recognition."),
    "FaceCheckIn.png",
    InitFaceCheckInResources,
    QT_TRANSLATE_NOOP("CFaceCheckInInterface", "The live view is in process.")};
} // namespace

CFaceCheckInInterface::CFaceCheckInInterface() : CPageModuleEntry(kFaceCheckInInterfaceTexts) {}

QWidget* CFaceCheckInInterface::MakePage() const
{
    return new CFaceCheckInDlg;
}
} // namespace Tessel
