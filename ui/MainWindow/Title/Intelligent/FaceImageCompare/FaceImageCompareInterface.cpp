#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompareInterface.h"

#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompare.h"

// Outside any namespace: the resource's registration function lives at global scope.
static void LoadFaceImageCompareResources()
{
    Q_INIT_RESOURCE(FaceImageCompare);
}

namespace Tessel
{
namespace
{
const SModuleEntryTexts kFaceImageCompareInterfaceTexts = {
    "CFaceImageCompareInterface",
    "FaceImageCompare",
    QT_TRANSLATE_NOOP("CFaceImageCompareInterface", "One VS One Face Compare"),
    QT_TRANSLATE_NOOP("CFaceImageCompareInterface", "Compare two face pictures."),
    "FaceImageCompare.png",
    InitFaceImageCompareResources};
} // namespace

void InitFaceImageCompareResources()
{
    static const bool s_loaded = (LoadFaceImageCompareResources(), true);
    (void)s_loaded;
}

void RunFaceImageCompare(QWidget* parent)
{
    CFaceImageCompare compare(parent);
    compare.SetTitle(CFaceImageCompare::tr("One VS One Face Compare"));
    compare.InitUI();
    compare.exec();
}

CFaceImageCompareInterface::CFaceImageCompareInterface() : CDialogModuleEntry(kFaceImageCompareInterfaceTexts) {}

CFaceImageCompareInterface::~CFaceImageCompareInterface() = default;

QPixmap CFaceImageCompareInterface::GetTabIcon() const
{
    return GetPanelIcon();
}

QPixmap CFaceImageCompareInterface::GetMenuIcon() const
{
    return GetPanelIcon();
}

void CFaceImageCompareInterface::ShowDialog(QWidget* parent)
{
    RunFaceImageCompare(parent);
}
} // namespace Tessel
