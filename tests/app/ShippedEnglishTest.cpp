// The shipped English as the build lays it beside the executable. The source texts stay as they are; where one reads
// wrong on screen (a misspelling, a joined-up name, a question that says the opposite of what the action does) the
// English says it right, in every context where the code uses the text: tr() in a class answers to that class's
// context only, so a context left out shows the source text there.

#include <QtCore/QString>
#include <QtCore/QTranslator>

#include <gtest/gtest.h>

#include <filesystem>

namespace tessel::test
{
namespace
{
struct CorrectedText
{
    const char* context;
    const char* source;
    const char* english;
};

// Every context where the code uses each of these texts (tr() of a class, QT_TRANSLATE_NOOP, a form's class).
const CorrectedText kCorrected[] = {
    {"CACSEventConfig", "AI Alarm Comin", "AI Alarm Coming"},
    {"CACSEventConfig", "AI Alarm Recov", "AI Alarm Recovered"},
    {"CACSEventConfig", "CR Card Finger Print Verity Fail", "CR Card Finger Print Verify Fail"},
    {"CACSEventConfig", "CR Card Finger Print Verity Pass", "CR Card Finger Print Verify Pass"},
    {"CACSEventConfig", "CR Card Finger Print Verity Timeout", "CR Card Finger Print Verify Timeout"},
    {"CACSEventConfig", "Door Illeagal open", "Door Illegal Open"},
    {"CACSEventConfig", "Door Multi Verity Suc", "Door Multi Verify Success"},
    {"CACSEventConfig", "Door Mverity Repeat", "Door Multi Verify Repeat"},
    {"CACSEventConfig", "Door Mverity Surper Pwd", "Door Multi Verify Super Password"},
    {"CACSEventConfig", "Door Mverity Timeout", "Door Multi Verify Timeout"},
    {"CACSEventConfig", "Door Verity Remote Error", "Door Verify Remote Error"},
    {"CACSEventConfig", "Door Verity Surpwd Error", "Door Verify Super Password Error"},
    {"CACSEventConfig", "Door Verity Time Error", "Door Verify Time Error"},
    {"CAbstractPlayBack", "Failed to seach abstract playback.", "Failed to search abstract playback."},
    {"CAddChannelDialog", "The channel of this device is already existed.",
     "The channel of this device already exists."},
    {"CAddChannelDialog", "The selected channels are already existed.", "The selected channels already exist."},
    {"CAddUserDlg", "This user name already exist.", "This user name already exists."},
    {"CBaseAddUserDlg", "The password you typed do not match.", "The passwords you typed do not match."},
    {"CBaseDisplayCtrl", "Save as successed.", "Save as succeeded."},
    {"CCopytoDlg", "Please slect an item to be copyed.", "Please select an item to be copied."},
    {"CDDNSSettings", "The password you typed do not match.", "The passwords you typed do not match."},
    {"CDiskConfig", "The minimal total space for recording should more than (Channel Number * 0.5) GB.",
     "The minimal total space for recording should be more than (Channel Number * 0.5) GB."},
    {"CEditFunctionWidget", "FaceCapture", "Face Capture"},
    {"CFaceCaptureWidgetInterface", "FaceCapture", "Face Capture"},
    {"CFaceContrastSearchMoreDlg", "Snaped Time", "Snapped Time"},
    {"CHFPDSubPicture", "Snaped Time:", "Snapped Time:"},
    {"CHFPDSubPicture", "Snaped Time: ", "Snapped Time: "},
    {"CImportGroupWidget", "Alarm input has already existed.", "Alarm input already exists."},
    {"CImportGroupWidget", "Alarm output has already existed.", "Alarm output already exists."},
    {"CImportGroupWidget", "Controller has already existed.", "Controller already exists."},
    {"CImportGroupWidget", "Door has already existed.", "Door already exists."},
    {"CImportGroupWidget", "Region has already existed.", "Region already exists."},
    {"CImportResource", "All alarm input(s) of this device are already existed in the group.",
     "All alarm input(s) of this device already exist in the group."},
    {"CImportResource", "All alarm output(s) of this device are already existed in the group.",
     "All alarm output(s) of this device already exist in the group."},
    {"CImportResource", "All channel(s) of this device are already existed in the group.",
     "All channel(s) of this device already exist in the group."},
    {"CImportResource", "All controller(s) of this device are already existed in the group.",
     "All controller(s) of this device already exist in the group."},
    {"CImportResource", "All door(s) of this device are already existed in the group.",
     "All door(s) of this device already exist in the group."},
    {"CImportResource", "All region(s) of this device are already existed in the group.",
     "All region(s) of this device already exist in the group."},
    {"CImportResource", "The selected alarm input(s) are already existed in the group.",
     "The selected alarm input(s) already exist in the group."},
    {"CImportResource", "The selected alarm output(s) are already existed in the group.",
     "The selected alarm output(s) already exist in the group."},
    {"CImportResource", "The selected channel(s) are already existed in the group.",
     "The selected channel(s) already exist in the group."},
    {"CImportResource", "The selected controller(s) are already existed in the group.",
     "The selected controller(s) already exist in the group."},
    {"CImportResource", "The selected door(s) are already existed in the group.",
     "The selected door(s) already exist in the group."},
    {"CImportResource", "The selected region(s) are already existed in the group.",
     "The selected region(s) already exist in the group."},
    {"CLockDlg", "Software currently be locked.", "The software is currently locked."},
    {"CModifyUserDlg", "This user name already exist.", "This user name already exists."},
    {"CPTZControlWnd", "This preset name already exist.", "This preset name already exists."},
    {"CSmartPictureFaceInterface", "Face Recogination", "Face Recognition"},
    {"CSmartPictureVehicleInterface", "Seach Vehicle Recogination Pictures.", "Search Vehicle Recognition Pictures."},
    {"CSmartPictureVehicleInterface", "Vehicle Recogination", "Vehicle Recognition"},
    {"CSysOptWidget", "Saftware Version:", "Software Version:"},
    {"CSystemOptionWidget", "Vedio saving path has changed, it will take effect after restart client.",
     "Video saving path has changed, it will take effect after restarting the client."},
    {"CTesselUserCom", "Infomation Query", "Information Query"},
    {"CTesselUserCom", "Orgnization Management", "Organization Management"},
    {"CTesselUserCom", "Personel Management", "Personnel Management"},
    {"CUserRegisterWnd", "Password you typed do not match.", "The passwords you typed do not match."},
    {"DlgNTPSettings", "Server Adress:", "Server Address:"},
    {"FaceContrastDlg", "Snaped Time", "Snapped Time"},
    {"FaceContrastMoreDlg", "Snaped Time", "Snapped Time"},
    {"FaceContrastSearchMoreDlg", "Snaped Time", "Snapped Time"},
    {"LoadKelvaLogFile", "Log File is not match!", "Log File does not match!"},
    {"QObject", "AI Alarm Comin", "AI Alarm Coming"},
    {"QObject", "AI Alarm Recov", "AI Alarm Recovered"},
    {"QObject", "Auto arm/diarm failed.", "Auto arm/disarm failed."},
    {"QObject", "CR Card Finger Print Verity Fail", "CR Card Finger Print Verify Fail"},
    {"QObject", "CR Card Finger Print Verity Pass", "CR Card Finger Print Verify Pass"},
    {"QObject", "CR Card Finger Print Verity Timeout", "CR Card Finger Print Verify Timeout"},
    {"QObject", "Door Illeagal open", "Door Illegal Open"},
    {"QObject", "Door Multi Verity Suc", "Door Multi Verify Success"},
    {"QObject", "Door Mverity Repeat", "Door Multi Verify Repeat"},
    {"QObject", "Door Mverity Surper Pwd", "Door Multi Verify Super Password"},
    {"QObject", "Door Mverity Timeout", "Door Multi Verify Timeout"},
    {"QObject", "Door Verity Remote Error", "Door Verify Remote Error"},
    {"QObject", "Door Verity Surpwd Error", "Door Verify Super Password Error"},
    {"QObject", "Door Verity Time Error", "Door Verify Time Error"},
    {"QObject", "Scence Change Alarm", "Scene Change Alarm"},
    {"QObject", "TWenty Four Hour Zone Recovered", "Twenty-Four Hour Zone Recovered"},
    {"SearchFaceContrastDlg", "Snaped Time", "Snapped Time"},
    {"SimDevice::CSimAddDeviceDialog", "The device has been added.", "This device is already in the device list."},
    {"SimDevice::CSimQueltPage", "The device has been added.", "This device is already in the device list."},
    {"Tessel::AlarmForHelpPreviewDlg", "Are you sure to quit?",
     "Closing this window refuses the help calls that are not answered yet. Close it?"},
    {"Tessel::CAddGroup", "Please slect at least one device.", "Please select at least one device."},
    {"Tessel::CCameraImportWidget", "Database invaild.", "Database invalid."},
    {"Tessel::CCameraImportWidget", "The channel of this device is already existed.",
     "The channel of this device already exists."},
    {"Tessel::CCameraImportWidget",
     "The following channels are already existed:", "The following channels already exist:"},
    {"Tessel::CDiskConfigWidget", "Capacikty(MB)", "Capacity(MB)"},
    {"Tessel::CDiskConfigWidget",
     "It won't delete the original data of your disk. Are you sure you want to format selected HDD?",
     "Formatting erases all data on the disk. Are you sure you want to format the selected HDD?"},
    {"Tessel::CFaceCaptureDialog", "FaceCapture", "Face Capture"},
    {"Tessel::CFaceCaptureWidget", "MutiChannelSingleTime", "Several Cameras, One Period"},
    {"Tessel::CFaceContrastDlg", "Snaped Time", "Snapped Time"},
    {"Tessel::CFaceContrastMoreDlg", "Snaped Time", "Snapped Time"},
    {"Tessel::CHFPDFacePicsWidget", "Snaped Time: ", "Snapped Time: "},
    {"Tessel::CLocalLogExport", "Log File is not match!", "Log File does not match!"},
    {"Tessel::CLocalLogExport", "Please Select Store Postion", "Please Select Store Position"},
    {"Tessel::CLocalLogWidget", "Please Select Store Postion", "Please Select Store Position"},
    {"Tessel::CMixTargetSetupWid", "Please Select Store Postion", "Please Select Store Position"},
    {"Tessel::CMultiAuthRemoteController", "open the door successful", "The door was opened successfully."},
    {"Tessel::COxelApplication", "Initializing parameters,Please wait...", "Initializing parameters, please wait..."},
    // The texts start-up stores in the alarm text records, which the alarm details show.
    {"Tessel::COxelApplication", "AlarmCVRAutoRepairException", "CVR Auto Repair Exception Alarm"},
    {"Tessel::COxelApplication", "Biggar", "Big Car"},
    {"Tessel::COxelApplication", "Helongjiang", "Heilongjiang"},
    {"Tessel::COxelApplication", "Pupple", "Purple"},
    {"Tessel::COxelApplication", "Sence ID", "Scene ID"},
    {"Tessel::COxelApplication", "Shanxi3", "Shaanxi"},
    {"Tessel::COxelApplication", "Telphone No:", "Telephone No:"},
    {"Tessel::COxelApplication", "Tianjing", "Tianjin"},
    {"Tessel::COxelApplication", "Turck", "Truck"},
    {"Tessel::COxelApplication", "Unlock By Passowrd", "Unlock By Password"},
    {"Tessel::COxelApplication", "Xingjiang", "Xinjiang"},
    {"Tessel::COxelApplication", "degreeC", "\u00B0C"},
    {"Tessel::COxelApplication", "degreeF", "\u00B0F"},
    {"Tessel::CPeopleCountingDlg", "MutiChannelSingleTime", "Several Cameras, One Period"},
    {"Tessel::CPeopleCountingDlg", "MutiGroupSingleTime", "Several Groups, One Period"},
    {"Tessel::CPeopleCountingDlg", "SingleChannelMutiTime", "One Camera, Two Periods"},
    {"Tessel::CPeopleCountingDlg", "SingleChannelSingleTime", "One Camera, One Period"},
    {"Tessel::CPeopleCountingDlg", "SingleGroupMutiTime", "One Group, Two Periods"},
    {"Tessel::CTwoFacePicsWidget", "Snaped Time", "Snapped Time"},
    {"Tessel::LoadLogFile", "Log File is not match!", "Log File does not match!"},
};

std::filesystem::path ShippedQm()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / ".." / "bin" / "translations" / "English" /
           "Tessel_en.qm";
}

TEST(ShippedEnglishTest, EveryCorrectedTextReadsAsEnglishInEachContextThatUsesIt)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QString::fromStdString(ShippedQm().string()))) << ShippedQm();
    for (const CorrectedText& text : kCorrected)
    {
        EXPECT_EQ(english.translate(text.context, text.source).toStdString(), text.english)
            << text.context << ": " << text.source;
    }
}
} // namespace
} // namespace tessel::test
