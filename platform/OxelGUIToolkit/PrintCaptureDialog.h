#pragma once
// Prints a snapshot with its camera's name and capture time: the dialog shows what will be printed, and its
// confirm button prints it (through CPrintManager, so PrintManagerSim.h reaches it too).

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

class QLabel;

namespace OxelGUIToolkit
{
class CPrintCaptureDialog : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CPrintCaptureDialog(QWidget* parent = nullptr);

    void SetName(const QString& name);
    void SetPixmapPath(const QString& path);
    void SetTime(const QString& time);
    // Shows the page as it will print; false when the picture cannot be read.
    bool LoadPrint();

private slots:
    void OnPrint();

private:
    QString m_strName;
    QString m_strPixmapPath;
    QString m_strTime;
    QLabel* m_pNameLabel;
    QLabel* m_pTimeLabel;
    QLabel* m_pPictureLabel;
};
} // namespace OxelGUIToolkit
