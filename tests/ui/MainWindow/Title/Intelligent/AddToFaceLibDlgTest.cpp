// "Add to face picture library" over a simulated camera listed by the maker-device plug-in: the rows its capability
// offers, its libraries and custom fields, the checks of a confirm, the record the device stores, the outcome
// notices, and the facade's device right asked with no plug-in ID.

#include "tests/ui/resources/ResourceModelTest.h"

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AddToFaceLibDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlameForFaceContrastDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastAlarmInfo.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/SnapFaceWithTimeWidget.h"

#include "controller/Plugin/PluginManager.h"
#include <PluginAPI/Device/AbstractNorvDeviceManagerObserver.h>
#include <PluginAPI/System/Permission.h>

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include "ui_AddToFaceLibDlg.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/Label.h>
#include <OxelGUIToolkit/LineEdit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QBuffer>
#include <QtCore/QTimer>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Both simulators know the camera by this address and port 8000: DaxoSim for login and stored
// faces, CravelSim for its libraries. The two calls have to agree, or the camera that logs in has
// no libraries set.
constexpr char kAddress[] = "10.0.0.40";

// A picture that really decodes is needed, since ShowFacePic refuses other bytes. The confirm test
// later compares the stored picture with these bytes one by one.
QByteArray Jpeg()
{
    QImage image(60, 80, QImage::Format_RGB32);
    image.fill(QColor(240, 205, 170));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// The operator's grants by right, plug-in and device, as the user store keeps them.
class CDeviceGrants final : public CFakeUserConfig
{
public:
    CDeviceGrants() : CFakeUserConfig(2, "operator", UserRole::OPERATOR) {}
    // All three parts must match exactly, and the two unnamed numbers play no part. A grant stored
    // under kNorvPlugin is therefore not found with an empty plug-in ID; whoever asks has to work
    // out the device's plug-in first.
    bool VerifyCurrentUserPermission(Permission::Type type, int, int, const std::string& pluginID,
                                     const std::string& deviceGUID) const override
    {
        return grants.count({static_cast<int>(type), pluginID, deviceGUID}) > 0;
    }
    // Looked up afresh at each question, so a test can change the grants while the dialog exists.
    std::set<std::tuple<int, std::string, std::string>> grants;
};

// A stored record as the device reads it: its elements' texts, and its extended items as "id:name=value".
struct Stored
{
    // An element missing from the record has no key here, while an empty element has an empty
    // text. The tests use count() for the first case and at() for the second.
    std::map<std::string, std::string> fields;
    std::vector<std::string> items;
};

// Reads the record in one pass. readElementText() takes an element up to its end tag and reports
// an error when it meets a child element, which is why the two container elements are stepped over
// and not read as text. It also undoes the XML escaping, so the results are the texts as typed.
Stored Parse(const std::string& xml)
{
    Stored stored;
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    std::string id;
    std::string name;
    // Both the person and an extended item have a "name" element; this flag keeps an item's name
    // from overwriting the person's.
    bool inItem = false;
    while (!reader.atEnd())
    {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("PersonInfoExtend"))
        {
            inItem = true;
            // Cleared for each item, so that an item lacking an id or a name shows up with a blank
            // there and not with its predecessor's.
            id.clear();
            name.clear();
        }
        else if (reader.isStartElement() && reader.name() != QLatin1String("FaceAppendData") &&
                 reader.name() != QLatin1String("PersonInfoExtendList"))
        {
            const std::string element = reader.name().toString().toStdString();
            const std::string text = reader.readElementText().toStdString();
            if (!inItem)
            {
                stored.fields[element] = text;
            }
            else if (element == "id")
            {
                id = text;
            }
            else if (element == "name")
            {
                name = text;
            }
            else if (element == "value")
            {
                // The item is put together when its value arrives, so id and name have to stand
                // before value in the record.
                stored.items.push_back(id + ":" + name + "=" + text);
            }
        }
        else if (reader.isEndElement() && reader.name() == QLatin1String("PersonInfoExtend"))
        {
            inItem = false;
        }
    }
    // A malformed record fails the calling test and prints the XML; what was read up to the error
    // is still returned.
    EXPECT_FALSE(reader.hasError()) << xml;
    return stored;
}

// The starting point that tests copy and then change. It sets only the libraries and the items;
// the other offers keep the simulator's defaults, which the "EveryOffer" row shows to be switched
// on.
CravelSim::FaceLibraries Site()
{
    CravelSim::FaceLibraries site;
    site.libraries = {{"1", "Staff"}, {"2", "Visitors"}};
    site.items = {{true, "Department"}, {true, "Badge"}};
    return site;
}

// Ties three things together for one device, "dev-guid": the simulated camera with its libraries,
// the device record that carries the camera's login ID, and the operator's grant to configure it.
// A test changes one of them and opens the dialog again to see the effect.
class AddToFaceLibDlgTest : public CResourceModelTest
{
protected:
    void SetUp() override
    {
        CResourceModelTest::SetUp();
        DaxoSim::Reset();
        CravelSim::Reset();
        OxelGUIToolkitSim::Reset();
        m_loginID = AddCamera(kAddress);
        ASSERT_GE(m_loginID, 0);
        auto device = m_norv.Device("dev-guid");
        // The link between the listed device and the simulated camera. A test that logs in again
        // has to write the new ID here, and -1 stands for a device that is not logged in.
        device->stRecord.iUserID = m_loginID;
        device->stRecord.strDeviceGUID = "dev-guid";
        device->stRecord.strPluginID = kNorvPlugin;
        // The dialog offers encoding devices only, so with another category the list would lack
        // this one.
        device->stRecord.eDeviceCategory = Device::ENCODE_DEVICE;
        CravelSim::SetFaceLibraries(kAddress, 8000, Site());
        // Started after the record and the libraries are filled in, so whatever the plug-in reads
        // at its start is already complete.
        StartPlugins({"FakeManagerNorv.so"});

        // The one grant a confirm needs. Tests that refuse the right clear the set.
        m_users.grants.insert({static_cast<int>(Permission::PERMISSION_DEVICE_CONFIG), kNorvPlugin, "dev-guid"});
        m_facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        m_facade->InitController(&m_system, nullptr, nullptr,
                                 Tamber::CSingleton<CPluginManager>::Instance()->GetIGroupManager());
        m_facade->InitAlarmListener(&m_norv, nullptr, nullptr, nullptr, nullptr, nullptr);
        m_picture = Jpeg();
    }

    // Goes backwards through SetUp: the dialog is destroyed while the facade and the device fakes
    // still exist, then the listener and the controller are closed, then the facade is deleted by
    // hand because the fixture holds a plain pointer. The simulators are emptied last, so no
    // notice or stored face reaches the next test.
    void TearDown() override
    {
        m_dialog.reset();
        m_facade->UninitAlarmListener();
        m_facade->UninitController();
        delete m_facade;
        OxelGUIToolkitSim::Reset();
        CravelSim::Reset();
        DaxoSim::Reset();
        CResourceModelTest::TearDown();
    }

    // A simulated camera at the address, logged in; its login ID.
    static int AddCamera(const char* address)
    {
        DaxoSim::Device camera;
        camera.kind = DaxoSim::DeviceKind::FixedCamera;
        camera.address = address;
        camera.userName = "admin";
        camera.password = "secret";
        DaxoSim::AddDevice(camera);
        tagDAXO_DEVICEINFO_V30 info{};
        // The user name and password repeat those given to the camera above. Callers check that
        // the result is not negative before they use it as a login ID.
        return DAXO_Login_V30(address, 8000, "admin", "secret", &info);
    }

    // The dialog on screen with the face, the device asked.
    bool Open()
    {
        // The dialog is built once and then reused, so a second Open in a test shows what an
        // earlier opening left behind. A test that needs a new dialog resets m_dialog first.
        if (!m_dialog)
        {
            m_dialog = std::make_unique<Tessel::CAddToFaceLibDlg>();
            ProcessEvents();
        }
        // Rows() goes by isVisible(), which is false for the children of a window that is not
        // shown, so the dialog has to be on screen.
        m_dialog->show();
        return m_dialog->ShowFacePic(m_picture.data(), static_cast<unsigned int>(m_picture.size()));
    }

    // Valid only while m_dialog exists, so Open or a direct construction comes first; after
    // m_dialog.reset() the reference must not be used again.
    Ui_CAddToFaceLibDlg& Form() const { return *m_dialog->GetForm(); }

    // The rows on screen, by their label texts, the custom fields with the item names.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        // The result follows the order of this list, not the place of the rows on the screen, and
        // kAllRows has to keep the same order. The casts give the braced list a single element
        // type, without which the loop would not compile.
        for (QLabel* label :
             {Form().m_pLabelDevice, Form().m_pLabelFDLib, Form().m_pLabelName, Form().m_pLabelPhone,
              Form().m_pLabelSex, Form().m_pLabelBirthdate, Form().m_pLabelProvince, Form().m_pLabelCity,
              Form().m_pLabelCertificateType, Form().m_pLabelCertificateNo,
              static_cast<QLabel*>(Form().m_pLabelCustomFields1), static_cast<QLabel*>(Form().m_pLabelCustomFields2),
              static_cast<QLabel*>(Form().m_pLabelCustomFields3), static_cast<QLabel*>(Form().m_pLabelCustomFields4)})
        {
            if (label->isVisible())
            {
                rows.push_back(label->text().toStdString());
            }
        }
        return rows;
    }

    std::vector<std::string> Libraries() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < Form().m_pCboxFaceLib->count(); ++i)
        {
            // Pairs the visible name with the library ID held as item data, such as "Staff=1".
            names.push_back(Form().m_pCboxFaceLib->itemText(i).toStdString() + "=" +
                            Form().m_pCboxFaceLib->itemData(i).toString().toStdString());
        }
        return names;
    }

    // The name field stands for the form here; the confirm button is checked with it because a
    // disabled form must not be confirmed either.
    bool FormEnabled() const { return Form().m_pLineEditName->isEnabled() && m_dialog->GetConfirmBtn()->isEnabled(); }

    // Returns the texts in the order they are listed, with everything shown since the last reset
    // of the toolkit simulator. Loops over several cases therefore reset it in each round.
    static std::vector<std::string> Shown(OxelGUIToolkitSim::Kind kind)
    {
        std::vector<std::string> texts;
        for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(kind))
        {
            texts.push_back(shown.text.toStdString());
        }
        return texts;
    }

    // Selects by the entry's code, not its position. A code that is not in the box gives index -1,
    // which leaves nothing selected. A change made this way emits currentIndexChanged but not
    // activated, which Qt keeps for a choice by the user.
    static void Choose(OxelGUIToolkit::CComboBox* box, int code) { box->setCurrentIndex(box->findData(code)); }

    // Asks by the current login ID, so m_loginID has to be renewed whenever a test resets DaxoSim
    // and logs in again.
    std::vector<DaxoSim::StoredFace> StoredIn(const std::string& library) const
    {
        return DaxoSim::StoredFaces(m_loginID, library);
    }

    int m_loginID = -1;
    // Passed on as a pointer and a length, so it is a member and outlives the calls that read it.
    QByteArray m_picture;
    CDeviceGrants m_users;
    // Holds a pointer to m_users, so it is declared after it and destroyed before it.
    CUsersSystemManager m_system{&m_users};
    CPublicClientController* m_facade = nullptr;
    std::unique_ptr<Tessel::CAddToFaceLibDlg> m_dialog;
};

// The last two entries are not fixed labels but the names of the items in Site().
const std::vector<std::string> kAllRows = {
    "Device", "Face Picture Library", "Name", "Phone Number", "Gender", "Date of Birth", "Province", "City", "ID Type",
    "ID No.", "Department",           "Badge"};

TEST_F(AddToFaceLibDlgTest, TheDeviceDecidesTheRowsTheLibrariesAndTheCustomFields)
{
    const struct Row
    {
        const char* name;
        // Changes a fresh copy of Site(), so no case inherits the refusals of the one before.
        std::function<void(CravelSim::FaceLibraries&)> site;
        bool loggedIn;
        std::vector<std::string> rows; // empty: the form is disabled
        std::vector<std::string> notices;
    } rows[] = {
        {"EveryOffer", [](CravelSim::FaceLibraries&) {}, true, kAllRows, {}},
        {"NoPhoneNoIDNo",
         [](CravelSim::FaceLibraries& s)
         {
             s.phone = false;
             s.certificateNumber = false;
         },
         true,
         {"Device", "Face Picture Library", "Name", "Gender", "Date of Birth", "Province", "City", "ID Type",
          "Department", "Badge"},
         {}},
        {"OnlyTheName",
         [](CravelSim::FaceLibraries& s)
         {
             // extendItems goes off too: Site() still lists Department and Badge, yet their rows
             // disappear.
             s.phone = s.sex = s.birthDate = s.province = s.city = s.certificateType = s.certificateNumber =
                 s.extendItems = false;
         },
         true,
         {"Device", "Face Picture Library", "Name"},
         {}},
        {"FiveItemsTheSecondDisabled",
         [](CravelSim::FaceLibraries& s) {
             // The custom rows come from the first four items, and a disabled one among them is
             // dropped without a replacement: One, Three and Four appear, and Five does not move
             // up into the free place.
             s.items = {{true, "One"}, {false, "Two"}, {true, "Three"}, {true, "Four"}, {true, "Five"}};
         },
         true,
         {"Device", "Face Picture Library", "Name", "Phone Number", "Gender", "Date of Birth", "Province", "City",
          "ID Type", "ID No.", "One", "Three", "Four"},
         {}},
        {"ItemsOfTheLibraryWhenTheDeviceWideOnesFail",
         [](CravelSim::FaceLibraries& s)
         {
             // With the device-wide question failing, the items of library "1" are used, the
             // library selected at opening. It has a single item, so a single custom row is left.
             s.itemsError = 23;
             s.libraryItems["1"] = {{true, "Floor"}};
         },
         true,
         {"Device", "Face Picture Library", "Name", "Phone Number", "Gender", "Date of Birth", "Province", "City",
          "ID Type", "ID No.", "Floor"},
         {}},
        {"NoItemsAtAll",
         [](CravelSim::FaceLibraries& s) { s.items.clear(); },
         true,
         {"Device", "Face Picture Library", "Name", "Phone Number", "Gender", "Date of Birth", "Province", "City",
          "ID Type", "ID No."},
         {}},
        {"NoFaceLibrarySupport", [](CravelSim::FaceLibraries& s) { s.support = false; }, true, {}, {}},
        {"CapabilityRefused", [](CravelSim::FaceLibraries& s) { s.capabilityError = 23; }, true, {}, {}},
        {"NotLoggedIn", [](CravelSim::FaceLibraries&) {}, false, {}, {}},
        {"LibrariesRefused",
         [](CravelSim::FaceLibraries& s) { s.librariesError = 10; },
         true,
         {},
         {"Getting face picture library failed."}},
        {"NoLibrary", [](CravelSim::FaceLibraries& s) { s.libraries.clear(); }, true, {}, {"No face picture library."}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        OxelGUIToolkitSim::Reset();
        CravelSim::FaceLibraries site = Site();
        row.site(site);
        CravelSim::SetFaceLibraries(kAddress, 8000, site);
        // Written before Open, which is when the device is asked; -1 makes the camera look logged
        // out although DaxoSim still has its login.
        m_norv.Device("dev-guid")->stRecord.iUserID = row.loggedIn ? m_loginID : -1;
        // A new dialog for each case, so nothing shown here can be left over from the case before.
        m_dialog.reset();
        ASSERT_TRUE(Open());
        // A device without face library support, one that refuses the capability and one that is
        // not logged in disable the form silently. Only a failed or empty list of libraries is
        // announced.
        EXPECT_EQ(Shown(OxelGUIToolkitSim::Kind::Notice), row.notices);
        // The device box stays usable even over a disabled form, so that the operator can move on
        // to another device.
        EXPECT_TRUE(Form().m_pCboxDevice->isEnabled());
        EXPECT_EQ(Form().m_pCboxDevice->currentText(), QStringLiteral("Hall"));
        if (row.rows.empty())
        {
            EXPECT_FALSE(FormEnabled());
            EXPECT_FALSE(Form().m_pCboxFaceLib->isEnabled());
            continue;
        }
        EXPECT_TRUE(FormEnabled());
        EXPECT_EQ(Rows(), row.rows);
        EXPECT_THAT(Libraries(), ElementsAre("Staff=1", "Visitors=2"));
        // The first library is selected without any action by the operator.
        EXPECT_EQ(m_dialog->GetCurrentLibraryID(), "1");
    }
}

TEST_F(AddToFaceLibDlgTest, EveryOpeningResetsTheRowsAndTheProvinceRefillsTheCities)
{
    ASSERT_TRUE(Open());
    EXPECT_EQ(m_dialog->GetTitle(), QStringLiteral("Add to face picture library"));
    // The preview is 120 x 120 although the picture is 60 x 80.
    EXPECT_EQ(Form().pPicWnd->pixmap(Qt::ReturnByValue).size(), QSize(120, 120));
    Form().m_pLineEditName->setText(QStringLiteral("Alice"));
    Form().m_pLineEditPhone->setText(QStringLiteral("123"));
    Choose(Form().m_pComboBoxSex, 2);
    // Selecting the province from code is enough to refill the cities; no user action has to be
    // imitated.
    Choose(Form().m_pComboProvince, 13);
    EXPECT_GT(Form().m_pComboCity->count(), 2);
    EXPECT_EQ(Form().m_pComboCity->currentData().toInt(), 100);
    Form().m_pCboxFaceLib->setCurrentIndex(1);
    EXPECT_EQ(m_dialog->GetCurrentLibraryID(), "2");
    EXPECT_EQ(Rows(), kAllRows) << "a library without items of its own keeps the custom fields";
    // The same dialog object again: the values below can only be back at their defaults because
    // the opening resets them, not because a new form was built.
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Form().m_pLineEditName->text().isEmpty());
    EXPECT_TRUE(Form().m_pLineEditPhone->text().isEmpty());
    EXPECT_EQ(Form().m_pComboBoxSex->currentText(), QStringLiteral("Unknown"));
    EXPECT_EQ(Form().m_pComboProvince->currentText(), QStringLiteral("Unknown"));
    EXPECT_EQ(Form().m_pComboProvince->count(), 35);
    // With the province back at "Unknown" the cities of province 13 are gone and one entry is
    // left.
    EXPECT_EQ(Form().m_pComboCity->count(), 1);
    EXPECT_EQ(Form().m_pComboBoxCertificateType->currentText(), QStringLiteral("Unknown"));
    EXPECT_EQ(Form().m_pDateTimeBirthdate->date(), QDate(2000, 1, 1));
    EXPECT_EQ(Form().m_pDateTimeBirthdate->displayFormat(), QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(Form().m_pCboxFaceLib->currentIndex(), 0);
    EXPECT_TRUE(m_dialog->isVisible());
    // Lets pending layout work finish, since the label widths are measured next.
    QCoreApplication::processEvents();
    // No label text is cut.
    for (QLabel* label : m_dialog->GetSetUpUiWidget()->findChildren<QLabel*>())
    {
        if (label->isVisible() && !label->text().isEmpty())
        {
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
                << label->text().toStdString();
        }
    }
}

// Only encoding devices are offered; the dialog opens on the first that keeps a library, and keeps its size and
// its confirm button's place while the rows follow the device.
TEST_F(AddToFaceLibDlgTest, OnlyEncodingDevicesAreOfferedAndTheFirstWithALibraryIsTaken)
{
    // "Hall" is listed first and now keeps no library, so the dialog has to pass over it to reach
    // "Office".
    CravelSim::FaceLibraries withoutLibraries = Site();
    withoutLibraries.support = false;
    CravelSim::SetFaceLibraries(kAddress, 8000, withoutLibraries);
    constexpr char kOfficeAddress[] = "10.0.0.41";
    const int officeLogin = AddCamera(kOfficeAddress);
    ASSERT_GE(officeLogin, 0);
    // Four custom fields: every row of the form is shown.
    CravelSim::FaceLibraries office = Site();
    // Four items fill all the custom rows, the tallest form there is; the size comparison below
    // covers this case and, later, the disabled form.
    office.items = {{true, "Department"}, {true, "Badge"}, {true, "Floor"}, {true, "Desk"}};
    CravelSim::SetFaceLibraries(kOfficeAddress, 8000, office);
    const struct
    {
        const char* guid;
        const char* name;
        Device::DeviceCategory category;
    } added[] = {{"door-guid", "Door", Device::ACS_DEVICE},
                 {"host-guid", "Host", Device::ALARM_HOST_DEVICE},
                 {"office-guid", "Office", Device::ENCODE_DEVICE}};
    for (const auto& each : added)
    {
        auto device = m_norv.AddDevice(each.guid, officeLogin);
        device->stRecord.strDeviceGUID = each.guid;
        device->stRecord.strDeviceName = each.name;
        device->stRecord.strPluginID = kNorvPlugin;
        device->stRecord.eDeviceCategory = each.category;
        // Reported only after the record is filled in, so that a listener reading it on the report
        // finds the name, plug-in and category.
        m_norv.ReportDevice(IAbstractNorvDeviceManagerObserver::DEVICE_ADDED, each.guid);
    }
    ProcessEvents();

    // Built by hand instead of through Open, because the size and the button's place have to be
    // measured before ShowFacePic asks the device.
    m_dialog = std::make_unique<Tessel::CAddToFaceLibDlg>();
    m_dialog->show();
    // Before the window is exposed its size and place on the screen may still change, and the
    // comparison would start from the wrong values.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    const QSize built = m_dialog->size();
    const QPoint confirm = m_dialog->GetConfirmBtn()->mapToGlobal(QPoint());
    ASSERT_TRUE(m_dialog->ShowFacePic(m_picture.data(), static_cast<unsigned int>(m_picture.size())));
    ProcessEvents();
    QStringList offered;
    for (int i = 0; i < Form().m_pCboxDevice->count(); ++i)
    {
        offered << Form().m_pCboxDevice->itemText(i);
    }
    // The access control device and the alarm host are left out by their category, although they
    // share the plug-in and the login with "Office".
    EXPECT_EQ(offered, QStringList({"Hall", "Office"}));
    EXPECT_EQ(Form().m_pCboxDevice->currentText(), "Office");
    EXPECT_TRUE(FormEnabled());
    std::vector<std::string> everyRow = kAllRows;
    everyRow.insert(everyRow.end(), {"Floor", "Desk"});
    EXPECT_EQ(Rows(), everyRow);
    EXPECT_EQ(m_dialog->size(), built);
    EXPECT_EQ(m_dialog->GetConfirmBtn()->mapToGlobal(QPoint()), confirm);

    // The operator's choice stays, also when it keeps no library.
    Form().m_pCboxDevice->setCurrentIndex(0);
    // Qt does not send activated when the index is set from code, so it is emitted here to make
    // the change count as the operator's own choice.
    emit Form().m_pCboxDevice->activated(0);
    EXPECT_FALSE(FormEnabled());
    // Choosing the first device with a library would lead back to "Office"; that "Hall" stays
    // shows that the operator's choice comes before that rule.
    ASSERT_TRUE(m_dialog->ShowFacePic(m_picture.data(), static_cast<unsigned int>(m_picture.size())));
    EXPECT_EQ(Form().m_pCboxDevice->currentText(), "Hall");
    EXPECT_EQ(m_dialog->size(), built);
}

TEST_F(AddToFaceLibDlgTest, ShowFacePicTakesOnlyAPicture)
{
    m_dialog = std::make_unique<Tessel::CAddToFaceLibDlg>();
    // No pointer, no length and bytes that do not decode are each answered with false and without
    // a notice, so telling the operator is left to the caller.
    EXPECT_FALSE(m_dialog->ShowFacePic(nullptr, 10));
    EXPECT_FALSE(m_dialog->ShowFacePic(m_picture.data(), 0));
    char notAPicture[] = "not a picture";
    EXPECT_FALSE(m_dialog->ShowFacePic(notAPicture, sizeof(notAPicture)));
    EXPECT_TRUE(Shown(OxelGUIToolkitSim::Kind::Notice).empty());
}

TEST_F(AddToFaceLibDlgTest, ConfirmChecksTheRightTheNameAndTheIDNoThenTheDeviceStoresWhatWasTyped)
{
    const struct Row
    {
        const char* name;
        QString typedName;
        QString idNumber;
        bool granted;
        std::vector<std::string> toolTips;
        std::vector<std::string> notices;
        std::string storedName; // empty: nothing stored, the dialog stays open
        std::string storedID;
    } rows[] = {
        {"Plain", "Alice", "", true, {}, {"Add success."}, "Alice", ""},
        {"OuterBlanks", "  Alice  ", "", true, {}, {"Add success."}, "Alice", ""},
        {"OnlyBlanks", "   ", "", true, {"Name cannot be empty."}, {}, "", ""},
        {"Markup", "A&B <C> \"q\" 'a'", "", true, {}, {"Add success."}, "A&B <C> \"q\" 'a'", ""},
        {"AnEntityIsTypedText", "&lt;", "", true, {}, {"Add success."}, "&lt;", ""},
        {"ShortIDNo",
         "Alice",
         "12345678901234567",
         true,
         {"The length of the ID No. cannot be less than 18."},
         {},
         "",
         ""},
        {"FullIDNo", "Alice", "12345678901234567X", true, {}, {"Add success."}, "Alice", "12345678901234567X"},
        {"RightRefused", "Alice", "", false, {}, {"No permission."}, "", ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        OxelGUIToolkitSim::Reset();
        // Drops the camera together with the faces stored by the case before, so the login has to
        // be repeated and its new ID written to the record. CravelSim is not reset, and the
        // libraries from SetUp stay.
        DaxoSim::Reset();
        m_loginID = AddCamera(kAddress);
        m_norv.Device("dev-guid")->stRecord.iUserID = m_loginID;
        m_users.grants.clear();
        if (row.granted)
        {
            m_users.grants.insert({static_cast<int>(Permission::PERMISSION_DEVICE_CONFIG), kNorvPlugin, "dev-guid"});
        }
        // Reuses the dialog of the case before; what was typed there is cleared by the opening.
        ASSERT_TRUE(Open());
        Form().m_pLineEditName->setText(row.typedName);
        Form().m_pLineEditCertificateNo->setText(row.idNumber);
        Choose(Form().m_pComboBoxSex, 2);
        // The province comes before the city because its change refills the city box and would
        // discard a city chosen earlier.
        Choose(Form().m_pComboProvince, 13);
        Choose(Form().m_pComboCity, 5);
        Choose(Form().m_pComboBoxCertificateType, 1);
        // The signs + - # * belong to an accepted phone number and reach the record unchanged.
        Form().m_pLineEditPhone->setText(QStringLiteral("+86-10#5*"));
        Form().m_pLineEditCustomFields1->setText(QStringLiteral("R&D"));
        m_dialog->OnApply();
        QCoreApplication::processEvents();
        // What was typed wrongly shows as a tool tip, while a refused right and the outcome of the
        // upload show as a notice.
        EXPECT_EQ(Shown(OxelGUIToolkitSim::Kind::ToolTip), row.toolTips);
        EXPECT_EQ(Shown(OxelGUIToolkitSim::Kind::Notice), row.notices);
        const std::vector<DaxoSim::StoredFace> stored = StoredIn("1");
        // The dialog is still open exactly when nothing was stored, so the operator can correct
        // the entry and confirm again.
        EXPECT_EQ(m_dialog->isVisible(), row.storedName.empty());
        if (row.storedName.empty())
        {
            EXPECT_THAT(stored, IsEmpty());
            continue;
        }
        ASSERT_EQ(stored.size(), 1U);
        // The device receives the very bytes given to ShowFacePic; the picture is not encoded
        // again on the way.
        EXPECT_EQ(stored.front().picture, std::vector<unsigned char>(m_picture.begin(), m_picture.end()));
        const Stored record = Parse(stored.front().record);
        // Parse undoes one level of escaping, so equality means the typed text was escaped exactly
        // once: a typed "&lt;" has to come back as "&lt;" and not as "<".
        EXPECT_EQ(record.fields.at("name"), row.storedName);
        EXPECT_EQ(record.fields.at("certificateNumber"), row.storedID);
        EXPECT_EQ(record.fields.at("sex"), "female");
        // The date is not touched in this test, so this is the default birth date with midnight
        // added.
        EXPECT_EQ(record.fields.at("bornTime"), "2000-01-01T00:00:00");
        EXPECT_EQ(record.fields.at("province"), "13");
        // City code 5 is written with two digits, as "05".
        EXPECT_EQ(record.fields.at("city"), "05");
        EXPECT_EQ(record.fields.at("certificateType"), "ID");
        EXPECT_EQ(record.fields.at("phoneNumber"), "+86-10#5*");
        // The IDs are the items' places counted from 1. A field left blank is still sent, with an
        // empty value.
        EXPECT_THAT(record.items, ElementsAre("1:Department=R&D", "2:Badge="));
    }
}

// Whatever length the device gives a name, the field takes a person's name typed up to that length; lengths that
// are other kinds of field to the toolkit (an address, a password, an e-mail address, a file name) included.
TEST_F(AddToFaceLibDlgTest, TheNameFieldTakesANameUpToTheDevicesLength)
{
    // The dialog stays the same while the lengths go up and down, so a limit kept from an earlier
    // device would show: 15 after 32 needs a shorter field, 1000 after 64 a longer one.
    for (int length : {32, 15, 16, 48, 64, 1000, 20})
    {
        SCOPED_TRACE(length);
        OxelGUIToolkitSim::Reset();
        CravelSim::FaceLibraries site = Site();
        site.nameMaxLength = length;
        CravelSim::SetFaceLibraries(kAddress, 8000, site);
        ASSERT_TRUE(Open());
        OxelGUIToolkit::CLineEdit* edit = Form().m_pLineEditName;
        edit->setFocus();
        // Typed key by key, because setText would not pass through the field's check of each key.
        // The apostrophe is refused and the slash is taken, so 16 keys leave 15 characters, which
        // just fit the shortest length in the list.
        QTest::keyClicks(edit, QStringLiteral("Ann O'Neil/Smith"));
        const QString typed = QStringLiteral("Ann ONeil/Smith").left(length);
        EXPECT_EQ(edit->text(), typed);
        EXPECT_TRUE(edit->hasAcceptableInput());
        // Up to the device's length, and no further.
        edit->clear();
        // One key more than allowed: for length 32, 33 keys leave 32 characters.
        QTest::keyClicks(edit, QString(length + 1, QLatin1Char('a')));
        EXPECT_EQ(edit->text().size(), length);
        edit->setText(QStringLiteral("Ann"));
        m_dialog->OnApply();
        QCoreApplication::processEvents();
        EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::ToolTip), IsEmpty());
        EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Notice), ElementsAre("Add success."));
    }
}

TEST_F(AddToFaceLibDlgTest, TheSecondOfFiveItemsDisabledGivesItemsOneThreeAndFour)
{
    CravelSim::FaceLibraries site = Site();
    site.items = {{true, "One"}, {false, "Two"}, {true, "Three"}, {true, "Four"}, {true, "Five"}};
    // Unlike a phone number that is not offered, a province or city that is not offered stays in
    // the record as an empty element, as the checks at the end show.
    site.province = false;
    site.city = false;
    CravelSim::SetFaceLibraries(kAddress, 8000, site);
    ASSERT_TRUE(Open());
    Form().m_pLineEditName->setText(QStringLiteral("Bob"));
    // The third field belongs to item Three even though it is only the second custom row on
    // screen: each field keeps its item's place, and the disabled item leaves a gap.
    Form().m_pLineEditCustomFields3->setText(QStringLiteral("x"));
    // Switched after typing, so the text also has to survive the change of library, and the face
    // has to go into library "2" instead of the first.
    Form().m_pCboxFaceLib->setCurrentIndex(1);
    m_dialog->OnApply();
    const std::vector<DaxoSim::StoredFace> stored = StoredIn("2");
    ASSERT_EQ(stored.size(), 1U);
    const Stored record = Parse(stored.front().record);
    // The IDs keep the gap as well, running 1, 3, 4. Renumbering them to 1, 2, 3 would attach the
    // value to the wrong item.
    EXPECT_THAT(record.items, ElementsAre("1:One=", "3:Three=x", "4:Four="));
    EXPECT_EQ(record.fields.at("province"), "");
    EXPECT_EQ(record.fields.at("city"), "");
}

TEST_F(AddToFaceLibDlgTest, AnAddOnADeviceWithoutThePhoneRowCarriesNoEarlierPhone)
{
    ASSERT_TRUE(Open());
    Form().m_pLineEditName->setText(QStringLiteral("Alice"));
    Form().m_pLineEditPhone->setText(QStringLiteral("555"));
    Form().m_pLineEditCertificateNo->setText(QStringLiteral("12345678901234567X"));
    Choose(Form().m_pComboBoxSex, 2);
    // Closes the dialog but does not destroy it, so the phone number and the ID No. could linger
    // in the form or in its record when it opens again below.
    m_dialog->OnApply();
    CravelSim::FaceLibraries site = Site();
    site.phone = false;
    site.certificateNumber = false;
    site.sex = false;
    CravelSim::SetFaceLibraries(kAddress, 8000, site);
    ASSERT_TRUE(Open());
    Form().m_pLineEditName->setText(QStringLiteral("Bob"));
    m_dialog->OnApply();
    const std::vector<DaxoSim::StoredFace> stored = StoredIn("1");
    ASSERT_EQ(stored.size(), 2U);
    const Stored first = Parse(stored[0].record);
    const Stored second = Parse(stored[1].record);
    EXPECT_EQ(first.fields.at("phoneNumber"), "555");
    EXPECT_EQ(second.fields.at("name"), "Bob");
    // For a phone or ID No. row that is not offered the element is left out altogether, while the
    // sex below stays as an empty element.
    EXPECT_EQ(second.fields.count("phoneNumber"), 0U);
    EXPECT_EQ(second.fields.count("certificateNumber"), 0U);
    EXPECT_EQ(second.fields.at("sex"), "");
    EXPECT_FALSE(m_dialog->GetFaceDataRecord().bPhoneNumber);
}

TEST_F(AddToFaceLibDlgTest, EachUploadOutcomeHasItsNoticeAndTheDialogCloses)
{
    const struct Row
    {
        const char* name;
        unsigned int openError; // 0: the upload opens
        // The states the device reports one after another. A 2 keeps the wait going, since the
        // state after it decides the notice; 1 ends it with success, and -1 stands for a failing
        // state call.
        std::vector<int> states;
        const char* notice;
    } rows[] = {
        {"Done", 0, {2, 2, 1}, "Add success."},
        {"NoDeviceRight",
         13,
         {},
         "No privilege. The registered user has no permission to perform the current "
         "operation of the device."},
        {"Full843", 843, {}, "No more face pictures can be added."},
        {"Full873", 873, {}, "No more face pictures can be added."},
        {"Importing", 870, {}, "Analysis engine is importing pictures to library."},
        {"Modelling", 872, {}, "The device is modeling image and does not support concurrent operation."},
        {"BadPhone", 2123, {}, "Invalid phone number."},
        {"BadIDNo", 2124, {}, "Invalid ID No."},
        {"OtherOpenError", 99, {}, "Failed to add picture."},
        {"BadPictureFormat", 0, {2, 15}, "Invalid picture format."},
        {"LibraryFull", 0, {2, 22}, "No more pictures can be added."},
        {"EndStateWithoutText", 0, {2, 5}, "Failed to add picture."},
        {"StateCallFails", 0, {2, -1}, "Failed to add picture."},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        OxelGUIToolkitSim::Reset();
        // Takes back the failure set by the case before; DaxoSim is not reset in this loop.
        DaxoSim::Succeed(DaxoSim::Call::UploadFile);
        if (row.openError != 0)
        {
            DaxoSim::Fail(DaxoSim::Call::UploadFile, row.openError);
        }
        // The cases without states are those whose upload does not open, so the states left from
        // an earlier case are not asked for.
        if (!row.states.empty())
        {
            DaxoSim::SetFaceUploadStates(row.states);
        }
        ASSERT_TRUE(Open());
        Form().m_pLineEditName->setText(QStringLiteral("Alice"));
        m_dialog->OnApply();
        EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Notice), ElementsAre(row.notice));
        // Once the upload was tried the dialog closes even on failure, unlike after a refused name
        // or ID No., which leaves it open.
        EXPECT_FALSE(m_dialog->isVisible());
    }
    // Stored faces add up over the whole loop, so a count of 1 means that only "Done" stored
    // anything.
    EXPECT_EQ(StoredIn("1").size(), 1U);
}

TEST_F(AddToFaceLibDlgTest, ACancelInTheWaitDialogFailsTheAddAndClosesTheUpload)
{
    // No end state is given, so the wait cannot finish by success or by a device error; the cancel
    // has to end it.
    DaxoSim::SetFaceUploadStates({2});
    ASSERT_TRUE(Open());
    Form().m_pLineEditName->setText(QStringLiteral("Alice"));
    // The operator cancels once the wait is on screen.
    QTimer cancel;
    // OnApply does not return until the wait is over, so the click has to come from a timer that
    // fires while it runs. The timer repeats because the wait dialog may not be on screen at the
    // first tick.
    cancel.setInterval(20);
    QObject::connect(&cancel, &QTimer::timeout,
                     [this]()
                     {
                         auto* wait = m_dialog->findChild<OxelGUIToolkit::CChaseDialog*>();
                         if (wait != nullptr && wait->isVisible())
                         {
                             wait->GetCancelBtn()->click();
                         }
                     });
    cancel.start();
    m_dialog->OnApply();
    cancel.stop();
    EXPECT_THAT(Shown(OxelGUIToolkitSim::Kind::Notice), ElementsAre("Failed to add picture."));
    EXPECT_THAT(StoredIn("1"), IsEmpty());
    EXPECT_FALSE(m_dialog->isVisible());
    // The wait dialog is also removed from its parent, so repeated adds do not pile up hidden
    // children.
    EXPECT_EQ(m_dialog->findChild<OxelGUIToolkit::CChaseDialog*>(), nullptr);
}

TEST_F(AddToFaceLibDlgTest, TheFacadeFindsTheDeviceGrantWithoutAPluginID)
{
    // The grant is stored under kNorvPlugin, but the question carries an empty plug-in ID. It
    // succeeds only because the facade finds the plug-in from the device's GUID.
    EXPECT_TRUE(m_facade->CheckServerOperRight(101, "", "dev-guid", Device::ENCODE_DEVICE, "Hall", nullptr,
                                               Vistrel::NO_PRIVILEGE_SILENT));
    EXPECT_FALSE(m_facade->CheckServerOperRight(101, "", "other-guid", Device::ENCODE_DEVICE, "Hall", nullptr,
                                                Vistrel::NO_PRIVILEGE_SILENT));
    EXPECT_FALSE(m_facade->CheckServerOperRight(101, "", "", Device::ENCODE_DEVICE, "Hall", nullptr,
                                                Vistrel::NO_PRIVILEGE_SILENT));
    m_users.grants.clear();
    // Now only "other-guid" has the right, so a lookup that ignored the device and took any grant
    // of the plug-in would wrongly say yes for "dev-guid".
    m_users.grants.insert({static_cast<int>(Permission::PERMISSION_DEVICE_CONFIG), kNorvPlugin, "other-guid"});
    EXPECT_FALSE(m_facade->CheckServerOperRight(101, "", "dev-guid", Device::ENCODE_DEVICE, "Hall", nullptr,
                                                Vistrel::NO_PRIVILEGE_SILENT));
}

// The window's capture tiles open the dialog with their picture; a tile that never showed one opens nothing.
TEST_F(AddToFaceLibDlgTest, ACaptureTileOpensTheDialogWithItsFace)
{
    Tessel::CAlameForFaceContrastDlg window;
    window.EnableFunction(true);
    Tessel::CSnapFaceWithTimeWidget* tile = window.SnapTiles().front();
    // Calls the signal by its name, which has the same effect on the window as the tile reporting
    // a click. This tile has no picture yet.
    QMetaObject::invokeMethod(tile, "SignalFrameClicked");
    ASSERT_NE(window.AddToFaceLibDialog(), nullptr);
    EXPECT_FALSE(window.AddToFaceLibDialog()->isVisible());

    window.SetCameraFilter({}, false);
    Tessel::FaceContrastAlarmInfo alarm;
    alarm.iAlarmType = 100103;
    alarm.uiCameraID = 1;
    tessel::AlarmPictureBufferInfo picture;
    // Points into the fixture's bytes, which stay in place until the alarm has been handled and
    // the tile clicked.
    picture.pPicData = reinterpret_cast<unsigned char*>(m_picture.data());
    picture.uiPicLen = static_cast<unsigned int>(m_picture.size());
    alarm.vecPicBufferInfo.push_back(picture);
    // The alarm's camera, 1, has to be in the filter before the alarm comes.
    window.SetCameraFilter({1}, false);
    window.OnNewAlarmCome(alarm);
    // Called by hand, so that the test need not wait for a timer before the tile has its picture.
    window.OnTimerAlarm();
    bool opened = false;
    std::vector<std::string> libraries;
    // The action and the answer are queued before the click, because the dialog opens and is
    // answered inside it. The libraries are read in the action, while the dialog is open.
    OxelGUIToolkitSim::PushAction(
        [&](QDialog& dialog)
        {
            opened = &dialog == window.AddToFaceLibDialog();
            libraries.clear();
            auto* box = dialog.findChild<OxelGUIToolkit::CComboBox*>("m_pCboxFaceLib");
            for (int i = 0; box != nullptr && i < box->count(); ++i)
            {
                libraries.push_back(box->itemText(i).toStdString());
            }
        });
    // Cancelled, so this test looks only at the opening and adds no face.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    // Subtracting 1 turns the number of filled tiles into the index of the last filled one.
    QMetaObject::invokeMethod(window.SnapTiles()[static_cast<std::size_t>(window.SnapFillCount() - 1)],
                              "SignalFrameClicked");
    EXPECT_TRUE(opened);
    EXPECT_THAT(libraries, ElementsAre("Staff", "Visitors"));
}
} // namespace
} // namespace tessel::test
