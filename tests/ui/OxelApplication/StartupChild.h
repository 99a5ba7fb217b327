#pragma once
// What the start-up tests and the client runs they start share: the scenarios and the files a run leaves.

namespace tessel::test::startup
{
constexpr char kGolden[] = "golden";
constexpr char kFirstStartWithAutoLogin[] = "first-start-with-auto-login";
constexpr char kLaterStart[] = "later-start";
constexpr char kHolder[] = "holder";
constexpr char kSecondInstance[] = "second-instance";
constexpr char kSmallScreen[] = "small-screen";
constexpr char kDatabaseFails[] = "database-fails";
constexpr char kDeviceLibraryRefuses[] = "device-library-refuses";
constexpr char kLoginCancelled[] = "login-cancelled";

constexpr char kApplicationId[] = "Tessel Application";
constexpr char kUserName[] = "chief";
constexpr char kPassword[] = "Chief#2024";

constexpr char kLogFile[] = "log.txt";
constexpr char kJournalFile[] = "journal.txt";
constexpr char kShownFile[] = "shown.txt";
constexpr char kHolderReadyFile[] = "holder.ready";
constexpr char kHolderReleaseFile[] = "holder.release";
} // namespace tessel::test::startup
