#pragma once
// "Detail": the snapshot and the contrast picture of one face-comparison alarm with its texts, read from local
// files or downloaded from the storage server that keeps them.

#include "ui/LocalLog/PicInfo.h"

#include <OxelGUIToolkit/BaseDialog.h>

#include <QtCore/QSize>

class Ui_CFCAlarmPictureDialog;
class QLabel;

namespace Tessel
{
class CFCAlarmPictureWidget : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CFCAlarmPictureWidget(QWidget* parent);
    ~CFCAlarmPictureWidget() override;

    // The pictures from local files.
    void ShowFcInfo(Tessel::PicInfo info);
    // The pictures from the storage server logged in under loginID; waits for both downloads.
    void ShowFcInfo(int loginID, Tessel::PicInfo info);
    void ShowPicByStorageServer(int loginID, const QString& url, bool snapshot);

    Ui_CFCAlarmPictureDialog* m_pUi;

private:
    void ShowTexts(const Tessel::PicInfo& info);
    void SetPicture(QLabel* label, const QPixmap& picture);

    QSize m_sizePicture;
    QString m_strDeviceIP;
    QString m_strAlarmTime;
    QString m_strDeviceName;
    QString m_strAlarmType;
};
} // namespace Tessel
