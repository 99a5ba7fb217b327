/*
 * Gives the shared module entry this module's texts, picture name and resource set-up function;
 * showing, hiding and stopping come from the CAlarmModuleEntry base.
 */
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapInterface.h"

#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceAlarmResources.h"

namespace Tessel
{
namespace
{
// QT_TRANSLATE_NOOP only marks the literals for the translation tools, so the table holds the
// untranslated text.
const SModuleEntryTexts kAlarmHumanSnapInterfaceTexts = {
    "CAlarmHumanSnapInterface",
    "AlarmHumanSnap",
    QT_TRANSLATE_NOOP("CAlarmHumanSnapInterface", "Target Capture Alarm"),
    QT_TRANSLATE_NOOP("CAlarmHumanSnapInterface", "Display target capture alarm information."),
    "AlarmTargetCapture.png",
    InitFaceAlarmResources,
    QT_TRANSLATE_NOOP("CAlarmHumanSnapInterface", "The live view is in process.")};
} // namespace

CAlarmHumanSnapInterface::CAlarmHumanSnapInterface() : CModuleEntryLooks(kAlarmHumanSnapInterfaceTexts) {}

// Defined here, where CAlarmHumanSnapDlg is complete, because the base deletes the window through
// a unique_ptr.
CAlarmHumanSnapInterface::~CAlarmHumanSnapInterface() = default;
} // namespace Tessel
