#pragma once
// One face comparison alarm of the alarm list in detail: the captured face beside the library's picture, the
// similarity, the matched person's data and the comparison threshold.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QString>

#include <memory>

class QModelIndex;

namespace Ui
{
class FaceContrastDlg;
}

namespace Tessel
{
class CAlarmModel;

class CFaceContrastDlg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CFaceContrastDlg(CAlarmModel* model, QWidget* parent = nullptr);
    ~CFaceContrastDlg() override;

    // Fills the dialog from the alarm row's Preview cell; may be called again while it is open.
    void ShowFaceContrastResult(const QModelIndex& index);
    // urls: the captured picture's and the library picture's URLs joined by "##".
    void UpdateAlarmPic(unsigned int cameraID, QString urls);

public slots:
    void ClickedOKBtn();

private:
    std::unique_ptr<Ui::FaceContrastDlg> m_pUi;
    CAlarmModel* m_pAlarmModel;
    bool m_bPerson = false; // the comparison named a person
};
} // namespace Tessel
