#include "PictureFiles.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary directory, removed again with its contents.
class TTemporaryFolder {
public:
    TTemporaryFolder() {
        std::mt19937_64 random(std::random_device{}() ^
                               static_cast<std::uint64_t>(
                                   std::chrono::steady_clock::now().time_since_epoch().count()));
        do {
            m_path = fs::temp_directory_path() / ("tanktoy-pictures-" + std::to_string(random()));
        } while (!fs::create_directory(m_path));
    }
    ~TTemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    TTemporaryFolder(const TTemporaryFolder&) = delete;
    TTemporaryFolder& operator=(const TTemporaryFolder&) = delete;

    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

TEST(PictureGenerator, CommittedPicturesAreItsOutput) {
    const TTemporaryFolder folder;
    const std::string command =
        std::string("\"") + GENERATE_PICTURES + "\" \"" + folder.Path().string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    for (const std::string name : {"gt1", "gt2", "gt3", "gt4", "gbull"}) {
        const auto generated = ReadBytes(folder.Path() / (name + ".bmp"));
        ASSERT_FALSE(generated.empty()) << name;
        EXPECT_EQ(generated, ReadBytes(CommittedPicture(name))) << name;
    }
    for (const std::string name : {"icon-192.png", "icon-512.png"}) {
        const auto generated = ReadBytes(folder.Path() / name);
        ASSERT_FALSE(generated.empty()) << name;
        EXPECT_EQ(generated, ReadBytes(fs::path(PICTURES_DIR) / name)) << name;
    }
}

} // namespace
