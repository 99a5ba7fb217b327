#pragma once
// A simulated recorder that recognises and compares faces, logged in, behind a device of the system; picture
// files in a folder of the test's own.

#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/MultiFacePictureDlg.h"
#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/PicLabelList.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/Sim.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <string>

namespace Tessel::test
{
class CFakeRecorder : public tessel::IAbstractDevice
{
public:
    int m_iUserID = -1;
    std::string m_strName = "Lobby NVR";

    std::string GetPluginID() const override { return "SimDevicePlugin"; }

    bool ToStruct(tessel::AbstractNorvDeviceStruct& record) const override
    {
        record.iUserID = m_iUserID;
        record.strDeviceName = m_strName;
        return true;
    }
};

class FaceCompareFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The pane pauses 500 ms after each face reading; nothing here looks at that pause.
        OxelGUIToolkitSim::SetLongestWait(20);
        DaxoSim::Reset();
        CravelSim::Reset();
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        DaxoSim::Device device;
        device.kind = DaxoSim::DeviceKind::NetworkRecorder;
        device.name = "Lobby NVR";
        device.address = "192.0.2.71";
        device.port = 8000;
        device.userName = "operator";
        device.password = "demo-secret";
        DaxoSim::AddDevice(device);
        tagDAXO_DEVICEINFO_V30 info{};
        m_recorder.m_iUserID = DAXO_Login_V30("192.0.2.71", 8000, "operator", "demo-secret", &info);
        ASSERT_GE(m_recorder.m_iUserID, 0);
        ASSERT_TRUE(m_folder.isValid());
    }

    void TearDown() override
    {
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        CravelSim::Reset();
        DaxoSim::Reset();
        OxelGUIToolkitSim::SetLongestWait(0);
    }

    // A picture file of that size and colour in the test's folder.
    QString Picture(const QString& name, QColor colour, int width = 320, int height = 240)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = m_folder.filePath(name);
        EXPECT_TRUE(picture.save(path)) << name.toStdString(); // in the format its suffix names
        return path;
    }

    QString File(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QStringList Notices()
    {
        QStringList texts;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            texts << notice.text;
        }
        return texts;
    }

    static QStringList ToolkitNotices()
    {
        QStringList texts;
        for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice))
        {
            texts << shown.text;
        }
        return texts;
    }

    // The face picker of the next recognition ticks that face (from 1) and confirms.
    static void PickFace(unsigned int face)
    {
        OxelGUIToolkitSim::PushAction([face](QDialog& dialog) {
            auto* picker = qobject_cast<CMultiFacePictureDlg*>(&dialog);
            ASSERT_NE(picker, nullptr);
            picker->GetPictureGrid()->SetPicChecked(face, true);
        });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    }

    CFakeRecorder m_recorder;
    QTemporaryDir m_folder;
};
} // namespace Tessel::test
