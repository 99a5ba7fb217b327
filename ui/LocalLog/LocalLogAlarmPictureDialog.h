#pragma once
// "Alarm Picture": the alarm panel's picture window in a dialog, which fetches and shows one alarm picture.

#include <OxelGUIToolkit/BaseDialog.h>

#include <string>

class CAlarmPictureWnd;

namespace Tessel
{
class CLocalLogAlarmPictureDialog : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CLocalLogAlarmPictureDialog(QWidget* parent);
    ~CLocalLogAlarmPictureDialog() override;

    // cloudChannelID 4294967295 for a picture that is not the cloud service's.
    void SetAlarmParameter(int userID, const std::string& url, unsigned int cloudChannelID);

    // Its download source kind is set by the dialog's users before they ask for a picture.
    CAlarmPictureWnd* m_pAlarmPictureWnd;
};
} // namespace Tessel
