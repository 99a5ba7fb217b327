#pragma once
// Fixture of the alarm picture widgets: the picture world (a storage server and a camera device in the device
// library's simulation) with the facade over the group manager, one group "Yard" and its camera "ch-1"
// (channel 1 of the camera device), whose ID the facade knows.

#include "controller/Plugin/GroupManagerDeletage.h"
#include "tests/logical/AlarmPictures/PictureWorld.h"

#include <QtCore/QByteArray>
#include <QtCore/QModelIndex>
#include <QtCore/QString>
#include <QtGui/QColor>

#include <string>

class CPublicClientController;

namespace Tessel
{
class CAlarmModel;
}

namespace tessel::test
{
class CAlarmPictureWorld : public CPictureWorld
{
public:
    // A face comparison alarm at 2026-01-02 03:04:05 of a person "Person 1" (or none).
    struct FaceRow
    {
        std::string similarity = "86";
        std::string threshold = "70";
        std::string name = "Person 1";
        QString urls = QStringLiteral("pic://ss/snap##pic://ss/library");
        bool knownCamera = true; // linked to the camera, or to an ID the facade does not know
        bool intel = true;       // with its intelligent-alarm record
    };

protected:
    void SetUp() override;
    void TearDown() override;

    // A PNG of one colour, with a white cross so that scaling shows.
    static QByteArray Png(QColor colour, int width = 160, int height = 120);
    // Puts the picture on the storage server under the URL.
    static void Serve(const std::string& url, const QByteArray& picture);
    // Inserts the row at the top of the model; its Preview cell, which carries the alarm's data.
    QModelIndex AddFaceRow(Tessel::CAlarmModel& model, const FaceRow& row) const;

    CGroupManagerDeletage m_groups;
    CPublicClientController* m_facade = nullptr;
    GroupRef m_group;
    CameraRef m_camera;
};
} // namespace tessel::test
