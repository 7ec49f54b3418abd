/*
 * Checks what the engine takes from its surroundings: stored preferences, the locale, quit signals
 * and the package's App.json. Each test prepares its file, variable or signal first and then asks
 * the engine.
 */
#include <csignal>

#include "engine/device/AppIdentity.h"
#include "engine/device/Preferences.h"
#include "engine/device/QuitSignals.h"
#include "engine/device/SystemInfo.h"
#include "tests/engine/support/EngineTest.h"

namespace zorva::engine {
namespace {

using DeviceTest = testing::EngineTest;

TEST_F(DeviceTest, PreferencesOutlastTheEngineAndSurviveADamagedFile) {
    storage.Write("preferences.json", "{\"Language\": ");
    EXPECT_EQ(Preferences::GetString("Language", "English"), "English");
    Preferences::SetString("Language", "中文 \"1\"\n");
    Preferences::SetString("Other", "2");
    Preferences::DeleteKey("Other");

    StopEngine();
    // A new engine has to read the values from disk, so this also tests that quotes, line breaks
    // and Chinese text are stored correctly.
    const Engine next;
    EXPECT_EQ(Preferences::GetString("Language"), "中文 \"1\"\n");
    EXPECT_FALSE(Preferences::HasKey("Other"));
}

TEST_F(DeviceTest, TheLanguageIsNamedAfterTheLocale) {
    // By gettext's convention LANGUAGE goes before LANG, which would make the result depend on the
    // machine.
    unsetenv("LANGUAGE");
    for (const auto& [locale, name] : {std::pair{"de_AT.UTF-8", "German"},
                                       {"zh_CN.UTF-8", "ChineseSimplified"},
                                       {"zh_HK", "ChineseTraditional"},
                                       {"zh", "Chinese"},
                                       {"xx_XX", "Unknown"},
                                       {"C", "Unknown"}}) {
        setenv("LANG", locale, 1);
        EXPECT_EQ(SystemInfo::GetSystemLanguage(), name) << locale;
    }
}

// The first asks the application to quit, once; a second, while it has not, ends it at once.
TEST_F(DeviceTest, AQuitSignalIsKeptForTheEventLoopAndASecondEndsTheProcess) {
    QuitSignals::Install();
    EXPECT_EQ(QuitSignals::Received(), 0);
    EXPECT_FALSE(QuitSignals::TakeNew());
    std::raise(SIGTERM);
    // Received() keeps the signal, while TakeNew() reports it only once.
    EXPECT_EQ(QuitSignals::Received(), SIGTERM);
    EXPECT_TRUE(QuitSignals::TakeNew());
    EXPECT_FALSE(QuitSignals::TakeNew());
    // The death test runs in a child process where the first signal has already arrived, so the
    // test program itself lives on.
    EXPECT_EXIT(std::raise(SIGINT), ::testing::KilledBySignal(SIGINT), "");
}

TEST_F(DeviceTest, ThePackageNamesTheApp) {
    package.Write("App.json", R"({"version": "1.4.2", "versionCode": 37})");
    EXPECT_EQ(AppIdentity::Current().version, "1.4.2");
    EXPECT_EQ(AppIdentity::Current().versionCode, 37);
    // App.json gives no identifier, so the default remains.
    EXPECT_EQ(AppIdentity::Current().identifier, AppIdentity().identifier);
}

}  // namespace
}  // namespace zorva::engine
