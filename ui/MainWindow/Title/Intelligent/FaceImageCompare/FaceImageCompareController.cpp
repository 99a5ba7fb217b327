#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompareController.h"

#include <Cravel/ConfigCapXML.h>
#include <Cravel/FCRecognitionTargetsListXML.h>
#include <Cravel/ImagesCmpDescription.h>
#include <Cravel/ImagesCmpResult.h>
#include <Cravel/ImagesComparisionCapbility.h>
#include <Cravel/JsonCapApp.h>
#include <Cravel/JsonConfigApp.h>
#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Error.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QRect>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace Tessel
{
namespace
{
constexpr int kDeviceLibraryModule = 1;

void KeepDeviceError()
{
    Tamber::Error::SetLastError(kDeviceLibraryModule, static_cast<int>(DAXO_GetLastError()));
}

// A fraction of a pixel count, truncated toward zero; products beyond int are clamped first.
int Pixels(int size, float fraction)
{
    const float product = static_cast<float>(size) * fraction;
    if (product >= static_cast<float>(std::numeric_limits<int>::max()))
    {
        return std::numeric_limits<int>::max();
    }
    if (product <= static_cast<float>(std::numeric_limits<int>::min()))
    {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(product);
}

// Start and span of the face widened by one face size on both sides, clipped to 0..1.
void Widen(float start, float size, float& from, float& span)
{
    from = start >= size ? start - size : 0.0f;
    const float end = start + 2.0f * size < 1.0f ? start + 2.0f * size : 1.0f;
    span = end - from;
}
} // namespace

CFaceImageCompareController::CFaceImageCompareController() = default;

CFaceImageCompareController::~CFaceImageCompareController() = default;

bool CFaceImageCompareController::GetFaceCaptureData(QList<Tessel::PictureData>& out, char* picture, int length,
                                                     unsigned int& statusCode, int userID)
{
    if (picture == nullptr || length < 0)
    {
        return false;
    }
    Cravel::FCRecognitionTargetsListXML targets{std::string()};
    if (!Cravel::ConfigCapXML::GetFCRecognitionTargetsList(targets, picture, static_cast<unsigned int>(length),
                                                           statusCode, userID, 1))
    {
        KeepDeviceError();
        return false;
    }
    const std::vector<Cravel::FCRecognitionTarget> faces = targets.vecTargets;
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(picture), length))
    {
        // The notice service carries a call from a worker to the GUI thread.
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("Tessel::CFaceImageCompareController", "Selecting picture failed."), nullptr,
            false, false, false);
        return false;
    }
    for (const Cravel::FCRecognitionTarget& face : faces)
    {
        Tessel::PictureData data;
        data.fX = face.fLeft;
        data.fY = face.fTop;
        data.fWidth = face.fWidth;
        data.fHeight = face.fHeight;
        data.strModelData = face.strModelData;
        data.pixmap = QPixmap::fromImage(NewGetSubFaceImage(image, face.fLeft, face.fTop, face.fWidth, face.fHeight));
        out.append(data);
    }
    return true;
}

QImage CFaceImageCompareController::NewGetSubFaceImage(QImage picture, float x, float y, float width, float height)
{
    const float right = x + width;
    const float bottom = y + height;
    // A fraction that is not finite counts as outside the picture.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(width) || !std::isfinite(height) ||
        !std::isfinite(right) || !std::isfinite(bottom) || right < 0.0f || right > 1.0f || bottom < 0.0f ||
        bottom > 1.0f)
    {
        return picture;
    }
    float left = 0.0f;
    float horizontal = 0.0f;
    float top = 0.0f;
    float vertical = 0.0f;
    Widen(x, width, left, horizontal);
    Widen(y, height, top, vertical);
    const QRect area(Pixels(picture.width(), left), Pixels(picture.height(), top), Pixels(picture.width(), horizontal),
                     Pixels(picture.height(), vertical));
    return picture.copy(area);
}

void CFaceImageCompareController::SetImageModeData(std::string first, std::string second)
{
    m_strModelData1 = std::move(first);
    m_strModelData2 = std::move(second);
}

bool CFaceImageCompareController::ImagesFaceCompare(int userID)
{
    Cravel::ImagesCmpDescription request{std::string()};
    request.strType = "modelData";
    request.strFirstModelData = m_strModelData1;
    request.strSecondModelData = m_strModelData2;
    Cravel::ImagesCmpResult result{std::string()};
    unsigned int status = 0;
    if (!Cravel::JsonConfigApp::GetImagesComparision(request, result, status, userID))
    {
        KeepDeviceError();
        return false;
    }
    m_fCompareResult = result.fSimilarity;
    return true;
}

float CFaceImageCompareController::GetImageCompareResult()
{
    return m_fCompareResult;
}

bool CFaceImageCompareController::GetImagesComparisionCapability(std::string& out, int userID)
{
    Cravel::ImagesComparisionCapbility capability{std::string()};
    unsigned int status = 0;
    if (!Cravel::JsonCapApp::GetImagesComparisionCapability(capability, status, userID))
    {
        KeepDeviceError();
        return false;
    }
    out = capability.strModes;
    return true;
}
} // namespace Tessel
