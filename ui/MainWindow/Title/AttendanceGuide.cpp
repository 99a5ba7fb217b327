#include "ui/MainWindow/Title/AttendanceGuide.h"

namespace Tessel
{
CAttendanceGuide::CAttendanceGuide(QWidget* parent) : CEmptyDialog(parent, tr("Attendance Guide")) {}

CAttendanceGuide::~CAttendanceGuide() = default;
} // namespace Tessel
