/*
 * Prepares the groups, facade and camera that alarm picture widget tests run on, and makes their
 * pictures and model rows. SetUp initialises the facade on m_groups before it creates the group
 * and camera, and TearDown drops these references before the facade goes. Png draws a picture and
 * Serve puts it under a URL that a row can name. AddFaceRow reads m_camera for a known camera, so
 * it needs a finished SetUp.
 */
#include "tests/ui/AlarmEvent/AlarmPictureWorld.h"

#include "ui/AlarmEvent/AlarmMetaTypes.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace tessel::test
{
void CAlarmPictureWorld::SetUp()
{
    CPictureWorld::SetUp();
    Tessel::RegisterAlarmMetaTypes();
    m_facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    m_facade->InitController(nullptr, nullptr, nullptr, &m_groups);
    m_group = NewGroup("Yard");
    AddCamera(1);
    m_camera = Create(m_group, "ch-1");
    ASSERT_TRUE(m_camera);
}

void CAlarmPictureWorld::TearDown()
{
    m_camera = nullptr;
    m_group = nullptr;
    // GoogleTest runs TearDown even after a failed ASSERT in SetUp, so the facade is tested before
    // use.
    if (m_facade != nullptr)
    {
        m_facade->UninitController();
        delete m_facade;
        m_facade = nullptr;
    }
    CPictureWorld::TearDown();
}

QByteArray CAlarmPictureWorld::Png(QColor colour, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    {
        // The painter must end before the image is saved, hence the inner block.
        QPainter painter(&image);
        painter.setPen(QPen(Qt::white, 3));
        painter.drawLine(0, height / 2, width, height / 2);
        painter.drawLine(width / 2, 0, width / 2, height);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void CAlarmPictureWorld::Serve(const std::string& url, const QByteArray& picture)
{
    DaxoSim::AddPicture(url, std::vector<unsigned char>(picture.begin(), picture.end()));
}

QModelIndex CAlarmPictureWorld::AddFaceRow(Tessel::CAlarmModel& model, const FaceRow& row) const
{
    using Tessel::CAlarmModel;
    QList<QStandardItem*> items;
    // One item per column gives a full row; only the Preview item gets data.
    for (int column = 0; column < CAlarmModel::COLUMN_COUNT; ++column)
    {
        items.push_back(new QStandardItem);
    }
    QStandardItem* preview = items[CAlarmModel::COLUMN_PREVIEW];
    // The date and time are local, so the stored seconds depend on the time zone.
    preview->setData(static_cast<unsigned int>(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)).toSecsSinceEpoch()),
                     CAlarmModel::ROLE_TIME);
    preview->setData(row.knownCamera ? m_camera->GetID() : 4242u, CAlarmModel::ROLE_LINK_CAMERA_ID);
    preview->setData(row.urls, CAlarmModel::ROLE_PICTURE_URL);
    if (row.intel)
    {
        IntelAlarmInfoStruct info;
        info.bValid = true;
        info.strSimilarity = row.similarity;
        info.strThreshold = row.threshold;
        info.strName = row.name;
        info.strSex = "Male";
        info.strProvince = "North";
        info.strBirthDate = "1990-05-06";
        info.strCertificateType = "ID Card";
        info.strCertificateNumber = "A123";
        info.strFDName = "Staff";
        info.strExtendLine1 = "Dept:Lab";
        info.strExtendLine2 = "Floor:3";
        preview->setData(QVariant::fromValue(info), CAlarmModel::ROLE_INTEL_ALARM);
    }
    // The model takes ownership of the items; inserting at 0 moves earlier rows down.
    model.insertRow(0, items);
    return model.index(0, CAlarmModel::COLUMN_PREVIEW);
}
} // namespace tessel::test
