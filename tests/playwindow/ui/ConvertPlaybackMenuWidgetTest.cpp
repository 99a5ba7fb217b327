// The convert form: the default tables with the device's codes, the lists that follow the resolution, and a
// device's ability with listed and free bitrates.

#include "playwindow/ui/ConvertPlaybackMenuWidget.h"

#include <Cravel/VideoResolutionEntryOfPlayConvert.h>
#include <OxelGUIToolkit/ValidateLineEdit.h>

#include <QtTest/QSignalSpy>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <tuple>

namespace
{
using OxelPlayWindow::CConvertPlaybackMenuWidget;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Codes = std::tuple<int, int, int>;
using Items = std::vector<std::pair<std::string, int>>;

Items ItemsOf(const QComboBox* combo)
{
    Items items;
    for (int i = 0; i < combo->count(); ++i)
    {
        items.emplace_back(combo->itemText(i).toStdString(), combo->itemData(i, Qt::UserRole).toInt());
    }
    return items;
}

Cravel::VideoResolutionEntryOfPlayConvert ListEntry(const std::string& name, int code, std::vector<int> bitrates,
                                                    std::vector<int> frameRates)
{
    Cravel::VideoResolutionEntryOfPlayConvert entry;
    entry.strName = name;
    entry.iResolution = code;
    entry.bBitrateList = true;
    entry.vecBitrate = std::move(bitrates);
    entry.vecFrameRate = std::move(frameRates);
    return entry;
}

Cravel::VideoResolutionEntryOfPlayConvert FreeEntry(const std::string& name, int code, int lowest, int highest,
                                                    int suggested, std::vector<int> frameRates)
{
    Cravel::VideoResolutionEntryOfPlayConvert entry;
    entry.strName = name;
    entry.iResolution = code;
    entry.bBitrateList = false;
    entry.iBitrateMin = lowest;
    entry.iBitrateMax = highest;
    entry.iBitrateDefault = suggested;
    entry.vecFrameRate = std::move(frameRates);
    return entry;
}

class ConvertPlaybackMenuWidgetTest : public ::testing::Test
{
protected:
    QComboBox* Resolution() const { return m_form.findChild<QComboBox*>("m_pComboResolution"); }
    QComboBox* Bitrate() const { return m_form.findChild<QComboBox*>("m_pComboVideoBitrate"); }
    QComboBox* FrameRate() const { return m_form.findChild<QComboBox*>("m_pComboFrameRate"); }
    OxelGUIToolkit::CValidateLineEdit* BitrateEdit() const
    {
        return m_form.findChild<OxelGUIToolkit::CValidateLineEdit*>("m_pEditBitrate");
    }

    static bool Choose(QComboBox* combo, const QString& text)
    {
        const int index = combo->findText(text);
        combo->setCurrentIndex(index);
        return index >= 0;
    }

    Codes Press()
    {
        QSignalSpy spy(&m_form, &CConvertPlaybackMenuWidget::SignalStartConvertPlayback);
        m_form.findChild<QPushButton*>("m_pBtnConvertPlay")->click();
        EXPECT_EQ(spy.count(), 1);
        if (spy.count() != 1)
        {
            return Codes(-1, -1, -1);
        }
        return Codes(spy.at(0).at(0).toInt(), spy.at(0).at(1).toInt(), spy.at(0).at(2).toInt());
    }

    CConvertPlaybackMenuWidget m_form{nullptr};
};

const Items kBitrates = {{"16", 1},    {"32", 2},    {"48", 3},    {"64", 4},    {"80", 5},    {"96", 6},
                         {"128", 7},   {"160", 8},   {"192", 9},   {"224", 10},  {"256", 11},  {"320", 12},
                         {"384", 13},  {"448", 14},  {"512", 15},  {"640", 16},  {"768", 17},  {"896", 18},
                         {"1024", 19}, {"1280", 20}, {"1536", 21}, {"1792", 22}, {"2048", 23}, {"3072", 24},
                         {"4096", 25}, {"8192", 26}, {"16384", 27}};
const Items kFrameRates = {{"Full Frame", 0}, {"1/16", 1}, {"1/8", 2}, {"1/4", 3}, {"1/2", 4}, {"1", 5},
                           {"2", 6},          {"4", 7},    {"6", 8},   {"8", 9},   {"10", 10}, {"12", 11},
                           {"15", 14},        {"16", 12},  {"18", 15}, {"20", 13}, {"22", 16}};

TEST_F(ConvertPlaybackMenuWidgetTest, ANewFormOffersTheDefaultTablesAndSendsTheFirstCodes)
{
    EXPECT_THAT(ItemsOf(Resolution()), ElementsAreArray(Items{{"DCIF", 0},
                                                              {"CIF", 1},
                                                              {"QCIF", 2},
                                                              {"4CIF", 3},
                                                              {"CIF2", 4},
                                                              {"VGA", 16},
                                                              {"UXGA", 17},
                                                              {"SVGA", 18},
                                                              {"HD720p", 19},
                                                              {"XVGA", 20},
                                                              {"HD900p", 21},
                                                              {"HD1080i", 27},
                                                              {"2560*1920", 28},
                                                              {"1600*304", 29},
                                                              {"2048*1536", 30},
                                                              {"2448*2048", 31}}));
    EXPECT_THAT(ItemsOf(Bitrate()), ElementsAreArray(kBitrates));
    EXPECT_THAT(ItemsOf(FrameRate()), ElementsAreArray(kFrameRates));
    EXPECT_EQ(Resolution()->currentText(), "DCIF");
    EXPECT_EQ(Bitrate()->currentText(), "16");
    EXPECT_EQ(FrameRate()->currentText(), "Full Frame");
    EXPECT_TRUE(BitrateEdit()->isHidden());
    EXPECT_FALSE(Bitrate()->isHidden());
    EXPECT_EQ(Press(), Codes(0, 1, 0));
}

TEST_F(ConvertPlaybackMenuWidgetTest, TheChosenTextsBecomeTheDevicesCodes)
{
    const struct
    {
        const char* resolution;
        const char* bitrate; // null: the first after the change
        const char* frameRate;
        Codes codes;
    } cases[] = {
        {"4CIF", nullptr, nullptr, {3, 1, 0}},  {"HD1080i", "2048", "22", {27, 23, 16}},
        {"CIF", "512", "15", {1, 15, 14}},      {"VGA", "16384", "16", {16, 27, 12}},
        {"2448*2048", "32", "18", {31, 2, 15}}, {"DCIF", "1024", "20", {0, 19, 13}},
    };
    for (const auto& c : cases)
    {
        // Start from another resolution so that the lists are refilled.
        ASSERT_TRUE(Choose(Resolution(), "SVGA"));
        Choose(Bitrate(), "8192");
        ASSERT_TRUE(Choose(Resolution(), c.resolution));
        EXPECT_EQ(Bitrate()->currentIndex(), 0) << "a refilled list starts at its first item";
        if (c.bitrate != nullptr)
        {
            ASSERT_TRUE(Choose(Bitrate(), c.bitrate));
        }
        if (c.frameRate != nullptr)
        {
            ASSERT_TRUE(Choose(FrameRate(), c.frameRate));
        }
        EXPECT_EQ(Press(), c.codes) << c.resolution;
    }
}

TEST_F(ConvertPlaybackMenuWidgetTest, TheFormCarriesItsTexts)
{
    EXPECT_EQ(m_form.findChild<QLabel*>("m_pLaResolution")->text(), "Resolution:");
    EXPECT_EQ(m_form.findChild<QLabel*>("m_pLaVideoBitrate")->text(), "Bitrate:");
    EXPECT_EQ(m_form.findChild<QLabel*>("m_pLaFrameRate")->text(), "Frame Rate:");
    EXPECT_EQ(m_form.findChild<QLabel*>("m_pLaVideoBitrateUnit")->text(), "Kbps");
    EXPECT_EQ(m_form.findChild<QPushButton*>("m_pBtnConvertPlay")->text(), "Convert Play");
    EXPECT_EQ(m_form.findChild<QLabel*>("m_pLaResolution")->size(), QSize(130, 24));
}

TEST_F(ConvertPlaybackMenuWidgetTest, ADevicesListsKeepOnlyTheCodesWithATextInTheirOrder)
{
    m_form.SetConvertPlaybackAbility(
        {ListEntry("704*576", 3, {15, 99, 1, 0, 27}, {14, 0, 77, 12}), ListEntry("352*288", 1, {28, -1}, {5})});
    EXPECT_THAT(ItemsOf(Resolution()),
                ElementsAre(std::make_pair(std::string("704*576"), 3), std::make_pair(std::string("352*288"), 1)));
    EXPECT_THAT(ItemsOf(Bitrate()),
                ElementsAre(std::make_pair(std::string("512"), 15), std::make_pair(std::string("16"), 1),
                            std::make_pair(std::string("16384"), 27)));
    EXPECT_THAT(ItemsOf(FrameRate()),
                ElementsAre(std::make_pair(std::string("15"), 14), std::make_pair(std::string("Full Frame"), 0),
                            std::make_pair(std::string("16"), 12)));
    EXPECT_EQ(Press(), Codes(3, 15, 14));

    // None of the second entry's bitrate codes has a text: nothing to choose, code 0.
    ASSERT_TRUE(Choose(Resolution(), "352*288"));
    EXPECT_EQ(Bitrate()->count(), 0);
    EXPECT_EQ(Press(), Codes(1, 0, 5));
}

TEST_F(ConvertPlaybackMenuWidgetTest, AFreeBitrateShowsTheEditFieldAndSendsTheTypedValueWithinRange)
{
    // The free entry comes first and a listed one last: each resolution still shows its own field.
    m_form.SetConvertPlaybackAbility(
        {FreeEntry("1280*720", 19, 32, 8192, 2048, {0, 16}), ListEntry("704*576", 3, {23, 25}, {14})});
    EXPECT_FALSE(BitrateEdit()->isHidden());
    EXPECT_TRUE(Bitrate()->isHidden());
    EXPECT_EQ(BitrateEdit()->text(), "2048");
    EXPECT_EQ(Press(), Codes(19, 2048, 0));

    const struct
    {
        const char* typed;
        int sent;
    } typed[] = {{"4096", 4096}, {"8192", 8192}, {"99999", 8192}, {"10", 32}, {"", 32}};
    for (const auto& t : typed)
    {
        BitrateEdit()->setText(t.typed);
        EXPECT_EQ(std::get<1>(Press()), t.sent) << t.typed;
    }
    int position = 0;
    QString tooHigh("9000");
    EXPECT_EQ(BitrateEdit()->validator()->validate(tooHigh, position), QValidator::Invalid);

    ASSERT_TRUE(Choose(Resolution(), "704*576"));
    EXPECT_TRUE(BitrateEdit()->isHidden());
    EXPECT_FALSE(Bitrate()->isHidden());
    EXPECT_EQ(Press(), Codes(3, 23, 14));

    ASSERT_TRUE(Choose(Resolution(), "1280*720"));
    EXPECT_FALSE(BitrateEdit()->isHidden());
    EXPECT_EQ(BitrateEdit()->text(), "2048") << "the suggested value comes back with its resolution";
}

TEST_F(ConvertPlaybackMenuWidgetTest, AnEmptyAbilityEmptiesTheResolutionsOnly)
{
    Choose(Resolution(), "CIF");
    Choose(Bitrate(), "64");
    m_form.SetConvertPlaybackAbility({});
    EXPECT_EQ(Resolution()->count(), 0);
    EXPECT_EQ(Bitrate()->count(), 27);
    EXPECT_EQ(Press(), Codes(0, 4, 0));

    // A later ability replaces it whole, with the lists of its first entry.
    m_form.SetConvertPlaybackAbility({ListEntry("A", 16, {2}, {6}), ListEntry("B", 17, {3}, {7})});
    EXPECT_EQ(Resolution()->count(), 2);
    EXPECT_EQ(Press(), Codes(16, 2, 6));
}
} // namespace
