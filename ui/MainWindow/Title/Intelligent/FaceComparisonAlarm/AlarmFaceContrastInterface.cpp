#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFaceContrastInterface.h"

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlameForFaceContrastDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceAlarmResources.h"

namespace Tessel
{
namespace
{
const SModuleEntryTexts kAlarmFaceContrastInterfaceTexts = {
    "CAlarmFaceContrastInterface",
    "AlarmFaceContrast",
    QT_TRANSLATE_NOOP("CAlarmFaceContrastInterface", "Face Picture Comparison Alarm"),
    QT_TRANSLATE_NOOP("CAlarmFaceContrastInterface", "Display Face Picture Comparison Alarm Info."),
    "AlarmFaceContrast.png",
    InitFaceAlarmResources,
    QT_TRANSLATE_NOOP("CAlarmFaceContrastInterface", "The live view is in process.")};
} // namespace

CAlarmFaceContrastInterface::CAlarmFaceContrastInterface() : CModuleEntryLooks(kAlarmFaceContrastInterfaceTexts) {}

CAlarmFaceContrastInterface::~CAlarmFaceContrastInterface() = default;
} // namespace Tessel
