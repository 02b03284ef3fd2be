#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/data/file_utils.h"
#include "hosts/desktop/common/language_choice.h"

namespace {

struct Case {
    std::map<std::string, std::string> environment;
    std::string asked;
    std::string language;
};

class LanguageChoice : public testing::TestWithParam<Case> {
  protected:
    // Resources holding tables for ja, en and fr, so that a third language is a file.
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("milkatos_language_choice_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "text");
        for (const char* code : {"ja", "en", "fr"}) {
            std::ofstream(root_ / "text" / (std::string(code) + ".tsv")) << "hero.01\tx\n";
        }
        engine::FileUtils::shared().setResourceRoot(root_.string());
    }
    void TearDown() override {
        engine::FileUtils::shared().setResourceRoot("");
        std::filesystem::remove_all(root_);
    }
    std::filesystem::path root_;
};

TEST_P(LanguageChoice, PicksTheTableToSpeak) {
    const Case& c = GetParam();
    const auto lookup = [&c](const char* name) -> const char* {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(desktop::chooseLanguage(c.asked, lookup), c.language);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, LanguageChoice,
    testing::Values(Case{{{"LANG", "ja_JP.UTF-8"}}, "", "ja"}, Case{{{"LANG", "ja"}}, "", "ja"},
                    Case{{{"LANG", "en_GB.UTF-8"}}, "", "en"}, Case{{}, "", "en"},
                    Case{{{"LANG", "C.UTF-8"}}, "", "en"}, Case{{{"LANG", "POSIX"}}, "", "en"},
                    // A language with a table of its own speaks it; one without gets English.
                    Case{{{"LANG", "fr_FR.UTF-8"}}, "", "fr"},
                    Case{{{"LANG", "de_DE@euro"}}, "", "en"}, Case{{{"LANG", "JA_JP"}}, "", "ja"},
                    // LC_ALL over LC_MESSAGES over LANG; an empty one counts as unset.
                    Case{{{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP"}}, "", "en"},
                    Case{{{"LC_ALL", ""}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "en_US"}}, "", "ja"},
                    Case{{{"LC_MESSAGES", ""}, {"LANG", "ja_JP.eucJP"}}, "", "ja"},
                    // --lang wins over every variable.
                    Case{{{"LC_ALL", "ja_JP.UTF-8"}}, "en", "en"},
                    Case{{{"LANG", "en_US.UTF-8"}}, "ja", "ja"}));

}  // namespace
