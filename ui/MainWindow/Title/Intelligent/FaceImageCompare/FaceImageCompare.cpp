#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompare.h"

CFaceImageCompare::CFaceImageCompare(QWidget* parent) : OxelGUIToolkit::CBaseDialog(parent)
{
    SetCloseBtnVisible(true);
    setFixedSize(784, 690);
}

CFaceImageCompare::~CFaceImageCompare() = default;

void CFaceImageCompare::InitUI() {}
