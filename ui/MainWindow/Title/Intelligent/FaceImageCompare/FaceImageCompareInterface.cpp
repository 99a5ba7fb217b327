#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompareInterface.h"

#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompare.h"

// Outside any namespace: the resource's registration function lives at global scope.
static void LoadFaceImageCompareResources()
{
    Q_INIT_RESOURCE(FaceImageCompare);
}

namespace Tessel
{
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

CFaceImageCompareInterface::CFaceImageCompareInterface() = default;

CFaceImageCompareInterface::~CFaceImageCompareInterface() = default;

QString CFaceImageCompareInterface::GetFrameID() const
{
    return QStringLiteral("FaceImageCompare");
}

QString CFaceImageCompareInterface::GetPanelName() const
{
    return tr("One VS One Face Compare");
}

QString CFaceImageCompareInterface::GetPanelDescription() const
{
    return tr("Compare two face pictures.");
}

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

const char* CFaceImageCompareInterface::PictureFile() const
{
    return "FaceImageCompare.png";
}

void CFaceImageCompareInterface::LoadPictures() const
{
    InitFaceImageCompareResources();
}
} // namespace Tessel
