#pragma once
// The toolkit's warning that the fisheye and panoramic views cannot run on this computer: with `noGraphics`
// true, because the Direct3D library they render with is missing. A confirm button only; exec() gives 1 when
// confirmed, 0 when closed.

#include <OxelGUIToolkit/WarningDlg.h>

namespace OxelGUIToolkit
{
class CWarningExDlg : public CWarningDlg
{
    Q_OBJECT

public:
    CWarningExDlg(QWidget* parent, bool noGraphics, const QPixmap& picture = QPixmap());
};
} // namespace OxelGUIToolkit
