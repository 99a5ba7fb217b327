#include "logical/Alarm/FaceContrastAlarmFactory.h"
#include "logical/Common/ProvinceCityMap.h"
#include "tests/logical/Alarm/IntelFactoryFixture.h"
#include "tests/logical/AlarmPictures/LoopbackHttpServer.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <ctime>
#include <functional>
#include <limits>
#include <utility>

namespace tessel
{
namespace
{
using test::Bytes;
using test::SetText;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

tagDAXO_VCA_FACESNAP_MATCH_ALARM Match()
{
    tagDAXO_VCA_FACESNAP_MATCH_ALARM record{};
    record.byChannel = 3;
    record.fSimilarity = 0.856F;
    record.byAgeGroup = 5;
    record.byEyeGlass = 1;
    record.bySex = 1;
    record.byAge = 30;
    record.byMatchSex = 0;
    record.byCertificateType = 0;
    record.dwModelPicLen = 4;
    SetText(record.szName, "Person 1");
    return record;
}

const std::string kPersonDocument =
    "<PersonInfoExtendList>"
    "<PersonInfoExtend><enable>true</enable><name>Dept</name><value>Sales</value></PersonInfoExtend>"
    "<PersonInfoExtend><enable>false</enable><name>Room</name><value>12</value></PersonInfoExtend>"
    "<PersonInfoExtend><enable>true</enable><name>Tel</name><value>5</value></PersonInfoExtend>"
    "<PersonInfoExtend><enable>true</enable><name></name><value>x</value></PersonInfoExtend>"
    "<PersonInfoExtend><enable>true</enable><name>Fifth</name><value>never</value></PersonInfoExtend>"
    "</PersonInfoExtendList>";
const std::string kLibraryDocument = "<FDDescription><name>Staff</name><customInfo>Second</customInfo></FDDescription>";

struct Details
{
    std::string text;
    IntelAlarmInfoStruct info;
};

Details DetailsOf(const tagDAXO_VCA_FACESNAP_MATCH_ALARM& record, const std::string& person = "",
                  const std::string& library = "")
{
    Details details;
    const unsigned int personLength = static_cast<unsigned int>(person.size());
    const unsigned int libraryLength = static_cast<unsigned int>(library.size());
    details.text =
        details::GetAlarmDetails(details.info, record, reinterpret_cast<const unsigned char*>(person.data()),
                                 personLength, reinterpret_cast<const unsigned char*>(library.data()), libraryLength);
    return details;
}

class FaceContrastAlarmFactoryTest : public test::CPictureListFactoryTest
{
protected:
    void Receive(tagDAXO_VCA_FACESNAP_MATCH_ALARM& record,
                 unsigned int length = sizeof(tagDAXO_VCA_FACESNAP_MATCH_ALARM))
    {
        m_factory.ReceiveRawData(0x2902, &m_alarmer, Bytes(record), length);
    }

    CFaceContrastAlarmFactory m_factory; // fills the native places
    char m_face[5] = {'f', 'a', 'c', 'e', '!'};
    char m_library[4] = {'l', 'i', 'b', '.'};
    char m_scene[6] = {'s', 'c', 'e', 'n', 'e', '.'};
};

TEST_F(FaceContrastAlarmFactoryTest, DetailsTexts)
{
    using Change = std::function<void(tagDAXO_VCA_FACESNAP_MATCH_ALARM&)>;
    const std::string head = "Age Group:Youth, Wear Glasses, Name:Person 1";
    const struct
    {
        const char* name;
        Change change;
        std::string expected;
        std::string person = "";
        std::string library = "";
    } cases[] = {
        {"the usual match", [](auto&) {}, head + ", Similarity:86%, Gender:Male, ID Type:ID Card"},
        {"similarity 0", [](auto& r) { r.fSimilarity = 0.0F; }, head + ", Gender:Male, ID Type:ID Card"},
        {"similarity 1.5", [](auto& r) { r.fSimilarity = 1.5F; }, head + ", Gender:Male, ID Type:ID Card"},
        {"no age group, glasses or name",
         [](auto& r)
         {
             r.byAgeGroup = 0;
             r.byEyeGlass = 0;
             SetText(r.szName, "");
         },
         ", Similarity:86%, Gender:Male, ID Type:ID Card"},
        {"glasses without age group",
         [](auto& r)
         {
             r.byAgeGroup = 10;
             r.byEyeGlass = 2;
         },
         "No Glasses, Name:Person 1, Similarity:86%, Gender:Male, ID Type:ID Card"},
        {"no library face blanks gender and document kind",
         [](auto& r)
         {
             r.dwModelPicLen = 0;
             r.byMatchSex = 1;
             r.byCertificateType = 2;
         },
         head + ", Similarity:86%"},
        {"female officer",
         [](auto& r)
         {
             r.byMatchSex = 1;
             r.byCertificateType = 2;
         },
         head + ", Similarity:86%, Gender:Female, ID Type:Officer ID"},
        {"unknown gender and document kind",
         [](auto& r)
         {
             r.byMatchSex = 2;
             r.byCertificateType = 3;
         },
         head + ", Similarity:86%"},
        {"every part",
         [](auto& r)
         {
             r.iNativePlace = 330106;
             SetText(r.szCertificateNumber, "X123");
             SetText(r.szBirthDate, "1990-01-02");
             r.wThreshold = 70;
         },
         head + ", Similarity:86%, Gender:Male, Province:Zhejiang, ID Type:ID Card, ID No.:X123, Date of "
                "Birth:1990-01-02, Face Picture Library Name:Staff, Threshold:70, Dept:Sales, Tel:5",
         kPersonDocument, kLibraryDocument},
        {"documents that do not parse", [](auto&) {}, head + ", Similarity:86%, Gender:Male, ID Type:ID Card",
         "<PersonInfoExtendList><", "<FDDescription>"},
    };
    for (const auto& c : cases)
    {
        tagDAXO_VCA_FACESNAP_MATCH_ALARM record = Match();
        c.change(record);
        EXPECT_EQ(DetailsOf(record, c.person, c.library).text, c.expected) << c.name;
    }
}

// Unlike the thermometry text, the comparison text takes its separators from the translation.
TEST_F(FaceContrastAlarmFactoryTest, DetailsSeparatorsComeFromTheTranslation)
{
    AlarmDetailsTranslation& t = g_struAlarmDetailsTranslation;
    t.m_strComma = "; ";
    t.m_strColon = "=";
    tagDAXO_VCA_FACESNAP_MATCH_ALARM record = Match();
    SetText(record.szCertificateNumber, "X123");
    EXPECT_EQ(DetailsOf(record, kPersonDocument).text,
              "Age Group:Youth; Wear Glasses; Name=Person 1; Similarity=86%; Gender=Male; ID Type=ID Card; ID "
              "No.=X123; Dept:Sales; Tel:5");
}

// Every comparison record names the channel record's device and channel and occurred at production; list
// type 1 is a stranger, any other a comparison. A transfer type other than memory and URL takes no picture.
TEST_F(FaceContrastAlarmFactoryTest, RecordsCarryTheChannelRecordAndTheClientsTime)
{
    test::CPictureStore store;
    const unsigned int before = store.Push();
    const std::time_t beforeTime = std::time(nullptr);
    const std::pair<unsigned char, int> lists[] = {{0, 100103}, {1, 100506}, {2, 100103}};
    for (int i = 0; i < 3; ++i)
    {
        m_norv.AddChannel("dev-guid", "ch-" + std::to_string(4 + i), 4 + i)->stRecord.strChannelName =
            "Gate " + std::to_string(4 + i);
        tagDAXO_VCA_FACESNAP_MATCH_ALARM record = Match();
        record.byChannel = static_cast<unsigned char>(4 + i);
        record.byListType = lists[i].first;
        record.byPicTransType = 2;
        record.pFacePicBuffer = m_face;
        record.dwFacePicLen = sizeof(m_face);
        record.pSnapPicBuffer = m_scene;
        record.dwSnapPicLen = sizeof(m_scene);
        Receive(record);
    }
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        const auto& alarm = seen[i];
        EXPECT_EQ(alarm.type, lists[i].second) << i;
        EXPECT_EQ(alarm.objectGUID, "ch-" + std::to_string(4 + i));
        EXPECT_EQ(alarm.objectName, "Gate " + std::to_string(4 + i));
        EXPECT_EQ(alarm.deviceGUID, "dev-guid");
        EXPECT_EQ(alarm.deviceName, "Recorder");
        EXPECT_EQ(alarm.pluginID, "plugin");
        EXPECT_GE(alarm.occurred, beforeTime);
        EXPECT_LE(alarm.occurred, std::time(nullptr));
        EXPECT_EQ(alarm.picID, ALARM_NO_ID);
        EXPECT_THAT(alarm.subIDs, IsEmpty());
        EXPECT_THAT(alarm.pictures, IsEmpty());
        EXPECT_TRUE(alarm.info.bValid);
    }
    EXPECT_EQ(store.Push(), before + 1);
}

TEST_F(FaceContrastAlarmFactoryTest, InformationRecord)
{
    tagDAXO_VCA_FACESNAP_MATCH_ALARM record = Match();
    record.iNativePlace = 330106;
    record.byAge = 255;
    record.bySex = 2;
    const Details details = DetailsOf(record, kPersonDocument, kLibraryDocument);
    const IntelAlarmInfoStruct& info = details.info;
    EXPECT_EQ(info.strSimilarity, "86");
    EXPECT_EQ(info.strName, "Person 1");
    EXPECT_EQ(info.strSex, "Male");
    EXPECT_EQ(info.strAge, "");
    EXPECT_EQ(info.strProvince, "Zhejiang");
    EXPECT_EQ(info.strCity, "Hangzhou");
    EXPECT_EQ(info.strCertificateType, "ID Card");
    EXPECT_EQ(info.strFDName, "Staff");
    EXPECT_EQ(info.strFDSecondText, "Second");
    EXPECT_EQ(info.strThreshold, "");
    EXPECT_EQ(info.strExtendLine1, "Dept:Sales");
    EXPECT_EQ(info.strExtendLine2, "");
    EXPECT_EQ(info.strExtendLine3, "Tel:5");
    EXPECT_EQ(info.strExtendLine4, "");
    EXPECT_EQ(info.strAgeGroup, "Youth");
    EXPECT_EQ(info.strGlasses, "Wear Glasses");
    EXPECT_EQ(info.strSnapSex, "Female");
    EXPECT_FALSE(info.bValid); // the factory sets it once the details are built
    {
        // Documents whose length counts their terminating zero byte read the same.
        const Details counted =
            DetailsOf(record, kPersonDocument + std::string(1, '\0'), kLibraryDocument + std::string(1, '\0'));
        EXPECT_EQ(counted.info.strFDName, "Staff");
        EXPECT_EQ(counted.info.strFDSecondText, "Second");
        EXPECT_EQ(counted.info.strExtendLine1, "Dept:Sales");
        EXPECT_EQ(counted.info.strExtendLine3, "Tel:5");
    }

    test::CLogCapture log;
    record.byAge = 0;
    record.byMatchSex = 7;
    EXPECT_EQ(DetailsOf(record).info.strAge, "");
    std::vector<std::string> debug;
    for (const auto& line : log.LinesAt("DEBUG"))
    {
        debug.push_back(line.message);
    }
    EXPECT_THAT(debug, ::testing::IsSupersetOf({"face snap alarm iAge = 0", "face snap alarm iSex = 7"}));
}

TEST(ProvinceCityMapTest, NamesByCode)
{
    CProvinceCityMap map;
    EXPECT_EQ(map.GetProvinceName(13), QString()); // not filled yet
    map.InitProvinceCityMap();
    std::size_t provinces = 0;
    const ProvinceRow* rows = GetProvinceRows(provinces);
    std::size_t cities = 0;
    for (std::size_t i = 0; i < provinces; ++i)
    {
        cities += rows[i].uiCityCount;
    }
    EXPECT_EQ(provinces, 34u);
    EXPECT_EQ(cities, 344u);
    EXPECT_EQ(map.GetLocalName(13, 1), "HebeiShengShijiazhuang");
    EXPECT_EQ(map.GetLocalName(13, 100), "HebeiSheng");
    EXPECT_EQ(map.GetLocalName(13, 99), "HebeiSheng");
    EXPECT_EQ(map.GetLocalName(100, 1), QString());
    EXPECT_EQ(map.GetLocalName(99, 1), QString());
    EXPECT_EQ(map.GetCityName(42, 28), "Enshi");
    EXPECT_EQ(map.GetCityName(42, 4), QString());
    EXPECT_EQ(map.GetCityName(100, 0), QString());
    EXPECT_EQ(map.GetCityName(53, 31), "Dehong'an");
    EXPECT_EQ(map.GetProvinceName(100), QString());
    EXPECT_EQ(map.GetProvinceName(82), "Aomen");
}

TEST_F(FaceContrastAlarmFactoryTest, MemoryModeCarriesTheLibraryFaceAndTheScene)
{
    test::CPictureStore store;
    const unsigned int before = store.Push();
    tagDAXO_VCA_FACESNAP_MATCH_ALARM record = Match();
    record.pFacePicBuffer = m_face;
    record.dwFacePicLen = sizeof(m_face);
    record.pModelPicBuffer = m_library;
    record.dwModelPicLen = sizeof(m_library);
    record.pSnapPicBuffer = m_scene;
    record.dwSnapPicLen = sizeof(m_scene);
    std::string person = kPersonDocument;
    record.pPersonInfoExtend = person.data();
    record.dwPersonInfoExtendLen = static_cast<unsigned int>(person.size());
    Receive(record);
    person.assign(person.size(), 'x'); // read once, at reception
    std::memset(m_face, 0, sizeof(m_face));
    // Without the library face and the scene: two no-IDs, one buffer (on a channel of its own).
    m_norv.AddChannel("dev-guid", "ch-4", 4);
    tagDAXO_VCA_FACESNAP_MATCH_ALARM alone = Match();
    alone.byChannel = 4;
    alone.byListType = 1;
    alone.pFacePicBuffer = m_library;
    alone.dwFacePicLen = sizeof(m_library);
    Receive(alone);
    // In memory mode without a captured face: nothing at all.
    tagDAXO_VCA_FACESNAP_MATCH_ALARM faceless = Match();
    faceless.pSnapPicBuffer = m_scene;
    faceless.dwSnapPicLen = sizeof(m_scene);
    Receive(faceless);
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, 100103);
    EXPECT_EQ(seen[0].picID, before + 1);
    EXPECT_THAT(seen[0].subIDs, ElementsAre(before + 2, before + 3));
    ASSERT_EQ(seen[0].pictures.size(), 2u);
    EXPECT_EQ(seen[0].pictures[0].bytes, "face!");
    EXPECT_EQ(seen[0].pictures[1].bytes, "lib.");
    EXPECT_THAT(seen[0].pictures[0].rects, IsEmpty());
    EXPECT_TRUE(seen[0].info.bValid);
    EXPECT_EQ(seen[0].info.strExtendLine1, "Dept:Sales");
    EXPECT_EQ(seen[0].details,
              "Age Group:Youth, Wear Glasses, Name:Person 1, Similarity:86%, Gender:Male, ID Type:ID Card, Dept:Sales, "
              "Tel:5");
    EXPECT_EQ(seen[1].type, 100506);
    EXPECT_EQ(seen[1].picID, before + 4);
    EXPECT_THAT(seen[1].subIDs, ElementsAre(ALARM_NO_ID, ALARM_NO_ID));
    ASSERT_EQ(seen[1].pictures.size(), 1u);
    EXPECT_EQ(seen[1].pictures[0].bytes, "lib.");
    // The store holds what the records carry, the captured faces among them: they are uploaded with the rest.
    EXPECT_TRUE(store.Holds(before + 1));
    EXPECT_TRUE(store.Holds(before + 2));
    EXPECT_TRUE(store.Holds(before + 3));
    EXPECT_TRUE(store.Holds(before + 4));
    EXPECT_EQ(store.Push(), before + 5);
}

TEST_F(FaceContrastAlarmFactoryTest, UnknownChannelOrShortRecordLeavesNoPicture)
{
    test::CPictureStore store;
    const unsigned int before = store.Push();
    tagDAXO_VCA_FACESNAP_MATCH_ALARM record = Match();
    record.byChannel = 9;
    record.pFacePicBuffer = m_face;
    record.dwFacePicLen = sizeof(m_face);
    record.pModelPicBuffer = m_library;
    record.dwModelPicLen = sizeof(m_library);
    record.pSnapPicBuffer = m_scene;
    record.dwSnapPicLen = sizeof(m_scene);
    test::CLogCapture log;
    Receive(record);
    Receive(record, sizeof(record) - 1);
    EXPECT_TRUE(Produce().empty());

    for (unsigned int id = before + 1; id <= before + 3; ++id)
    {
        EXPECT_FALSE(store.Holds(id)) << id;
    }
    EXPECT_EQ(store.Push(), before + 4);
    const auto errors = test::ErrorMessages(log);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("refused"), std::string::npos);
    EXPECT_EQ(errors[1], "Faile to GetAbstractChannelStrcut , ChannelNo : 9");
}

// A 1000 x 500 scene, white but for a red row 99.
std::string SceneJpeg()
{
    QImage scene(1000, 500, QImage::Format_RGB32);
    scene.fill(Qt::white);
    for (int x = 0; x < scene.width(); ++x)
    {
        scene.setPixel(x, 99, qRgb(255, 0, 0));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    scene.save(&buffer, "JPG", 95);
    return bytes.toStdString();
}

QImage Decoded(const std::string& bytes)
{
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    return image;
}

void ExpectRect(const AlarmPictureRect& rect, float x, float y, float width, float height)
{
    EXPECT_FLOAT_EQ(rect.fX, x);
    EXPECT_FLOAT_EQ(rect.fY, y);
    EXPECT_FLOAT_EQ(rect.fWidth, width);
    EXPECT_FLOAT_EQ(rect.fHeight, height);
}

TEST_F(FaceContrastAlarmFactoryTest, UrlModeCutsTheFaceOutOfTheDownloadedScene)
{
    test::CPictureStore store;
    const unsigned int before = store.Push();
    test::CLoopbackHttpServer server;
    server.SetRoute("/scene.jpg", {200, SceneJpeg(), ""});
    server.SetRoute("/library.jpg", {200, "library-bytes", ""});
    server.SetRoute("/broken.jpg", {200, "not a picture", ""});
    std::string sceneUrl = server.Url("/scene.jpg");
    std::string libraryUrl = server.Url("/library.jpg");
    std::string brokenUrl = server.Url("/broken.jpg");
    std::string missingUrl = server.Url("/missing.jpg");
    for (int channel : {4, 5, 6, 7})
    {
        m_norv.AddChannel("dev-guid", "ch-" + std::to_string(channel), channel);
    }
    const auto urlRecord = [](int channel, std::string& scene, std::string& library, float x, float y, float w, float h)
    {
        tagDAXO_VCA_FACESNAP_MATCH_ALARM record = Match();
        record.byChannel = static_cast<unsigned char>(channel);
        record.byPicTransType = 1;
        record.pSnapPicBuffer = scene.data();
        record.dwSnapPicLen = static_cast<unsigned int>(scene.size());
        record.pModelPicBuffer = library.data();
        record.dwModelPicLen = static_cast<unsigned int>(library.size());
        record.fFaceX = x;
        record.fFaceY = y;
        record.fFaceWidth = w;
        record.fFaceHeight = h;
        return record;
    };
    auto first = urlRecord(3, sceneUrl, libraryUrl, 0.4F, 0.3F, 0.1F, 0.2F);
    Receive(first);
    auto clamped = urlRecord(4, sceneUrl, libraryUrl, 0.8F, 0.5F, 0.2F, 0.3F);
    Receive(clamped);
    auto broken = urlRecord(5, brokenUrl, libraryUrl, 0.4F, 0.3F, 0.1F, 0.2F);
    Receive(broken);
    auto missing = urlRecord(6, sceneUrl, missingUrl, 0.0F, 0.0F, 0.0F, 0.0F);
    ++missing.dwSnapPicLen; // the device counts the URL's terminating zero byte
    Receive(missing);
    // A region that is not a number is no region: the whole scene.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto notANumber = urlRecord(7, sceneUrl, libraryUrl, nan, nan, nan, nan);
    Receive(notANumber);
    test::CLogCapture log;
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 5u);
    ASSERT_EQ(seen[4].pictures.size(), 2u);
    EXPECT_EQ(Decoded(seen[4].pictures[0].bytes).size(), QSize(1000, 500));
    ExpectRect(seen[4].pictures[0].rects.at(0), 0.0F, 0.0F, 0.0F, 0.0F);
    {
        const auto& alarm = seen[0];
        EXPECT_EQ(alarm.info.strScenePicUrl, sceneUrl);
        EXPECT_EQ(alarm.info.strLibraryPicUrl, libraryUrl);
        EXPECT_FLOAT_EQ(alarm.info.fFaceX, 0.3F);
        EXPECT_FLOAT_EQ(alarm.info.fFaceY, 0.1F);
        EXPECT_FLOAT_EQ(alarm.info.fFaceWidth, 0.3F);
        EXPECT_FLOAT_EQ(alarm.info.fFaceHeight, 0.6F);
        EXPECT_THAT(alarm.subIDs, IsEmpty());
        ASSERT_EQ(alarm.pictures.size(), 2u);
        const QImage face = Decoded(alarm.pictures[0].bytes);
        EXPECT_EQ(face.size(), QSize(300, 300));
        ASSERT_EQ(alarm.pictures[0].rects.size(), 1u);
        ExpectRect(alarm.pictures[0].rects[0], 0.3F, 0.1F, 0.3F, 0.6F);
        EXPECT_EQ(alarm.pictures[1].bytes, "library-bytes");
        ASSERT_EQ(alarm.pictures[1].rects.size(), 1u);
        ExpectRect(alarm.pictures[1].rects[0], 0.3F, 0.1F, 0.3F, 0.6F);
        // Row 99 lies above this cut-out, which starts at row 50: white at its top.
        EXPECT_GT(QColor(face.pixel(150, 0)).green(), 200);
        EXPECT_LT(QColor(face.pixel(150, 49)).green(), 100);
    }
    {
        const auto& alarm = seen[1];
        ExpectRect(alarm.pictures.at(0).rects.at(0), 0.6F, 0.2F, 0.4F, 0.8F);
        const QImage face = Decoded(alarm.pictures[0].bytes);
        // Truncated 32-bit arithmetic: 1000 x (1 - 0.6) is just below 400, and the cut starts at the red row 99.
        EXPECT_EQ(face.size(), QSize(399, 400));
        EXPECT_LT(QColor(face.pixel(200, 0)).green(), 100);
        EXPECT_GT(QColor(face.pixel(200, 1)).green(), 200);
    }
    {
        const auto& alarm = seen[2]; // the scene does not decode: no captured face
        ASSERT_EQ(alarm.pictures.size(), 1u);
        EXPECT_EQ(alarm.pictures[0].bytes, "library-bytes");
        EXPECT_THAT(alarm.pictures[0].rects, IsEmpty());
        EXPECT_FLOAT_EQ(alarm.info.fFaceWidth, 0.0F);
    }
    {
        const auto& alarm = seen[3]; // no region: the whole scene; the library download fails
        EXPECT_EQ(alarm.info.strScenePicUrl, sceneUrl);
        ASSERT_EQ(alarm.pictures.size(), 2u);
        EXPECT_EQ(Decoded(alarm.pictures[0].bytes).size(), QSize(1000, 500));
        ExpectRect(alarm.pictures[0].rects.at(0), 0.0F, 0.0F, 0.0F, 0.0F);
        EXPECT_EQ(alarm.pictures[1].bytes, "");
    }
    std::vector<std::string> debug;
    for (const auto& line : log.LinesAt("DEBUG"))
    {
        debug.push_back(line.message);
    }
    EXPECT_EQ(std::count(debug.begin(), debug.end(), "Failed to load image"), 1);
    EXPECT_EQ(store.Push(), before + 1); // URL mode keeps nothing in the store
}
} // namespace
} // namespace tessel
