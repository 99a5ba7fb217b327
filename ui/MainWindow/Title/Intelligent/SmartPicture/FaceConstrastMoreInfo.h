#pragma once
// What the face comparison detail dialog shows of the comparison result shown last: the capture's texts and
// the first match's person. The picture bytes belong to the smart picture window.

#include <Rekmo/SearchFaceImageFileByORVIX.h>

#include <QtCore/QString>

#include <vector>

struct FaceConstrastMoreInfo
{
    QString strSnapTime;
    QString strCameraName;
    QString strSimilarity;
    unsigned char* pSnapPicture = nullptr;
    unsigned int nSnapPictureLen = 0;
    unsigned char* pLibPicture = nullptr;
    unsigned int nLibPictureLen = 0;
    QString strAgeGroup;
    QString strGlasses;
    QString strSnapGender;
    QString strSmile;
    QString strMask;
    QString strName;
    QString strGender;
    QString strProvince;
    QString strCity;
    QString strBirthday;
    QString strCertificateType;
    QString strCertificateNumber;
    QString strFaceLibName;
    QString strThreshold;
    QString strPhone;
    std::vector<Rekmo::FCCustomField> vecCustomFields;
};
