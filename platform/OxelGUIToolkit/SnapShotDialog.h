#pragma once
// A non-modal viewer of one picture file (a snapshot), titled with the file's name.

#include <OxelGUIToolkit/BaseDialog.h>

class QLabel;

namespace OxelGUIToolkit
{
class CSnapShotDialog : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CSnapShotDialog(QWidget* parent = nullptr);

    // Shows the picture; a file that is not a picture leaves the viewer empty and says so. True when shown.
    bool SetSnapFile(const QString& path);
    QString GetSnapFile() const { return m_strPath; }

private:
    QLabel* m_pPicture;
    QString m_strPath;
};
} // namespace OxelGUIToolkit
