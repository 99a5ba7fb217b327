#pragma once
// The recording schedule page in a dialog of its own; closing it either way first offers to save changes.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

namespace Tessel
{
class CRecordSchedule;

class CRecordScheduleDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CRecordScheduleDialog(QWidget* parent = nullptr);
    ~CRecordScheduleDialog() override;

    CRecordSchedule* GetRecordSchedule() const { return m_pRecordSchedule; }

public slots:
    void OnClose();

private:
    CRecordSchedule* m_pRecordSchedule;
};
} // namespace Tessel
