#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FaceHighFrequencyInterface.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FaceHighFrequencyDlg.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/FrequentPersonResources.h"

namespace Tessel
{
QString CFaceHighFrequencyInterface::GetFrameID() const
{
    return QStringLiteral("FaceHighFrequencyAlarm");
}

QString CFaceHighFrequencyInterface::GetPanelName() const
{
    return tr("Frequently Appeared Person");
}

QString CFaceHighFrequencyInterface::GetPanelDescription() const
{
    return tr("Showing the detected frequently appeared persons.");
}

QString CFaceHighFrequencyInterface::GetWorkInfomation() const
{
    return tr("The live view is in process.");
}

const char* CFaceHighFrequencyInterface::PictureFile() const
{
    return "HFPD.png";
}

void CFaceHighFrequencyInterface::LoadPictures() const
{
    InitFrequentPersonResources();
}

QWidget* CFaceHighFrequencyInterface::MakePage() const
{
    return new CFaceHighFrequencyDlg;
}
} // namespace Tessel
