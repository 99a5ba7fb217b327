#include <Vistrel/EmailMgrDialog.h>

CEmailMgrDialog::CEmailMgrDialog(QWidget* parent) : OxelGUIToolkit::CBaseDialog(parent)
{
    setObjectName(QStringLiteral("EmailMgrDialog"));
    SetTitle(tr("Message Queue"));
    SetCloseBtnVisible(true);
    resize(600, 400);
}

CEmailMgrDialog::~CEmailMgrDialog() = default;
