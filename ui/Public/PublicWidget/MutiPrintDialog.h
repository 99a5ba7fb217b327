#pragma once
// "Print Capture": captured pictures with their camera name and capture time in one table, a description the
// operator may type for each, and "Print", which hands the editor to the toolkit's print manager.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QString>
#include <QtCore/QVector>

namespace Ui
{
class MutiPrintClassUi;
}

// One picture to print.
struct SNAPSHOTFILE
{
    QString strCameraName;
    QString strCaptureTime; // "yyyy-MM-dd hh:mm:ss"
    QString strFilePath;
};

class CMutiPrintDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CMutiPrintDialog(QWidget* parent = nullptr);
    ~CMutiPrintDialog() override;

    void SetSnapShotFiles(QVector<SNAPSHOTFILE>& files);
    // Builds the print document from the pictures; call it before exec().
    void LoadPrint();

public slots:
    // Prints; the dialog stays open.
    void OnPreview();
    // Only the description cells can be typed in.
    void OnCursorPositionChanged();

private:
    Ui::MutiPrintClassUi* m_pUi;
    QVector<SNAPSHOTFILE> m_vecSnapShotFiles;
};
