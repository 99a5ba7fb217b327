#pragma once
// One face a device found in a picture: its rectangle in fractions of the picture, its model data as the device
// gave it (all a comparison needs) and the face's surroundings cut out of the picture.

#include <QtGui/QPixmap>

#include <string>

namespace Tessel
{
struct PictureData
{
    float fX = 0.0f;
    float fY = 0.0f;
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    std::string strModelData;
    QPixmap pixmap;
};
} // namespace Tessel
