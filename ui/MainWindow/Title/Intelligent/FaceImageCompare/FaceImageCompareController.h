#pragma once
// Talks to a device for the face picture comparison: finds the faces of a picture, compares two faces' model data
// and reads the comparison capability. Each call blocks until the device answers and takes the device's login.

#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/PictureData.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtGui/QImage>

#include <string>

namespace Tessel
{
class CFaceImageCompareController : private QObject
{
public:
    CFaceImageCompareController();
    ~CFaceImageCompareController() override;

    // Appends the faces found to `out`; false with the last error (module 1) when the device refuses, or after a
    // notice when the bytes are no picture. A picture without faces is a success.
    bool GetFaceCaptureData(QList<Tessel::PictureData>& out, char* picture, int length, unsigned int& statusCode,
                            int userID);
    // The face widened by one face size each way, clipped to the picture; the whole picture for a rectangle
    // outside it.
    QImage NewGetSubFaceImage(QImage picture, float x, float y, float width, float height);
    void SetImageModeData(std::string first, std::string second);
    bool ImagesFaceCompare(int userID);
    float GetImageCompareResult();
    bool GetImagesComparisionCapability(std::string& out, int userID);

private:
    std::string m_strModelData1;
    std::string m_strModelData2;
    float m_fCompareResult = 0.0f;
};
} // namespace Tessel
