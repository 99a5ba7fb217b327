#pragma once
// The attendance set-up guide; exec() gives 1 once the guide is finished.

#include "ui/Public/PublicWidget/EmptyDialog.h"

namespace Tessel
{
class CAttendanceGuide : public CEmptyDialog
{
    Q_OBJECT

public:
    explicit CAttendanceGuide(QWidget* parent);
    ~CAttendanceGuide() override;
};
} // namespace Tessel
